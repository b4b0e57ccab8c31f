#pragma once

#include "app/Core.h"
#include "gui/AccelerometerSource.h"
#include "gui/QtPlatform.h"
#include "ui/App.h"

#include <filesystem>
#include <memory>

namespace trinca {

struct QtRuntimeOptions {
    std::filesystem::path dataFolder;      // empty: the user's application data folder
    std::filesystem::path documentsFolder; // empty: the documents installed with the app
    BuildKind buildKind;
    bool verbose = false;
    bool external = true; // open the browser and the share sheet for real
};

// The application with a window: the SQLite store and the developer log in the data folder, the
// shipped documents and the Qt platform.
class QtRuntime {
  public:
    explicit QtRuntime(QtRuntimeOptions options);

    App& app() { return core_.app(); }
    QtPlatform& platform() { return platform_; }
    AccelerometerSource& accelerometer() { return accelerometer_; }
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

    static std::filesystem::path defaultDataFolder();

  private:
    QtRuntimeOptions options_;
    AccelerometerSource accelerometer_;
    QtPlatform platform_;
    Core core_;
};

} // namespace trinca
