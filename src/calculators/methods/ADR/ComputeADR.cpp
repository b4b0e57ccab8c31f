/*
 * Computes the capacity a straight lashing needs in three cases of blocking, in daN, and prepares
 * what the screen and trace show. One formula call yields all three figures, which are kept
 * unrounded in the state and rounded up only for display. The verdict on the whole calculation and
 * the wording of the labels use different tests.
 */
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/ADR/ADR.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ADR.inc"

namespace {

using S = ADRState;
using R = FormulaADRResult;

// Kept for the one-shot calculation's JSON; the screen shows the rounded forces.
constexpr MethodResult<S, R> kResults[] = {
    {"bloqueo_longitudinal", ResultUnit::DaN, &S::bloqueo_longitudinal, &R::r1},
    {"bloqueo_transversal", ResultUnit::DaN, &S::bloqueo_transversal, &R::r2},
    {"sin_bloqueo", ResultUnit::DaN, &S::sin_bloqueo, &R::r3},
};

R formula(const S& st) {
    // Sideways blocking reduces only r1 and forward blocking only r2, so swapping the last two
    // arguments would compile and credit each force to the wrong case. With mu 0.3, 1000 kg, 45
    // degrees, vertical factors of 1 and no blocking, the results are about 156, 326 and 439 daN.
    return computeADR({st.rozamiento, st.masa, st.angulo, st.transporte,
                       bcEnSentido(st, Pared::Lateral), bcEnSentido(st, Pared::Cabecera)});
}

bool impossible(const R& r) {
    // One failing case fails the whole calculation. The formula clamps negative capacities to 0,
    // so a positive force over a negative divisor would come out as 0, as if no lashing were
    // needed; the last test therefore looks at the unclamped force and divisor.
    return esImposible(r.r1) || esImposible(r.r2) || esImposible(r.r3) ||
           directoImposible(r.bloque3, r.d);
}

ComputeOutput output(const S& st, const R& r) {
    // The labels use this narrower test instead of the full verdict, so a single result judged
    // impossible does not by itself switch all three to their impossible texts.
    const bool imposible = directoImposible(r.bloque3, r.d);
    // The trace names r1 and r2 by the direction of the lashings, the labels by the direction of
    // the blocking. So r1 is "trans" in the trace but takes the text for longitudinal blocking,
    // and r2 is the reverse.
    return {{TraceLine{"rozamiento = ", st.rozamiento}, TraceLine{"masa = ", st.masa},
             TraceLine{"angulo alfa = ", r.angulo}, TraceLine{"bloque1 = ", r.bloque1},
             TraceLine{"bloque2 = ", r.bloque2}, TraceLine{"bloque3 = ", r.bloque3},
             TraceLine{"Resultado amarres trans = ", r.r1},
             TraceLine{"Resultado amarres trans redondeado = ", roundUpCount(r.r1)},
             TraceLine{"Resultado amarres long = ", r.r2},
             TraceLine{"Resultado amarres long redondeado = ", roundUpCount(r.r2)},
             TraceLine{"Resultado amarres sin bloqueo = ", r.r3},
             TraceLine{"Resultado amarres sin bloqueo redondeado = ", roundUpCount(r.r3)},
             LabelWrite{ResultLabel::Resultado, ADRText::BloqueoLong, ADRText::BloqueoLongImposible,
                        r.r1, imposible},
             LabelWrite{ResultLabel::ResultadoLong, ADRText::BloqueoTransv,
                        ADRText::BloqueoTransvImposible, r.r2, imposible},
             LabelWrite{ResultLabel::ResultadoSin, ADRText::SinBloqueo,
                        ADRText::SinBloqueoImposible, r.r3, imposible}}};
}

} // namespace

// The extern declaration in the header gives this const external linkage. With constinit it is
// ready before any dynamic initialiser in another unit runs.
constinit const MethodCalculation<S, R> kADRCalculation{Calc::ADR, formula, impossible, kResults,
                                                        output};

} // namespace trinca
