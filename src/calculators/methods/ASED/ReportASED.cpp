// The top-over lashing's report against sliding: its data, its formula, the lashings it needs.
#include "calculators/MethodReport.h"
#include "calculators/methods/ASED/ASED.h"

namespace trinca {

namespace {

using namespace report;

const PrintKeys k{"ASED"};

MethodReportBlocks blocks(const PrintRecord& r) {
    // The names bind in the order of the key list, while the data and the worked formula below
    // take them in different orders; a swap here would print mass as friction.
    const auto [masa, mu, a] = figures(r, {k.masa, k.rozamiento, k.angulo});
    const float count = r.number(k.resultadoValor);
    return {.datos = datos(informeText(InformeText::DatosASED), {masa, mu, newtons(r, k.stf), a}),
            .despliegue = despliegue(informeText(InformeText::DespliegueASED),
                                     {mu, masa, a, figure(r, k.stf), figure(r, k.resultadoValor)}),
            .resultado = countText(count),
            .spoken = topOverWords(count, r.number(k.stf), false, "")};
}

} // namespace

MethodReport reportASED() {
    using S = CalculatorState;
    // These entries store the angle, the STF and the unrounded count under the same keys blocks
    // reads back, so a key changed here must change there too.
    return {.keys = k.list({PrintKey::input(k.angulo, &S::angulo), PrintKey::input(k.stf, &S::stf),
                            PrintKey::result(k.resultadoValor, ownField(&ASEDState::resultado))}),
            .blocks = blocks};
}

} // namespace trinca
