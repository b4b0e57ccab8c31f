// Any bytes as a session script against the whole application on a store in memory: careless
// and hostile input never crashes, whatever screen it reaches.
#include "ScratchFolder.h"
#include "ScriptInput.h"
#include "app/Catalog.h"
#include "base/ScreenNames.h"
#include "platform/DeveloperLog.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/App.h"
#include "ui/ScriptRunner.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A few small documents, so that the PDF screens show, copy and share something.
struct FewDocuments final : trinca::DocumentsFolder {
    std::optional<std::string> readAll(const std::string& relative) const override {
        if (exists(relative))
            return "%PDF-1.4\n" + relative + "\n%%EOF\n";
        return std::nullopt;
    }
    bool exists(const std::string& relative) const override {
        return relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".pdf") == 0 &&
               relative.find('/') == std::string::npos && relative.size() < 64;
    }
    std::string location() const override { return "/documentos"; }
};

const fs::path& dataFolder() {
    static const trinca::fuzz::ScratchFolder scratch("script");
    return scratch.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096)
        return 0;
    static FewDocuments documents;
    trinca::SqlitePreferenceStore prefs(":memory:", {});
    trinca::HeadlessPlatform platform;
    trinca::DeveloperLog log;
    trinca::App app(trinca::applicationCatalog(),
                    trinca::Services{prefs, platform, log, documents, dataFolder()},
                    trinca::screens::kArranque);
    app.start();
    std::istringstream in(
        trinca::fuzz::boundedScript(std::string_view(reinterpret_cast<const char*>(data), size)));
    std::ostringstream out, err;
    trinca::ScriptHooks hooks;
    (void)trinca::runScript(app, in, out, err, hooks);
    return 0;
}
