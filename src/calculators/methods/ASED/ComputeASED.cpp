/*
 * Connects the sliding formula to the calculator's state. The formula's inputs come from the
 * state, its unrounded count is kept under "resultado", and the output hands the same count to the
 * trace and to a label that has a second text for an impossible result.
 */
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/ASED/ASED.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ASED.inc"

namespace {

using S = ASEDState;
using R = FormulaASEDResult;

// Kept for the one-shot calculation's JSON; the screen shows the rounded count.
constexpr MethodResult<S, R> kResults[] = {
    {"resultado", ResultUnit::Lashings, &S::resultado, &R::resultado},
};

R formula(const S& st) {
    // The front wall's blocking goes in because this formula uses the forward coefficient; another
    // wall's figure would be subtracted from the wrong demand.
    return computeASED({st.rozamiento, st.masa, st.angulo, st.stf, st.transporte,
                        bcEnSentido(st, Pared::Cabecera)});
}

bool impossible(const R& r) {
    return esImposible(r.resultado);
}

ComputeOutput output(const S&, const R& r) {
    return {{TraceLine{"Resultado amarres = ", r.resultado},
             TraceLine{"Resultado amarres redondeado = ", roundUpCount(r.resultado)},
             LabelWrite{ResultLabel::Resultado, ASEDText::Resultado, ASEDText::ResultadoImposible,
                        r.resultado}}};
}

} // namespace

constinit const MethodCalculation<S, R> kASEDCalculation{Calc::ASED, formula, impossible, kResults,
                                                         output};

} // namespace trinca
