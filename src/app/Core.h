#pragma once

#include "app/RuntimeOptions.h"
#include "platform/DeveloperLog.h"
#include "platform/DocumentsFolder.h"
#include "platform/History.h"
#include "platform/Platform.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/App.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace trinca {

// What every runtime builds the same way over its own platform: the developer log, the
// preferences and the report history (two SQLite files) in the data folder, with what a killed run
// left behind removed first, the documents folder, and the application over them.
class Core {
  public:
    // `startLines` go to the log after the documents folder's line, before anything is opened.
    Core(const RuntimeOptions& options, Platform& platform,
         const std::vector<std::string>& startLines = {});

    App& app() { return *app_; }
    PreferenceStore& prefs() { return *prefs_; }

    static constexpr const char* kStoreFile = "preferencias.sqlite";
    static constexpr const char* kHistoryFile = "historial.sqlite";
    static constexpr const char* kLogFile = "trinca.log";
    // A temporary file this much older than the start was left by a killed run.
    static constexpr std::chrono::seconds kStaleTemporaryAge{60};

  private:
    DeveloperLog log_;
    DirectoryDocumentsFolder documents_;
    DirectoryDocumentsFolder pictures_;
    std::unique_ptr<SqlitePreferenceStore> prefs_;
    std::unique_ptr<History> history_;
    std::unique_ptr<App> app_;
};

} // namespace trinca
