#include "gui/QtRuntime.h"

#include "app/Composition.h"
#include "app/HeadlessRuntime.h"
#include "gui/ResourcePaths.h"
#include "platform/AtomicFile.h"

#include <QStandardPaths>

namespace trinca {

namespace {
QtRuntimeOptions completed(QtRuntimeOptions o) {
    if (o.dataFolder.empty())
        o.dataFolder = QtRuntime::defaultDataFolder();
    if (o.documentsFolder.empty())
        o.documentsFolder = ResourcePaths::documentsDir().toStdString();
    std::error_code ec;
    std::filesystem::create_directories(o.dataFolder, ec);
    return o;
}
} // namespace

QtRuntime::QtRuntime(QtRuntimeOptions options)
    : options_(completed(std::move(options))),
      log_(options_.dataFolder / HeadlessRuntime::kLogFile, options_.verbose),
      platform_(options_.buildKind, options_.external, accelerometer_),
      documents_(options_.documentsFolder) {
    // Which files a run reads is the first thing to know when an installation misbehaves.
    log_.write("Carpeta de documentos: " + documents_.location());
    log_.write("Carpeta de imágenes: " + ResourcePaths::imagesDir().toStdString());
    auto sink = [this](std::string_view line) { log_.write(line); };
    removeStaleTemporaries(options_.dataFolder, HeadlessRuntime::kStaleTemporaryAge, sink);
    prefs_ = openPreferenceStore(options_.dataFolder / HeadlessRuntime::kStoreFile, sink);
    // Opened after the preferences, which move a damaged file aside first.
    history_ = openHistory(options_.dataFolder / HeadlessRuntime::kStoreFile, sink);
    app_ = composeApplication(
        Services{*prefs_, platform_, log_, documents_, options_.dataFolder, history_.get()});
}

std::filesystem::path QtRuntime::defaultDataFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        return HeadlessRuntime::defaultDataFolder();
    return std::filesystem::path(dir.toStdString());
}

BuildKind QtRuntime::hostKind() {
#if defined(Q_OS_WIN)
    return BuildKind::Windows;
#elif defined(Q_OS_MACOS)
    return BuildKind::MacOS;
#else
    return BuildKind::Other;
#endif
}

} // namespace trinca
