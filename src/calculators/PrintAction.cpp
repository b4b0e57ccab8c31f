#include "calculators/PrintAction.h"

#include "calculators/CalculatorTable.h"
#include "ui/App.h"

namespace trinca {

namespace {

void store(App& app, const CalculatorState& st, const std::vector<StoredValueSpec>& values) {
    for (const auto& v : values)
        app.prefs().setFloat(v.key, st.*v.field);
}

} // namespace

// The inputs go to the store before the compute action runs, so the report shows them as the
// user left them, while the results reflect whatever adjustment the computation made. The
// compute action runs as its button runs it: a failure inside stops the print where it occurs,
// so no report opens on half-written results.
void printCalculation(App& app, const CalculatorSpec& spec) {
    const PrintSpec& print = spec.print;
    store(app, app.session()[spec.id], print.inputs);
    app.prefs().setString(reportkeys::kImpresion, print.reportCode);
    if (print.storesOrigin)
        app.prefs().setString(reportkeys::kOrigenAS, spec.code);
    if (spec.compute)
        spec.compute(app);
    store(app, app.session()[spec.id], print.results);
    app.loadScreen(print.screen);
}

} // namespace trinca
