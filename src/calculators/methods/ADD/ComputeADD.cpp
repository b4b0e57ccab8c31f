/*
 * Turns the state of the direct diagonal lashing into a capacity in daN, a verdict and the text to
 * show. The state feeds the formula, and its result is judged, copied into the state's fields and
 * written out as trace lines, a label and one stored text. The verdict must be in the state before
 * the output is built, because the label reads it from there.
 */
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/ADD/ADD.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ADD.inc"

namespace {

using S = ADDState;
using R = FormulaADDResult;

constexpr MethodResult<S, R> kResults[] = {
    {"resultado", ResultUnit::DaN, &S::resultado, &R::resultado},
    // Stored after the label, which shows the computed capacity; only the stored text carries
    // the 2000 daN floor.
    {"resultado_recomendado", ResultUnit::DaN, &S::resultado_recomendado, &R::resultado_recomendado,
     1},
};

R formula(const S& st) {
    // The inputs are filled by position and nearly all are floats, so swapped angles would still
    // compile.
    return computeADD({st.rozamiento, st.masa, st.angulo, st.angulob, st.transporte,
                       bcEnSentido(st, Pared::Cabecera)});
}

bool impossible(const R& r) {
    // The unfloored figure is tested because the recommended one turns a negative result into
    // 2000. The second test gets the force before blocking is deducted, and the divisor.
    return esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque3);
}

ComputeOutput output(const S& st, const R& r) {
    // The angles come from the result, which holds the degrees used after any fallback. The label
    // gets the computed figure, while the stored text gets the floored one: 428 daN computed is
    // stored as 2000.
    return {{TraceLine{"rozamiento = ", st.rozamiento}, TraceLine{"masa = ", st.masa},
             TraceLine{"angulo alfa = ", r.angulo}, TraceLine{"angulo beta = ", r.angulob},
             TraceLine{"bloque1 = ", r.bloque1}, TraceLine{"bloque3 = ", r.bloque3},
             TraceLine{"Resultado amarres = ", r.resultado},
             TraceLine{"Resultado amarres redondeado = ", roundUpCount(r.resultado)},
             LabelWrite{ResultLabel::Resultado, ADDText::Capacidad, ADDText::CapacidadImposible,
                        r.resultado, st.imposible}},
            PrintKeys("ADD").resultado,
            formatFloat(r.resultado_recomendado)};
}

} // namespace

constinit const MethodCalculation<S, R> kADDCalculation{Calc::ADD, formula, impossible, kResults,
                                                        output};

} // namespace trinca
