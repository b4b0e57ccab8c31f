#pragma once

#include <string>
#include <string_view>

namespace trinca::fuzz {

// The fuzzer's bytes as a script. Long waits are allowed but would make one input take
// seconds: they are left out.
inline std::string boundedScript(std::string_view script) {
    std::string out;
    std::size_t start = 0;
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos)
            end = script.size();
        std::string_view line = script.substr(start, end - start);
        const bool slow = (line.starts_with("wait ") && line.size() > 8) ||
                          (line.starts_with("frame ") && line.size() > 9);
        if (!slow)
            out.append(line).push_back('\n');
        start = end + 1;
    }
    return out;
}

} // namespace trinca::fuzz
