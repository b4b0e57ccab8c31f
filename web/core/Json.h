#pragma once

#include <string>

namespace trinca {

// Appends a text as a JSON string literal (the bytes pass through; the page decodes them as
// UTF-8).
inline void appendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

inline std::string jsonString(const std::string& s) {
    std::string out;
    appendJsonString(out, s);
    return out;
}

} // namespace trinca
