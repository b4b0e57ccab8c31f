#include "calculators/PrintAction.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "calculators/Answer.h"
#include "calculators/BlockingAdvice.h"
#include "calculators/BlockingSection.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/PrintHeader.h"
#include "calculators/ResultAdvice.h"
#include "ui/App.h"

#include <algorithm>

namespace trinca {

namespace {

// The keys of that kind, each with its field's value; a text the calculate action wrote already.
void store(App& app, const CalculatorState& st, const MethodReport& report, PrintKey::Kind kind) {
    for (const PrintKey& key : report.keys)
        if (key.kind == kind && key.field)
            app.prefs().setFloat(key.name, st.*key.field);
}

// The option the user chose, or "" when the index names none.
std::string chosen(const std::vector<std::string>& options, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < options.size()
               ? options[static_cast<std::size_t>(index)]
               : std::string();
}

} // namespace

// The inputs go to the store before the compute action runs, so the report shows them as the
// user left them, while the results reflect whatever adjustment the computation made. The
// compute action runs as its button runs it: a failure inside stops the print where it occurs,
// so no report opens on half-written results.
void printCalculation(App& app, const CalculatorSpec& spec) {
    const PrintSpec& print = spec.print;
    store(app, stateOf(app.session(), spec.id), print.report, PrintKey::Kind::Input);
    app.prefs().setString(reportkeys::kImpresion, print.reportCode);
    if (print.storesOrigin)
        app.prefs().setString(reportkeys::kOrigenAS, spec.code);
    if (spec.compute)
        computeWithAdvice(app, spec);
    const CalculatorState& st = stateOf(app.session(), spec.id);
    store(app, st, print.report, PrintKey::Kind::Result);
    const std::string transport =
        st.transporte == Transporte::Carretera
            ? std::string()
            : chosen(calcList(CalcList::Transportes), static_cast<std::int32_t>(st.transporte));
    PrintRecord record;
    record.code = print.reportCode;
    record.header = reportHeader(app, spec.methodTitle, transport,
                                 chosen(spec.loadTypes, st.seleccionTipoCarga),
                                 chosen(surfaceOptions(spec.friction13), st.seleccionSuperficie));
    // A µ typed by hand is named in the header beside the surface, whose µ it replaced.
    float surfaceMu = 0.0f;
    const bool usesMu =
        std::any_of(spec.inputs.begin(), spec.inputs.end(),
                    [](const InputSpec& in) { return in.quantity == Quantity::Rozamiento; });
    const bool typedMu = usesMu &&
                         frictionFor(st.seleccionSuperficie, spec.friction13, surfaceMu) &&
                         surfaceMu != st.rozamiento;
    if (typedMu)
        record.header.rozamiento = formatAmount(st.rozamiento);
    std::string bloqueo = blockingDescription(spec, st);
    for (char& c : bloqueo)
        if (c == '\n')
            c = ' ';
    app.prefs().setString(reportkeys::kBloqueoInforme, bloqueo);
    // The advice the calculator shows now, so that the report and its history show the same;
    // but what blocking credited is said once, after the formula, where the figure enters the
    // arithmetic: the advice of the same words would only repeat it.
    record.advice = reportAdvice(st.avisos);
    if (!bloqueo.empty())
        std::erase_if(record.advice, [](const auto& a) { return a.first == kBloqueoDescontado; });
    const Respuesta r = respuesta(spec, st);
    record.answer = PrintAnswer{r.texto, r.imposible};
    app.session().impresion = std::move(record);
    app.loadScreen(spec.printHandler());
}

} // namespace trinca
