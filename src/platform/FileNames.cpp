#include "platform/FileNames.h"

#include <filesystem>
#include <string>

namespace trinca {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f)
            return false;
    }
    std::filesystem::path p{std::string(name)};
    return !p.has_root_path() && p.filename() == p;
}

} // namespace trinca
