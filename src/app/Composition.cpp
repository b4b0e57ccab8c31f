/*
 * Joins the screen catalogue to a runtime's services and gives scripts their answers about state
 * and reports.
 */
#include "app/Composition.h"

#include "app/Catalog.h"
#include "base/ScreenNames.h"
#include "calculators/StateQuery.h"
#include "platform/AtomicFile.h"
#include "report/PdfVerification.h"

namespace trinca {

std::unique_ptr<App> composeApplication(Services services) {
    return std::make_unique<App>(applicationCatalog(), std::move(services), screens::kArranque);
}

ScriptHooks applicationScriptHooks() {
    ScriptHooks hooks;
    hooks.state = describeState;
    hooks.verify = [](App& app, const std::string& file) {
        const std::optional<std::string> bytes = readWholeFile(app.dataFolder() / file);
        // A file that yields no bytes still gets a verdict. The verdict's lines are joined with
        // blanks, so two lines come back as one.
        const PdfVerdict verdict = bytes ? verifyPdf(app.history(), *bytes) : unreadablePdf(file);
        std::string line;
        for (const std::string& l : verdict.lines)
            line += (line.empty() ? "" : " ") + l;
        return line;
    };
    return hooks;
}

} // namespace trinca
