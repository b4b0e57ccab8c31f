#pragma once

#include "app/Core.h"
#include "app/RuntimeOptions.h"
#include "platform/HeadlessPlatform.h"
#include "ui/App.h"

#include <filesystem>
#include <memory>

namespace trinca {

// The application without a window: the SQLite store in the data folder, the developer log
// beside it, the documents folder and a platform that only records.
class HeadlessRuntime {
  public:
    explicit HeadlessRuntime(RuntimeOptions options);

    App& app() { return core_.app(); }
    HeadlessPlatform& platform() { return platform_; }
    PreferenceStore& prefs() { return core_.prefs(); }

    static std::filesystem::path defaultDataFolder();
    static std::filesystem::path defaultDocumentsFolder();
    static constexpr const char* kStoreFile = Core::kStoreFile;
    static constexpr const char* kLogFile = Core::kLogFile;

  private:
    HeadlessPlatform platform_;
    Core core_;
};

} // namespace trinca
