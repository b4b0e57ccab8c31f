#include "WebRuntime.h"

#include "app/Catalog.h"
#include "app/ScreenNames.h"

namespace trinca {

namespace {
DeveloperLog makeLog(const WebRuntimeOptions& o) {
    std::error_code ec;
    std::filesystem::create_directories(o.dataFolder, ec);
    if (!o.logFile)
        return DeveloperLog({}, o.echoLog);
    return DeveloperLog(o.dataFolder / WebRuntime::kLogFile, o.echoLog);
}
} // namespace

WebRuntime::WebRuntime(WebRuntimeOptions options)
    : options_(std::move(options)), log_(makeLog(options_)),
      prefs_([this](std::string_view line) { log_.write(line); }), platform_(options_.buildKind) {
    app_ = std::make_unique<App>(applicationCatalog(),
                                 Services{prefs_, platform_, log_, *options_.documents,
                                          options_.dataFolder},
                                 screens::kArranque);
}

} // namespace trinca
