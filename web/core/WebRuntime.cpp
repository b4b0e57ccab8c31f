#include "WebRuntime.h"

#include "WebStorage.h"
#include "app/Composition.h"
#include "platform/AtomicFile.h"

#include <chrono>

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
    log_.write("Carpeta de documentos: " + options_.documents->location());
    // What the storage found when it was opened: a damaged file set aside, a file it cannot use.
    for (const std::string& note : hostStorageNotes())
        log_.write(note);
    // A temporary file this much older than the start was left by a killed run.
    if (options_.logFile)
        removeStaleTemporaries(options_.dataFolder, std::chrono::seconds(60),
                               [this](std::string_view line) { log_.write(line); });
    app_ = composeApplication(Services{prefs_, platform_, log_, *options_.documents,
                                       options_.dataFolder, &history_, options_.pictures.get()});
}

} // namespace trinca
