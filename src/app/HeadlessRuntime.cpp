#include "app/HeadlessRuntime.h"

#include "app/Composition.h"
#include "platform/AtomicFile.h"
#include "platform/ShippedFiles.h"

#include <cstdlib>

namespace trinca {

namespace {
DeveloperLog makeLog(const RuntimeOptions& o) {
    if (o.ephemeral)
        return DeveloperLog({}, o.verbose);
    std::error_code ec;
    std::filesystem::create_directories(o.dataFolder, ec);
    return DeveloperLog(o.dataFolder / HeadlessRuntime::kLogFile, o.verbose);
}
} // namespace

HeadlessRuntime::HeadlessRuntime(RuntimeOptions options)
    : options_(std::move(options)), log_(makeLog(options_)), platform_(options_.buildKind),
      documents_(options_.documentsFolder) {
    // Which files a run reads is the first thing to know when an installation misbehaves.
    log_.write("Carpeta de documentos: " + documents_.location());
    auto sink = [this](std::string_view line) { log_.write(line); };
    if (!options_.ephemeral)
        removeStaleTemporaries(options_.dataFolder, kStaleTemporaryAge, sink);
    prefs_ = openPreferenceStore(options_.ephemeral ? std::filesystem::path(":memory:")
                                                    : options_.dataFolder / kStoreFile,
                                 sink);
    // Opened after the preferences, which move a damaged file aside first.
    history_ = openHistory(options_.ephemeral ? std::filesystem::path(":memory:")
                                              : options_.dataFolder / kStoreFile,
                           sink);
    app_ = composeApplication(
        Services{*prefs_, platform_, log_, documents_, options_.dataFolder, history_.get()});
}

std::filesystem::path HeadlessRuntime::defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "trinca";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/trinca";
    return std::filesystem::temp_directory_path() / "trinca";
}

std::filesystem::path HeadlessRuntime::defaultDocumentsFolder() {
    return shippedFolder(runningExecutableDir(), "documentos", TRINCA_DOCUMENTS_DIR);
}

} // namespace trinca
