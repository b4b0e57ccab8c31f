#include "calculators/methods/ADR/FormulaADR.h"

#include "calculators/Trig.h"

namespace trinca {

namespace {

float bloque(float masa, float coeficiente, float q) {
    const float margen = coeficiente - q;
    const float masaMargen = masa * margen;
    return masaMargen * 9.81f;
}

// mu * cz * 0.75: with cz 1 it is the same float as mu * 0.75.
float reducido(float rozamiento, float cz) {
    const float vertical = rozamiento * cz;
    return vertical * 0.75f;
}

float capacidad(float fuerza, float d) {
    const float newtons = fuerza / d;
    float daN = newtons / 10.0f;
    // Ordered comparison: a NaN stays NaN and the caller shows it as 0.
    if (daN <= 0.0f)
        daN = 0.0f;
    return daN;
}

} // namespace

FormulaADRResult computeADR(const FormulaADRInputs& in) {
    FormulaADRResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);
    out.coseno = cosf32(out.radianes);

    // The lashings' own vertical pull is not scaled by cz; only the load's weight is.
    const Coeficientes& k = coeficientes(in.transporte);
    out.q = in.rozamiento * 0.75f;
    out.bloque1 = bloque(in.masa, k.costado, reducido(in.rozamiento, k.czCostado));
    out.bloque2 = bloque(in.masa, k.adelante, reducido(in.rozamiento, k.czLongitudinal));
    out.bloque3 = bloque(in.masa, k.sinBloqueo, reducido(in.rozamiento, k.czMinimo()));

    const float friccion = out.q * out.seno;
    out.s = out.coseno + friccion;
    out.d = out.s + out.s;

    // The blocking takes its force first; subtracting 0 leaves every bit as it was. The case
    // without blocking (r3) has none by definition.
    out.r1 = capacidad(out.bloque1 - in.bloqueoCostado * 10.0f, out.d);
    out.r2 = capacidad(out.bloque2 - in.bloqueoLongitudinal * 10.0f, out.d);
    out.r3 = capacidad(out.bloque3, out.d);
    return out;
}

} // namespace trinca
