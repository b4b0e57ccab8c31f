/*
 * Works out how many pairs of loop lashings hold a load sideways, given the LC of each lashing.
 * The state's fields go to the formula, and the unrounded quotient is kept in the state. Whole
 * pairs appear only in the trace and the stored text. The impossible verdict must be in the state
 * before the output is built, because the label chooses its text by it.
 */
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/AEB/AEB.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/AEB.inc"

namespace {

using S = AEBState;
using R = FormulaAEBResult;

constexpr MethodResult<S, R> kResults[] = {
    {"resultado", ResultUnit::Pairs, &S::resultado, &R::resultado},
};

// The LC of one lashing is entered in the STF field on this screen.
R formula(const S& st) {
    // The order must follow the input struct, where neighbouring floats would swap unnoticed.
    return computeAEB({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf, st.transporte,
                       bcEnSentido(st, Pared::Lateral)});
}

bool impossible(const R& r) {
    // The quotient alone cannot tell two negative terms from two positive ones, so the push,
    // before blocking is deducted, and the divisor are also tested separately.
    return esImposible(r.resultado) || directoImposible(r.bloque1 * r.bloque2, r.bloque3);
}

ComputeOutput output(const S& st, const R& r) {
    // The unnamed lines show the LC and the bare angle factors. The sine of beta appears twice
    // because the formula's sum uses it twice, once multiplied by the cosine of alpha and once
    // alone.
    return {{TraceLine{"seleccionSuperficie = ", st.seleccionSuperficie},
             TraceLine{"seleccionSuelo = ", st.seleccionSuelo},
             TraceLine{"rozamiento = ", st.rozamiento}, TraceLine{"masa = ", st.masa},
             TraceLine{"angulo = ", r.angulo}, TraceLine{"angulob = ", r.angulob},
             TraceLine{"lc = ", st.stf}, TraceLine{"bloque1 (masa * 9.81f) = ", r.bloque1},
             TraceLine{"bloque2 (0.5f - 0.75f * rozamiento) = ", r.bloque2},
             TraceLine{"bloque3 (lc * 10 * suma de senos y cosenos) = ", r.bloque3},
             TraceLine{"", st.stf}, TraceLine{"", r.cosenoAlfa}, TraceLine{"", r.senoBeta},
             TraceLine{"", r.senoBeta}, TraceLine{"Resultado amarres = ", r.resultado},
             TraceLine{"Resultado amarres redondeado = ", roundUpCount(r.resultado)},
             LabelWrite{ResultLabel::Resultado, AEBText::Pares, AEBText::ParesImposible,
                        r.resultado, st.imposible}},
            PrintKeys("AEB").resultado,
            formatInt(shownCount(r.resultado))};
}

} // namespace

// The header's extern declaration makes this const visible to the specification and the report's
// neighbours; constinit rules out any dependence on initialisation order.
constinit const MethodCalculation<S, R> kAEBCalculation{Calc::AEB, formula, impossible, kResults,
                                                        output};

} // namespace trinca
