#include "platform/FileNames.h"

#include <array>
#include <filesystem>
#include <string>

namespace trinca {

namespace {

// Every store that lives in the data folder, under the name each front end gives it.
constexpr std::array<std::string_view, 3> kStoreFiles = {"preferencias.sqlite", "historial.sqlite",
                                                         "preferencias.json"};

} // namespace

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

bool isStoreFileName(std::string_view name) {
    for (std::string_view store : kStoreFiles) {
        // Compared as the file system on the desktops compares names that differ in case only.
        if (name.size() < store.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < store.size() && same; ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            same = c == store[i];
        }
        if (same &&
            (name.size() == store.size() || name[store.size()] == '-' || name[store.size()] == '.'))
            return true;
    }
    return false;
}

} // namespace trinca
