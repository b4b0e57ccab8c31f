#include "calculators/methods/ASED/FormulaASED.h"

#include "calculators/Trig.h"

namespace trinca {

FormulaASEDResult computeASED(const FormulaASEDInputs& in) {
    FormulaASEDResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);

    const Coeficientes& k = coeficientes(in.transporte);
    const float rozamientoVertical = in.rozamiento * k.czLongitudinal;
    const float margen = k.adelante - rozamientoVertical;
    const float peso = in.masa * 9.81f;
    out.numerador = margen * peso;

    const float dobleRozamiento = in.rozamiento + in.rozamiento;
    const float rozamientoSeno = dobleRozamiento * out.seno;
    const float tension = in.stf * 10.0f;
    out.denominador = rozamientoSeno * tension;

    // The blocking takes its force first; subtracting 0 leaves every bit as it was.
    const float bloqueo = in.bloqueo * 10.0f;
    const float resto = out.numerador - bloqueo;
    const float cociente = resto / out.denominador;
    out.resultado = cociente * 1.25f;
    // Ordered comparison: a 0/0 quotient stays NaN and the caller shows it as 0.
    if (out.resultado <= 0.0f)
        out.resultado = 0.0f;
    return out;
}

} // namespace trinca
