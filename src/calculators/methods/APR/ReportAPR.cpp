// The spring lashing's report: its data, its formula, the pairs of lashings it needs.
#include "calculators/MethodReport.h"
#include "calculators/methods/APR/APR.h"

namespace trinca {

namespace {

using namespace report;

// The calculate action writes its text under PrintKeys("APR").resultado as well, so the code "APR"
// must stay the same in both places.
const PrintKeys k{"APR"};
constexpr const char* kAnguloA = "anguloaAPR";
constexpr const char* kAnguloB = "angulobAPR";

// Reads everything from the stored print record and nothing from the live state. The values in
// braces fill their text by position, so their order must follow the catalogue's placeholders.
MethodReportBlocks blocks(const PrintRecord& r) {
    const auto [masa, mu, lc] = figures(r, {k.masa, k.rozamiento, k.lcAmarre});
    const std::string a = figure(r, kAnguloA);
    const std::string b = figure(r, kAnguloB);
    return {.datos = datos(informeText(InformeText::DatosAPR), {masa, mu, lc, a, b}),
            .despliegue = despliegue(informeText(InformeText::DespliegueAPR),
                                     {masa, mu, lc, a, b, figure(r, k.resultadoValor)}),
            .resultado = storedResult(r, k.resultado),
            .spoken = pairsWords(r.number(k.resultadoValor), r.number(k.lcAmarre),
                                 InformeText::NingunParDeMuelle, InformeCount::ParesDeMuelle)};
}

} // namespace

MethodReport reportAPR() {
    using S = CalculatorState;
    // The LC is read from the stf field, where this screen keeps it. The result needs ownField
    // because it lives in APRState, not in the common state.
    return {.keys =
                k.list({PrintKey::input(k.lcAmarre, &S::stf), PrintKey::input(kAnguloA, &S::angulo),
                        PrintKey::input(kAnguloB, &S::angulob),
                        PrintKey::result(k.resultadoValor, ownField(&APRState::resultado)),
                        PrintKey::text(k.resultado)}),
            .blocks = blocks};
}

} // namespace trinca
