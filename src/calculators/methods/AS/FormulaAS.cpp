#include "calculators/methods/AS/FormulaAS.h"

#include "calculators/Trig.h"

namespace trinca {

// Every "<=" below is an ordered comparison on purpose: a NaN never replaces a value and is never
// replaced, so an impossible input shows as 0 instead of borrowing another case's count.
FormulaASResult computeAS(const FormulaASInputs& in) {
    FormulaASResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);
    const float s = out.seno;
    const Coeficientes& k = coeficientes(in.transporte);

    // Subexpressions that the cases share are computed once: the same float operations on the
    // same operands give the same bits, so sharing them does not change any result.
    const float peso = in.masa * 9.81f;
    const float tensionStf = in.stf * 10.0f;
    const float esbeltez = in.alto / in.ancho;
    const float dobleRozamiento = in.rozamiento + in.rozamiento;

    out.a1 = peso * 1.1f;
    const float paresStf = tensionStf * 2.0f;
    out.a2 = s * paresStf;
    const float brazoT1 = esbeltez * k.costado;
    out.a3 = brazoT1 - k.czCostadoVuelco;
    const float cocienteT1 = out.a1 / out.a2;
    out.asevt1_resultado = cocienteT1 * out.a3;

    out.b1 = peso * 1.1f;
    const float mitadLc = in.lc * 0.5f;
    const float tensionLc = mitadLc * 10.0f;
    const float paresLc = tensionLc * 2.0f;
    out.b2 = s * paresLc;
    const float brazoT2 = esbeltez * k.costadoVuelcoLc;
    out.b3 = brazoT2 - k.czCostadoVuelco;
    const float cocienteT2 = out.b1 / out.b2;
    out.asevt2_resultado = cocienteT2 * out.b3;

    const float alturaL = in.alto * k.adelanteVuelco;
    const float largoVertical = in.largo * k.czLongitudinal;
    const float brazoL = alturaL - largoVertical;
    out.c1 = peso * brazoL;
    const float verticalL = s * paresStf;
    out.c2 = verticalL * in.largo;
    const float cocienteL = out.c1 / out.c2;
    out.asevl_resultado = cocienteL * 1.25f;

    out.asev_resultado = out.asevl_resultado;
    if (out.asev_resultado <= out.asevt1_resultado)
        out.asev_resultado = out.asevt1_resultado;
    if (out.asev_resultado <= out.asevt2_resultado)
        out.asev_resultado = out.asevt2_resultado;
    if (out.asev_resultado <= 0.0f)
        out.asev_resultado = 0.0f;

    const float rozamientoLongitudinal = in.rozamiento * k.czLongitudinal;
    out.d1 = k.adelante - rozamientoLongitudinal;
    out.d2 = peso;
    const float rozamientoSeno = dobleRozamiento * s;
    out.d3 = rozamientoSeno * tensionStf;
    const float empujeL = out.d1 * out.d2;
    // The blocking takes its force first; subtracting 0 leaves every bit as it was.
    const float restoL = empujeL - in.bloqueoLongitudinal * 10.0f;
    const float cocienteDL = restoL / out.d3;
    out.asedl_resultado = cocienteDL * 1.25f;
    if (out.asedl_resultado <= 0.0f)
        out.asedl_resultado = 0.0f;

    const float rozamientoCostado = in.rozamiento * k.czCostado;
    const float margenT = k.costado - rozamientoCostado;
    const float empujeT = margenT * peso;
    const float restoT = empujeT - in.bloqueoCostado * 10.0f;
    const float cocienteDT = restoT / out.d3;
    out.asedt_resultado = cocienteDT * 1.1f;
    if (out.asedt_resultado <= 0.0f)
        out.asedt_resultado = 0.0f;

    out.ased_resultado = out.asedl_resultado;
    if (out.ased_resultado <= out.asedt_resultado)
        out.ased_resultado = out.asedt_resultado;

    out.as_resultado = out.ased_resultado;
    if (out.as_resultado <= out.asev_resultado)
        out.as_resultado = out.asev_resultado;
    return out;
}

} // namespace trinca
