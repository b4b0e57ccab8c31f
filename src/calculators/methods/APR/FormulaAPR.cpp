/*
 * Computes the pairs of spring lashings as the force left to hold divided by what one pair holds.
 * The load's force is its weight times the acceleration coefficient less three quarters of the
 * friction; a pair adds friction from its vertical pull to its lengthwise pull.
 */
#include "calculators/methods/APR/FormulaAPR.h"

#include "calculators/Trig.h"

namespace trinca {

FormulaAPRResult computeAPR(const FormulaAPRInputs& in) {
    FormulaAPRResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.angulob = anguloConRespaldo(in.angulob);
    out.radianesAlfa = out.angulo * kGradosARadianes;
    out.radianesBeta = out.angulob * kGradosARadianes;
    out.senoAlfa = sinf32(out.radianesAlfa);
    out.cosenoAlfa = cosf32(out.radianesAlfa);
    out.cosenoBeta = cosf32(out.radianesBeta);

    const float peso = in.masa * 9.81f;
    const Coeficientes& k = coeficientes(in.transporte);
    const float rozamientoVertical = in.rozamiento * k.czLongitudinal;
    const float rozamientoNegado = rozamientoVertical * -0.75f;
    const float margen = rozamientoNegado + k.adelante;
    out.bloque1 = peso * margen;

    const float par = in.stf * 2.0f;
    out.f = par * 10.0f;

    const float verticalAlfa = out.f * out.senoAlfa;
    const float verticalReducida = verticalAlfa * 0.75f;
    const float friccion = verticalReducida * in.rozamiento;
    const float horizontalAlfa = out.cosenoAlfa * out.f;
    const float longitudinal = out.cosenoBeta * horizontalAlfa;
    out.bloque2 = friccion + longitudinal;

    // The blocking takes its force first; subtracting 0 leaves every bit as it was.
    const float resto = out.bloque1 - in.bloqueo * 10.0f;
    // With 5750 N left and 40000 N per pair this gives 0.14; rounding is left to the caller.
    // Blocking stronger than bloque1 makes it negative.
    out.resultado = resto / out.bloque2;
    return out;
}

} // namespace trinca
