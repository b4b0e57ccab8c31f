#pragma once

#include "WebHistory.h"
#include "WebPlatform.h"
#include "WebPreferenceStore.h"
#include "platform/DeveloperLog.h"
#include "platform/DocumentsFolder.h"
#include "ui/App.h"

#include <filesystem>
#include <memory>

namespace trinca {

struct WebRuntimeOptions {
    std::filesystem::path dataFolder;
    std::unique_ptr<DocumentsFolder> documents;
    std::unique_ptr<DocumentsFolder> pictures; // nothing: none
    BuildKind buildKind = BuildKind::Other;
    // The developer log: a file in the data folder (the node twin, as on the desktop) or only
    // the console (a page).
    bool logFile = false;
    bool echoLog = false;
};

// The application in WebAssembly: the host's storage for preferences and the history, the web
// platform, the documents the host gives, the data folder in the WebAssembly file system.
class WebRuntime {
  public:
    explicit WebRuntime(WebRuntimeOptions options);

    App& app() { return *app_; }
    WebPlatform& platform() { return platform_; }
    PreferenceStore& prefs() { return prefs_; }

    static constexpr const char* kLogFile = "trinca.log";

  private:
    WebRuntimeOptions options_;
    DeveloperLog log_;
    WebPreferenceStore prefs_;
    WebPlatform platform_;
    WebHistory history_;
    std::unique_ptr<App> app_;
};

} // namespace trinca
