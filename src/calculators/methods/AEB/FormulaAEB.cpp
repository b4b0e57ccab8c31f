#include "calculators/methods/AEB/FormulaAEB.h"

#include "calculators/Trig.h"

namespace trinca {

FormulaAEBResult computeAEB(const FormulaAEBInputs& in) {
    FormulaAEBResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.angulob = anguloConRespaldo(in.angulob);
    out.radianesAlfa = out.angulo * kGradosARadianes;
    out.radianesBeta = out.angulob * kGradosARadianes;
    out.senoAlfa = sinf32(out.radianesAlfa);
    out.cosenoAlfa = cosf32(out.radianesAlfa);
    out.senoBeta = sinf32(out.radianesBeta);

    out.bloque1 = in.masa * 9.81f;

    const Coeficientes& k = coeficientes(in.transporte);
    const float rozamientoVertical = in.rozamiento * k.czCostado;
    const float rozamientoNegado = rozamientoVertical * -0.75f;
    out.bloque2 = rozamientoNegado + k.costado;

    const float rozamientoReducido = in.rozamiento * 0.75f;
    const float cruzado = out.cosenoAlfa * out.senoBeta;
    out.s = cruzado + out.senoBeta;
    const float friccionAlfa = rozamientoReducido * out.senoAlfa;
    out.s = out.s + friccionAlfa;
    // The vertical term, mu * 0.75 * sin(0), is 0 for every finite friction; it stays a real
    // product so that an infinite friction still turns the sum into NaN.
    const float friccionVertical = rozamientoReducido * 0.0f;
    out.s = out.s + friccionVertical;
    const float capacidad = in.stf * 10.0f;
    out.bloque3 = capacidad * out.s;

    const float empuje = out.bloque1 * out.bloque2;
    // The blocking takes its force first; subtracting 0 leaves every bit as it was.
    const float resto = empuje - in.bloqueo * 10.0f;
    out.resultado = resto / out.bloque3;
    return out;
}

} // namespace trinca
