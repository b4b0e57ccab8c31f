#pragma once

#include "app/RuntimeOptions.h"
#include "platform/DeveloperLog.h"
#include "platform/DocumentsFolder.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SqliteHistory.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/App.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace trinca {

// The application without a window: the SQLite store in the data folder, the developer log
// beside it, the documents folder and a platform that only records.
class HeadlessRuntime {
  public:
    explicit HeadlessRuntime(RuntimeOptions options);

    App& app() { return *app_; }
    HeadlessPlatform& platform() { return platform_; }
    PreferenceStore& prefs() { return *prefs_; }

    static std::filesystem::path defaultDataFolder();
    static std::filesystem::path defaultDocumentsFolder();
    static constexpr const char* kStoreFile = "preferencias.sqlite";
    static constexpr const char* kLogFile = "trinca.log";
    // A temporary file this much older than the start was left by a killed run.
    static constexpr std::chrono::seconds kStaleTemporaryAge{60};

  private:
    RuntimeOptions options_;
    DeveloperLog log_;
    std::unique_ptr<SqlitePreferenceStore> prefs_;
    std::unique_ptr<History> history_;
    HeadlessPlatform platform_;
    DirectoryDocumentsFolder documents_;
    std::unique_ptr<App> app_;
};

} // namespace trinca
