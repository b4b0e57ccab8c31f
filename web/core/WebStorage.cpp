#include "WebStorage.h"

#include <cstdlib>
#include <emscripten.h>

namespace trinca {

namespace {

// getItem(key) gives a string or null; setItem(key, value) throws when the entry could not be
// kept.
// clang-format off
EM_JS(char*, storageGet, (const char* key), {
    const v = Module.trincaStorage.getItem(UTF8ToString(key));
    if (v === null || v === undefined)
        return 0;
    const size = lengthBytesUTF8(v) + 1;
    const p = _malloc(size);
    stringToUTF8(v, p, size);
    return p;
});
// clang-format on

// clang-format off
EM_JS(int, storageSet, (const char* key, const char* value), {
    try {
        if (value)
            Module.trincaStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        else
            Module.trincaStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

std::optional<std::string> hostStorageGet(const std::string& key) {
    char* raw = storageGet(key.c_str());
    if (!raw)
        return std::nullopt;
    std::string text(raw);
    std::free(raw);
    return text;
}

bool hostStorageSet(const std::string& key, const std::string* value) {
    return storageSet(key.c_str(), value ? value->c_str() : nullptr) != 0;
}

} // namespace trinca
