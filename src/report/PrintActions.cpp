#include "report/PrintActions.h"

#include "app/ScreenNames.h"
#include "calculators/CalculatorTable.h"
#include "calculators/ComputeHandlers.h"
#include "report/ReportKeys.h"
#include "ui/App.h"

#include <utility>
#include <vector>

namespace trinca {

namespace {

namespace k = reportkeys;

using FloatKey = std::pair<const char*, float CalculatorState::*>;
using S = CalculatorState;

void writeFloats(App& app, const CalculatorState& st, const std::vector<FloatKey>& keys) {
    for (const auto& [key, field] : keys)
        app.prefs().setFloat(key, st.*field);
}

// The calculator's own compute action, run as its button runs it: a failure inside stops the
// print where it occurs, so no report opens on half-written results.
void compute(App& app, Calc id) {
    if (std::optional<Handler> h = computeHandler(id))
        (*h)(app);
}

// The inputs go to the store before the compute action runs, so the report shows them as the
// user left them, while the results reflect whatever adjustment the computation made.
void printSimple(App& app, Calc id, const std::vector<FloatKey>& inputs, const char* code,
                 const std::vector<FloatKey>& results, const char* screen) {
    writeFloats(app, app.session()[id], inputs);
    app.prefs().setString(k::kImpresion, code);
    compute(app, id);
    writeFloats(app, app.session()[id], results);
    app.loadScreen(screen);
}

void impresionADD(App& app) {
    printSimple(app, Calc::AmarresADD,
                {{k::kRozamientoADD, &S::rozamiento},
                 {k::kMasaADD, &S::masa},
                 {k::kAnguloA1ADD, &S::angulo},
                 {k::kAnguloA2ADD, &S::angulob}},
                k::kCodeADD, {{k::kResultadoValorADD, &S::resultado}}, screens::kImpresionADD);
}

void impresionAEB(App& app) {
    printSimple(app, Calc::AmarresAEB,
                {{k::kRozamientoAEB, &S::rozamiento},
                 {k::kMasaAEB, &S::masa},
                 {k::kAnguloA1AEB, &S::angulo},
                 {k::kAnguloA2AEB, &S::angulob},
                 {k::kLCAEB, &S::stf}},
                k::kCodeAEB, {{k::kResultadoValorAEB, &S::resultado}}, screens::kImpresionAEB);
}

void impresionAPR(App& app) {
    printSimple(app, Calc::AmarresAPR,
                {{k::kRozamientoAPR, &S::rozamiento},
                 {k::kMasaAPR, &S::masa},
                 {k::kAnguloAAPR, &S::angulo},
                 {k::kAnguloBAPR, &S::angulob},
                 {k::kLCAPR, &S::stf}},
                k::kCodeAPR, {{k::kResultadoValorAPR, &S::resultado}}, screens::kImpresionAPR);
}

void impresionASEV(App& app) {
    const CalculatorState& st = app.session()[Calc::AmarresASEV];
    writeFloats(app, st,
                {{k::kRozamientoAS, &S::rozamiento},
                 {k::kMasaAS, &S::masa},
                 {k::kAnguloA1AS, &S::angulo},
                 {k::kSTF, &S::stf},
                 {k::kLC, &S::lc},
                 {k::kAlto, &S::alto},
                 {k::kAncho, &S::ancho},
                 {k::kLargo, &S::largo}});
    app.prefs().setString(k::kImpresion, k::kCodeAS);
    app.prefs().setString(k::kOrigenAS, calculatorSpec(Calc::AmarresASEV).code);
    compute(app, Calc::AmarresASEV);
    writeFloats(app, st,
                {{k::kAsedl, &S::asedl_resultado},
                 {k::kAsedt, &S::asedt_resultado},
                 {k::kAsevl, &S::asevl_resultado},
                 {k::kAsevt1, &S::asevt1_resultado},
                 {k::kAsevt2, &S::asevt2_resultado}});
    app.loadScreen(screens::kImpresionAS);
}

// ASEVL shares the AS report code and input keys but keeps its strengths and its result under
// keys of its own, so the AS calculator's figures stay out of its report and its figures out
// of the AS calculator's.
void impresionASEVL(App& app) {
    const CalculatorState& st = app.session()[Calc::AmarresASEVL];
    writeFloats(app, st,
                {{k::kRozamientoAS, &S::rozamiento},
                 {k::kMasaAS, &S::masa},
                 {k::kAnguloA1AS, &S::angulo},
                 {k::kSTFASEVL, &S::stf},
                 {k::kLCASEVL, &S::lc},
                 {k::kAlto, &S::alto},
                 {k::kAncho, &S::ancho},
                 {k::kLargo, &S::largo}});
    app.prefs().setString(k::kImpresion, k::kCodeAS);
    app.prefs().setString(k::kOrigenAS, calculatorSpec(Calc::AmarresASEVL).code);
    compute(app, Calc::AmarresASEVL);
    app.prefs().setFloat(k::kResultadoValorASEVL, st.resultado);
    app.loadScreen(screens::kImpresionAS);
}

} // namespace

std::optional<Handler> printHandler(Calc id) {
    switch (id) {
    case Calc::AmarresADD:
        return Handler(impresionADD);
    case Calc::AmarresAEB:
        return Handler(impresionAEB);
    case Calc::AmarresAPR:
        return Handler(impresionAPR);
    case Calc::AmarresASEV:
        return Handler(impresionASEV);
    case Calc::AmarresASEVL:
        return Handler(impresionASEVL);
    case Calc::Amarres:
    case Calc::AmarresADR:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace trinca
