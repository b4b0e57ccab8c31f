#include "WebDocumentsFolder.h"

#include "platform/AtomicFile.h"

#include <cstdlib>
#include <emscripten.h>
#include <fstream>

namespace trinca {

namespace {

// A handler needs the bytes before it returns, so the request is synchronous; the bytes come as
// text in a charset that maps each byte to one character. Returns 0 when the file is not there.
// clang-format off
EM_JS(char*, hostFetchBytes, (const char* url, int* size), {
    try {
        const request = new XMLHttpRequest();
        request.open("GET", encodeURI(UTF8ToString(url)), false);
        request.overrideMimeType("text/plain; charset=x-user-defined");
        request.send(null);
        if (request.status !== 200 && request.status !== 0)
            return 0;
        const text = request.responseText;
        const p = _malloc(text.length + 1);
        for (let i = 0; i < text.length; ++i)
            HEAPU8[p + i] = text.charCodeAt(i) & 0xff;
        HEAP32[size >> 2] = text.length;
        return p;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

std::optional<std::string> WebDocumentsFolder::readAll(const std::string& relative) const {
    if (!exists(relative))
        return std::nullopt;
    if (auto copy = readWholeFile(local_ / relative))
        return copy;
    int size = 0;
    char* bytes = hostFetchBytes((baseUrl_ + "/" + relative).c_str(), &size);
    if (!bytes)
        return std::nullopt;
    std::string out(bytes, static_cast<std::size_t>(size));
    std::free(bytes);
    // Kept where the page looks first, so that the viewer opening it next asks the site no more.
    std::error_code ec;
    const std::filesystem::path copy = local_ / relative;
    std::filesystem::create_directories(copy.parent_path(), ec);
    std::ofstream(copy, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
    return out;
}

} // namespace trinca
