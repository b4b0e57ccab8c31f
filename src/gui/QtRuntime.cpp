/*
 * Fills in the folders left empty, then builds the platform and the core from the completed
 * options. The member order in the class carries this: options_ comes first because the others
 * read it, and the accelerometer and the platform come before the core, which is given the
 * platform.
 */
#include "gui/QtRuntime.h"

#include "app/HeadlessRuntime.h"
#include "gui/ResourcePaths.h"

#include <QStandardPaths>

namespace trinca {

namespace {
QtRuntimeOptions completed(QtRuntimeOptions o) {
    if (o.dataFolder.empty())
        o.dataFolder = QtRuntime::defaultDataFolder();
    if (o.documentsFolder.empty())
        o.documentsFolder = ResourcePaths::documentsDir().toStdString();
    // With an error code, a folder that cannot be created does not throw here; one that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(o.dataFolder, ec);
    return o;
}

RuntimeOptions coreOptions(const QtRuntimeOptions& o) {
    RuntimeOptions core;
    core.dataFolder = o.dataFolder;
    core.documentsFolder = o.documentsFolder;
    // The window's own images folder, found already: the core need not walk its path again.
    core.picturesFolder = ResourcePaths::imagesDir().toStdString();
    core.buildKind = o.buildKind;
    core.verbose = o.verbose;
    return core;
}

} // namespace

QtRuntime::QtRuntime(QtRuntimeOptions options)
    : options_(completed(std::move(options))),
      platform_(options_.buildKind, options_.external, accelerometer_),
      core_(coreOptions(options_), platform_,
            {"Carpeta de imágenes: " + ResourcePaths::imagesDir().toStdString()}) {}

std::filesystem::path QtRuntime::defaultDataFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt returns an empty string when it cannot determine the location.
    if (dir.isEmpty())
        return HeadlessRuntime::defaultDataFolder();
    return std::filesystem::path(dir.toStdString());
}

} // namespace trinca
