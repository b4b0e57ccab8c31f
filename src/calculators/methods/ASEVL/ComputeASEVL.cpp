#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/AS/ReportAS.h"
#include "calculators/methods/ASEVL/ASEVL.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ASEVL.inc"

namespace {

using S = ASEVLState;
using R = FormulaASEVLResult;

// Kept for the print action and the JSON; the calculator screen shows the rounded count.
constexpr MethodResult<S, R> kResults[] = {
    {"resultado", ResultUnit::Lashings, &S::resultado, &R::resultado},
};

R formula(const S& st) {
    return computeASEVL({st.masa, st.angulo, st.stf, st.alto, st.largo, st.transporte});
}

bool impossible(const R& r) {
    return esImposible(r.resultado);
}

ComputeOutput output(const S&, const R& r) {
    return {{TraceLine{"Resultado amarres = ", r.resultado},
             TraceLine{"Resultado amarres redondeado = ", roundUpCount(r.resultado)},
             LabelWrite{ResultLabel::ResultadoASEVL, ASEVLText::Vuelco, ASEVLText::VuelcoImposible,
                        r.resultado}},
            // Same key as the AS calculator's recommendation: the AS report shows either.
            reportas::keys().resultado,
            formatInt(shownCount(r.resultado))};
}

} // namespace

constinit const MethodCalculation<S, R> kASEVLCalculation{Calc::ASEVL, formula, impossible,
                                                          kResults, output};

} // namespace trinca
