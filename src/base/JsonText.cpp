/*
 * Writes strings and floats as JSON values, each result ready to insert as it stands. Strings come
 * back with their quotes; numbers stay bare unless they are not finite.
 */
#include "base/JsonText.h"

#include "base/NumberText.h"

#include <cmath>

namespace trinca {

std::string jsonString(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters
        // below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch; // UTF-8 passes through: JSON text is UTF-8
            }
        }
    }
    return out + "\"";
}

std::string jsonNumber(float value) {
    if (std::isnan(value))
        return "\"nan\"";
    if (std::isinf(value))
        return value > 0 ? "\"inf\"" : "\"-inf\"";
    return formatFloat(value);
}

} // namespace trinca
