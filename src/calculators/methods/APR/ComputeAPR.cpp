/*
 * Connects the spring lashing's state to its formula: the fields go into computeAPR(), the record
 * that comes back is tested for impossible counts, and its result is stored, traced and shown. The
 * steps are plain functions gathered in kAPRCalculation, which the method's spec passes to the
 * shared handlers.
 */
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/APR/APR.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/APR.inc"

namespace {

using S = APRState;
using R = FormulaAPRResult;

constexpr MethodResult<S, R> kResults[] = {
    {"resultado", ResultUnit::Pairs, &S::resultado, &R::resultado},
};

// The LC of one strap is entered in the STF field on this screen.
R formula(const S& st) {
    // Positional: the order must match FormulaAPRInputs, since two swapped floats would still
    // compile.
    return computeAPR({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf, st.transporte,
                       bcEnSentido(st, Pared::Cabecera)});
}

// The blocks are tested too because a quotient hides the signs of its parts: -6 / -2 gives a
// normal-looking 3.
bool impossible(const R& r) {
    return esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque2);
}

// The label takes st.imposible from the state, so that flag must be stored before this runs.
ComputeOutput output(const S& st, const R& r) {
    return {{TraceLine{"Resultado bloque1 = ", r.bloque1},
             TraceLine{"Resultado bloque2 = ", r.bloque2},
             TraceLine{"Resultado amarres = ", r.resultado},
             TraceLine{"Resultado amarres redondeado = ", roundUpCount(r.resultado)},
             LabelWrite{ResultLabel::Resultado, APRText::Pares, APRText::ParesImposible,
                        r.resultado, st.imposible},
             TraceLine{"seleccionSuperficie = ", st.seleccionSuperficie},
             TraceLine{"seleccionSuelo = ", st.seleccionSuelo},
             TraceLine{"rozamiento = ", st.rozamiento}, TraceLine{"masa = ", st.masa},
             TraceLine{"angulo = ", r.angulo}, TraceLine{"angulob = ", r.angulob},
             TraceLine{"lc = ", st.stf}},
            PrintKeys("APR").resultado,
            formatInt(shownCount(r.resultado))};
}

} // namespace

constinit const MethodCalculation<S, R> kAPRCalculation{Calc::APR, formula, impossible, kResults,
                                                        output};

} // namespace trinca
