#include "calculators/methods/ADD/FormulaADD.h"

#include "calculators/Trig.h"

namespace trinca {

FormulaADDResult computeADD(const FormulaADDInputs& in) {
    FormulaADDResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.angulob = anguloConRespaldo(in.angulob);
    out.radianesAlfa = out.angulo * kGradosARadianes;
    out.radianesBeta = out.angulob * kGradosARadianes;
    out.senoAlfa = sinf32(out.radianesAlfa);
    out.cosenoAlfa = cosf32(out.radianesAlfa);
    out.cosenoBeta = cosf32(out.radianesBeta);

    // The mass is multiplied before g; multiplying g first would move the last bit.
    const Coeficientes& k = coeficientes(in.transporte);
    const float rozamientoVertical = in.rozamiento * k.czLongitudinal;
    const float rozamientoNegado = rozamientoVertical * -0.75f;
    const float margen = rozamientoNegado + k.adelante;
    const float masaMargen = in.masa * margen;
    out.bloque1 = masaMargen * 9.81f;

    const float cosenos = out.cosenoAlfa * out.cosenoBeta;
    const float rozamientoReducido = in.rozamiento * 0.75f;
    const float friccion = rozamientoReducido * out.senoAlfa;
    out.s = cosenos + friccion;
    out.bloque3 = out.s + out.s;

    // The blocking takes its force first; subtracting 0 leaves every bit as it was.
    const float resto = out.bloque1 - in.bloqueo * 10.0f;
    const float newtons = resto / out.bloque3;
    out.resultado = newtons / 10.0f;

    out.resultado_recomendado = out.resultado;
    if (out.resultado_recomendado <= 2000.0f)
        out.resultado_recomendado = 2000.0f;
    return out;
}

} // namespace trinca
