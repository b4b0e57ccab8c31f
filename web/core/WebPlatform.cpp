#include "WebPlatform.h"

#include "Json.h"

#include <emscripten.h>
#include <iostream>
#include <stdexcept>
#include <string>

namespace trinca {

namespace {

// clang-format off
EM_JS(void, hostOpenUrl, (const char* url), {
    if (Module.trincaHost && Module.trincaHost.openUrl)
        Module.trincaHost.openUrl(UTF8ToString(url));
});
// clang-format on

// Returns 0 when a file could not be handed over.
// clang-format off
EM_JS(int, hostShare, (const char* pathsJson), {
    if (!Module.trincaHost || !Module.trincaHost.share)
        return 1;
    return Module.trincaHost.share(JSON.parse(UTF8ToString(pathsJson))) === false ? 0 : 1;
});
// clang-format on

// clang-format off
EM_JS(void, hostCapture, (const char* path, int scale), {
    if (Module.trincaHost && Module.trincaHost.capture)
        Module.trincaHost.capture(UTF8ToString(path), scale);
});
// clang-format on

// clang-format off
EM_JS(void, hostPdf, (const char* path, const char* blocksJson), {
    if (Module.trincaHost && Module.trincaHost.pdf)
        Module.trincaHost.pdf(UTF8ToString(path), JSON.parse(UTF8ToString(blocksJson)));
});
// clang-format on

// A page whose browser can locate it; never the node twin.
// clang-format off
EM_JS(int, hostCanLocate, (), {
    return Module.trincaHost && Module.trincaHost.locate ? 1 : 0;
});
EM_JS(void, hostLocate, (), {
    if (Module.trincaHost && Module.trincaHost.locate)
        Module.trincaHost.locate();
});
// clang-format on

// clang-format off
EM_JS(void, hostQuit, (), {
    if (Module.trincaHost && Module.trincaHost.quit)
        Module.trincaHost.quit();
});
// clang-format on

// Returns 0 when there is no page to show the message.
// clang-format off
EM_JS(int, hostTellUser, (const char* message), {
    if (!Module.trincaHost || !Module.trincaHost.tellUser)
        return 0;
    Module.trincaHost.tellUser(UTF8ToString(message));
    return 1;
});
// clang-format on

} // namespace

void WebPlatform::tellUser(const std::string& message) {
    if (!hostTellUser(message.c_str()))
        std::cerr << message << '\n';
}

void WebPlatform::openUrl(const std::string& url) {
    hostOpenUrl(url.c_str());
}

void WebPlatform::share(const std::vector<std::string>& paths) {
    std::string json = "[";
    for (const auto& p : paths)
        json += (json.size() > 1 ? "," : "") + jsonString(p);
    json += "]";
    if (!hostShare(json.c_str()))
        throw std::runtime_error("no se pudo compartir");
}

void WebPlatform::requestCapture(const std::string& path, int scale) {
    hostCapture(path.c_str(), scale);
}

void WebPlatform::requestPdf(const std::string& path, const ReportDocument& report) {
    static const char* const kinds[] = {"titulo",   "cabecera", "identificacion",
                                        "datos",    "formula",  "resultado",
                                        "palabras", "avisos",   "notas"};
    std::string json = "[";
    for (const ReportBlock& b : report.blocks)
        json += std::string(json.size() > 1 ? "," : "") + "{\"kind\":\"" +
                kinds[static_cast<int>(b.kind)] + "\",\"text\":" + jsonString(b.text) + "}";
    json += "]";
    hostPdf(path.c_str(), json.c_str());
}

bool WebPlatform::canLocate() const {
    return hostCanLocate() != 0;
}

void WebPlatform::requestPosition() {
    hostLocate();
}

void WebPlatform::quit() {
    hostQuit();
}

} // namespace trinca
