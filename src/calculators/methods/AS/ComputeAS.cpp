/*
 * Carries the top-over calculation from state to screen: formula() gathers the inputs for
 * computeAS(), impossible() judges the counts, and output() lists the trace lines and label texts
 * in the order they appear. The table of results says which state field receives each value and at
 * which stage. kASCalculation joins these pieces for the shared handlers, and the text of the
 * recommended count goes to the print under the key the report reads.
 */
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/AS/AS.h"
#include "calculators/methods/AS/ReportAS.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/AS.inc"

namespace {

using S = ASState;
using R = FormulaASResult;

// Stored in three stages, each just before the label that shows it, so that a screen without
// one of the labels keeps the results of the stages it did reach and nothing of the later ones.
constexpr MethodResult<S, R> kResults[] = {
    {"asevt1_resultado", ResultUnit::Lashings, &S::asevt1_resultado, &R::asevt1_resultado},
    {"asevt2_resultado", ResultUnit::Lashings, &S::asevt2_resultado, &R::asevt2_resultado},
    {"asevl_resultado", ResultUnit::Lashings, &S::asevl_resultado, &R::asevl_resultado},
    {"asev_resultado", ResultUnit::Lashings, &S::asev_resultado, &R::asev_resultado},
    {"asedl_resultado", ResultUnit::Lashings, &S::asedl_resultado, &R::asedl_resultado, 1},
    {"asedt_resultado", ResultUnit::Lashings, &S::asedt_resultado, &R::asedt_resultado, 1},
    {"ased_resultado", ResultUnit::Lashings, &S::ased_resultado, &R::ased_resultado, 1},
    {"as_resultado", ResultUnit::Lashings, &S::as_resultado, &R::as_resultado, 2},
};

// The braces fill FormulaASInputs by position. Cabecera must stay before Lateral: the first
// reduces lengthwise sliding and the second sideways sliding, and a swap would compile while
// taking each force off the wrong case.
R formula(const S& st) {
    return computeAS({st.rozamiento, st.masa, st.angulo, st.stf, st.lc, st.ancho, st.alto, st.largo,
                      st.transporte, bcEnSentido(st, Pared::Cabecera),
                      bcEnSentido(st, Pared::Lateral)});
}

// Testing as_resultado alone is not enough. If the tipping count is NaN and sliding needs 4, the
// comparison 4 <= NaN is false, so the recommendation stays 4 and hides the failed case; the
// separate test of asev_resultado still sees it.
bool impossible(const R& r) {
    return esImposible(r.asev_resultado) || esImposible(r.ased_resultado) ||
           esImposible(r.as_resultado);
}

// The position of each LabelWrite matters, since the stages in kResults are counted by these
// labels: tipping first, sliding second, recommendation third. The last shows the larger of the
// other two, so 3.1 for tipping and 2.4 for sliding recommend 3.1 before rounding.
ComputeOutput output(const S& st, const R& r) {
    return {{TraceLine{"Estos son los valores para ASEVL:"},
             TraceLine{"masa = ", st.masa},
             TraceLine{"stf = ", st.stf},
             TraceLine{"LC = ", st.lc},
             TraceLine{"angulo a = ", r.radianes},
             TraceLine{"sen(a) = ", r.seno},
             TraceLine{"Rozamiento = ", st.rozamiento},
             TraceLine{"stf = ", st.stf},
             TraceLine{"alto = ", st.alto},
             TraceLine{"largo = ", st.largo},
             TraceLine{"ancho = ", st.ancho},
             TraceLine{"Bloque1 ASVET1 = ", r.a1},
             TraceLine{"Bloque2 ASEVT1 = ", r.a2},
             TraceLine{"Bloque3 ASEVT1 = ", r.a3},
             TraceLine{"Resultado ASEVT1 = ", r.asevt1_resultado},
             TraceLine{"Bloque1 ASVET2 = ", r.b1},
             TraceLine{"Bloque2 ASEVT2 = ", r.b2},
             TraceLine{"Bloque3 ASEVT2 = ", r.b3},
             TraceLine{"Resultado ASEVT2 = ", r.asevt2_resultado},
             TraceLine{"Bloque1 ASEVL = ", r.c1},
             TraceLine{"Bloque2 ASEVL = ", r.c2},
             TraceLine{"Resultado ASEVL = ", r.asevl_resultado},
             LabelWrite{ResultLabel::ResultadoASEVL, ASText::Vuelco, ASText::VuelcoImposible,
                        r.asev_resultado},
             TraceLine{"Bloque1 ASEDL (cx-roz*cz)= ", r.d1},
             TraceLine{"Bloque2 ASEDL (m * g)= ", r.d2},
             TraceLine{"Bloque3 ASEDL (2*roz*sen(a)*stf*10)= ", r.d3},
             TraceLine{"Resultado amarres ASEDL = ", r.ased_resultado},
             TraceLine{"Resultado amarres ASEDL redondeado = ", roundUpCount(r.ased_resultado)},
             TraceLine{"Resultado amarres ASEDT = ", r.asedt_resultado},
             TraceLine{"Resultado amarres ASEDT redondeado = ", roundUpCount(r.asedt_resultado)},
             LabelWrite{ResultLabel::ResultadoASED, ASText::Deslizamiento,
                        ASText::DeslizamientoImposible, r.ased_resultado},
             LabelWrite{ResultLabel::ResultadoAS, ASText::Recomendado, ASText::RecomendadoImposible,
                        r.as_resultado}},
            reportas::keys().resultado,
            formatInt(shownCount(r.as_resultado))};
}

} // namespace

// constinit makes the compiler reject any initialiser that would have to run at start-up, so the
// object is ready before other units' static objects use it. The extern declaration in the header
// gives this const external linkage.
constinit const MethodCalculation<S, R> kASCalculation{Calc::AS, formula, impossible, kResults,
                                                       output};

} // namespace trinca
