/*
 * Computes how many top-over lashings stop a load tipping forward, as weight over the lashing's
 * vertical pull, times the tipping excess, times 1.25.
 */
#include "calculators/methods/ASEVL/FormulaASEVL.h"

#include "calculators/Trig.h"

namespace trinca {

FormulaASEVLResult computeASEVL(const FormulaASEVLInputs& in) {
    FormulaASEVLResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);

    const float tension = in.stf * 10.0f;
    const float pares = tension * 2.0f;
    out.d = pares * out.seno;

    const float peso = in.masa * 9.81f;
    out.q = peso / out.d;

    const float esbeltez = in.alto / in.largo;
    const Coeficientes& k = coeficientes(in.transporte);
    const float brazo = esbeltez * k.adelanteVuelco;
    // With a coefficient of 0.8 and a cz of 1, a load 2.4 high and 1.2 long gives 2 * 0.8 - 1 =
    // 0.6; a low load gives a negative value, which ends as 0 lashings.
    out.h = brazo - k.czLongitudinal;

    const float producto = out.q * out.h;
    out.resultado = producto * 1.25f;
    // Ordered comparison: NaN (a zero length with a zero height) stays NaN.
    if (out.resultado <= 0.0f)
        out.resultado = 0.0f;
    return out;
}

} // namespace trinca
