#include "app/Core.h"

#include "app/Composition.h"
#include "platform/AtomicFile.h"
#include "platform/HistoryOnFirstUse.h"
#include "platform/ShippedFiles.h"
#include "platform/SqliteHistory.h"

namespace trinca {

namespace {

DeveloperLog makeLog(const RuntimeOptions& o) {
    if (o.ephemeral)
        return DeveloperLog({}, o.verbose);
    std::error_code ec;
    std::filesystem::create_directories(o.dataFolder, ec);
    return DeveloperLog(o.dataFolder / Core::kLogFile, o.verbose);
}

} // namespace

Core::Core(const RuntimeOptions& options, Platform& platform,
           const std::vector<std::string>& startLines)
    : log_(makeLog(options)), documents_(options.documentsFolder),
      pictures_(options.picturesFolder.empty() ? shippedFolder(runningExecutableDir(), "imagenes")
                                               : options.picturesFolder) {
    // Which files a run reads is the first thing to know when an installation misbehaves.
    log_.write("Carpeta de documentos: " + documents_.location());
    for (const auto& line : startLines)
        log_.write(line);
    auto sink = [this](std::string_view line) { log_.write(line); };
    if (!options.ephemeral)
        removeStaleTemporaries(options.dataFolder, kStaleTemporaryAge, sink);
    const std::filesystem::path store =
        options.ephemeral ? std::filesystem::path(":memory:") : options.dataFolder / kStoreFile;
    prefs_ = openPreferenceStore(store, sink);
    // Opened after the preferences, which keep their file even when the old history tables in
    // it are damaged; the history then moves those out of it. A history file already there is
    // opened at its first use; one still to be made is made now, so that the first print on a
    // fresh folder flushes no more than any other.
    const std::filesystem::path history = options.dataFolder / kHistoryFile;
    std::error_code ec;
    if (options.ephemeral)
        history_ = openHistory(":memory:", sink);
    else if (!std::filesystem::exists(std::filesystem::symlink_status(history, ec)))
        history_ = openHistory(history, sink, store);
    else
        history_ = std::make_unique<HistoryOnFirstUse>(
            history, [history, sink, store] { return openHistory(history, sink, store); });
    app_ = composeApplication(Services{*prefs_, platform, log_, documents_, options.dataFolder,
                                       history_.get(), &pictures_});
    // What opening the folder found is on disk before the first action.
    log_.flush();
}

} // namespace trinca
