#include "WebStorage.h"

#include <cstdlib>
#include <emscripten.h>

namespace trinca {

namespace {

// Each call below that answers a text answers a copy in the core's memory, freed by the caller,
// or null.
// clang-format off
EM_JS(char*, storageGet, (const char* key), {
    const copy = (v) => { const n = lengthBytesUTF8(v) + 1; const p = _malloc(n); stringToUTF8(v, p, n); return p; };
    const v = Module.trincaStorage.getItem(UTF8ToString(key));
    if (v === null || v === undefined)
        return 0;
    return copy(v);
});
// clang-format on

// setItem(key, value) and removeItem(key) throw when the entry could not be kept: a browser's
// storage with a DOMException (QuotaExceededError when full), the twin's file with the reason
// for the user in trincaReason.
// clang-format off
EM_JS(char*, storageSet, (const char* key, const char* value), {
    const copy = (v) => { const n = lengthBytesUTF8(v) + 1; const p = _malloc(n); stringToUTF8(v, p, n); return p; };
    try {
        if (value)
            Module.trincaStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        else
            Module.trincaStorage.removeItem(UTF8ToString(key));
        return 0;
    } catch (e) {
        if (e && e.trincaReason)
            return copy(e.trincaReason);
        if (e && e.name === "QuotaExceededError")
            return copy("el navegador no deja guardar más datos de Trinca");
        return copy("el navegador no deja guardar los datos de Trinca");
    }
});
// clang-format on

// The keys with the prefix, one a line (no key holds a line break).
// clang-format off
EM_JS(char*, storageKeys, (const char* prefix), {
    const copy = (v) => { const n = lengthBytesUTF8(v) + 1; const p = _malloc(n); stringToUTF8(v, p, n); return p; };
    const s = Module.trincaStorage;
    const p = UTF8ToString(prefix);
    const all = typeof s.keys === "function" ? s.keys() : Array.from({ length: s.length }, (_, i) => s.key(i));
    return copy(all.filter((k) => k !== null && k.startsWith(p) && !k.includes("\n")).join("\n"));
});
// clang-format on

// clang-format off
EM_JS(char*, storageNotes, (), {
    const copy = (v) => { const n = lengthBytesUTF8(v) + 1; const p = _malloc(n); stringToUTF8(v, p, n); return p; };
    const s = Module.trincaStorage;
    return copy(typeof s.takeNotes === "function" ? s.takeNotes().join("\n") : "");
});
// clang-format on

std::string taken(char* raw) {
    std::string text(raw);
    std::free(raw);
    return text;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

} // namespace

std::optional<std::string> hostStorageGet(const std::string& key) {
    char* raw = storageGet(key.c_str());
    if (!raw)
        return std::nullopt;
    return taken(raw);
}

std::optional<std::string> hostStorageSet(const std::string& key, const std::string* value) {
    char* failure = storageSet(key.c_str(), value ? value->c_str() : nullptr);
    if (!failure)
        return std::nullopt;
    return taken(failure);
}

std::vector<std::string> hostStorageKeys(const std::string& prefix) {
    return lines(taken(storageKeys(prefix.c_str())));
}

std::vector<std::string> hostStorageNotes() {
    return lines(taken(storageNotes()));
}

} // namespace trinca
