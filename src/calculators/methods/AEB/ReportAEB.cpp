// The loop lashing's report: its data, its formula, the pairs of lashings it needs.
#include "calculators/MethodReport.h"
#include "calculators/methods/AEB/AEB.h"

namespace trinca {

namespace {

using namespace report;

// The calculation stores its text under a key built from the same "AEB", so both must change
// together.
const PrintKeys k{"AEB"};

MethodReportBlocks blocks(const PrintRecord& r) {
    const auto [masa, mu, a1, b] = figures(r, {k.masa, k.rozamiento, k.anguloA1, k.anguloa2});
    // The data give the LC in newtons, while the worked formula shows it as entered. That formula
    // and the spoken words start from the unrounded pairs; the result line shows the stored whole
    // count.
    return {.datos = datos(informeText(InformeText::DatosAEB),
                           {masa, mu, newtons(r, k.lcAmarre), a1, b}),
            .despliegue =
                despliegue(informeText(InformeText::DespliegueAEB),
                           {masa, mu, figure(r, k.lcAmarre), a1, b, figure(r, k.resultadoValor)}),
            .resultado = storedResult(r, k.resultado),
            .spoken = pairsWords(r.number(k.resultadoValor), r.number(k.lcAmarre),
                                 InformeText::NingunParEnBucle, InformeCount::ParesEnBucle)};
}

} // namespace

MethodReport reportAEB() {
    using S = CalculatorState;
    // The rated-force field is recorded under the LC key, which the blocks read. The pairs belong
    // to AEBState rather than the common state, so they go through ownField.
    return {.keys = k.list({PrintKey::input(k.anguloA1, &S::angulo),
                            PrintKey::input(k.anguloa2, &S::angulob),
                            PrintKey::input(k.lcAmarre, &S::stf),
                            PrintKey::result(k.resultadoValor, ownField(&AEBState::resultado)),
                            PrintKey::text(k.resultado)}),
            .blocks = blocks};
}

} // namespace trinca
