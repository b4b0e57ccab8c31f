// The straight lashing's report: its data, the three cases of blocking, the LC of each.
#include "base/TextTable.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/ADR/ADR.h"

namespace trinca {

namespace {

using namespace report;

const PrintKeys k{"ADR"};
// The LC each lashing needs with the load blocked longitudinally, blocked transversely and not
// blocked.
constexpr const char* kLong = "resultadoADR_long";
constexpr const char* kTransv = "resultadoADR_transv";
constexpr const char* kSin = "resultadoADR_sin";

// One of the three cases: its coefficient and the result computed with it.
std::string caso(const PrintRecord& r, InformeText heading, const char* coeficiente,
                 const char* resultKey) {
    return fill(informeText(InformeText::CasoADR),
                {informeText(heading), coeficiente, figure(r, k.masa), figure(r, k.rozamiento),
                 figure(r, k.angulo), figure(r, resultKey)});
}

ReportWords words(const PrintRecord& r) {
    const float r1 = r.number(kLong);
    const float r2 = r.number(kTransv);
    const float r3 = r.number(kSin);
    ReportWords w;
    w.words = fill(informeText(InformeText::AmarresADR),
                   {capacityText(r1), capacityText(r2), capacityText(r3)});
    w.notes = informeText(InformeText::NotasADR);
    if (impossible(r1) || impossible(r2) || impossible(r3))
        w.notes += "\n" + informeText(InformeText::NotaImposibleLC);
    return w;
}

MethodReportBlocks blocks(const PrintRecord& r) {
    const auto daN = [&](const char* key) { return capacityText(r.number(key)) + " daN"; };
    return {
        .datos = datos(informeText(InformeText::DatosADR),
                       {figure(r, k.masa), figure(r, k.rozamiento), figure(r, k.angulo)}),
        .despliegue = informeText(InformeText::DespliegueTitulo) +
                      caso(r, InformeText::ConBloqueoLongitudinal, "0,5", kLong) +
                      caso(r, InformeText::ConBloqueoTransversal, "0,8", kTransv) +
                      caso(r, InformeText::SinBloqueo, "1", kSin),
        .resultado = daN(kLong) + " / " + daN(kTransv) + " / " + daN(kSin),
        .spoken = words(r),
        // What the three figures mean stays with an answer that none of them holds.
        .notesWhenImpossible = informeText(InformeText::NotasADR),
    };
}

} // namespace

MethodReport reportADR() {
    using S = CalculatorState;
    return {.keys = k.list({PrintKey::input(k.angulo, &S::angulo),
                            PrintKey::result(kLong, ownField(&ADRState::bloqueo_longitudinal)),
                            PrintKey::result(kTransv, ownField(&ADRState::bloqueo_transversal)),
                            PrintKey::result(kSin, ownField(&ADRState::sin_bloqueo))}),
            .blocks = blocks};
}

} // namespace trinca
