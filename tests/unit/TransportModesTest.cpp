/*
 * Checks the lashing formulas under each transport mode in two independent ways. The road
 * functions keep the arithmetic with its literals, step by step, and a grid of ordinary and
 * extreme inputs compares every result field with them bit by bit. A table worked by hand then
 * gives expected values for all five modes at one set of inputs, within a small tolerance. In the
 * road functions the order of the float operations is part of the reference: regrouping a product
 * can change its last bit and fail the grid.
 */
#include "base/Transporte.h"
#include "calculators/Advice.h"
#include "calculators/Trig.h"
#include "calculators/methods/ADD/FormulaADD.h"
#include "calculators/methods/ADR/FormulaADR.h"
#include "calculators/methods/AEB/FormulaAEB.h"
#include "calculators/methods/APR/FormulaAPR.h"
#include "calculators/methods/AS/FormulaAS.h"
#include "calculators/methods/ASED/FormulaASED.h"
#include "calculators/methods/ASEVL/FormulaASEVL.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace trinca {
namespace {

// The formulas exactly as they were before the transport modes, with the road's literals: the
// road through the mode table must give the same bits for every input, NaN and infinities too.
// ---- ASED, as it was written with the road literals
FormulaASEDResult roadASED(const FormulaASEDInputs& in) {
    FormulaASEDResult out;
    // The sine is taken of the angle that anguloConRespaldo returns, and that angle is also kept
    // in the result, where the grid compares it.
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);

    const float margen = 0.8f - in.rozamiento;
    const float peso = in.masa * 9.81f;
    out.numerador = margen * peso;

    const float dobleRozamiento = in.rozamiento + in.rozamiento;
    const float rozamientoSeno = dobleRozamiento * out.seno;
    // From daN to N, to match the weight in N.
    const float tension = in.stf * 10.0f;
    out.denominador = rozamientoSeno * tension;

    // With friction 0.3, 1000 kg, 60 degrees and 400 daN: 4905 / 2078.5 is 2.36, and times 1.25
    // gives 2.95. Zero friction or zero force divides by zero, which gives infinity for a positive
    // load and NaN for no mass.
    const float cociente = out.numerador / out.denominador;
    out.resultado = cociente * 1.25f;
    // Ordered comparison: a 0/0 quotient stays NaN and the caller shows it as 0.
    if (out.resultado <= 0.0f)
        out.resultado = 0.0f;
    return out;
}

// ---- AS, as it was written with the road literals
// Every "<=" below is an ordered comparison on purpose: a NaN never replaces a value and is never
// replaced, so an impossible input shows as 0 instead of borrowing another case's count.
FormulaASResult roadAS(const FormulaASInputs& in) {
    FormulaASResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);
    const float s = out.seno;

    // Subexpressions that the cases share are computed once: the same float operations on the
    // same operands give the same bits, so sharing them does not change any result.
    const float peso = in.masa * 9.81f;
    const float tensionStf = in.stf * 10.0f;
    const float esbeltez = in.alto / in.ancho;
    const float dobleRozamiento = in.rozamiento + in.rozamiento;

    // Tipping sideways held by STF. For 1000 kg, 60 degrees, 400 daN, 1 m wide and 3 m high: a1 is
    // 10791, a2 is 6928.2 and a3 is 3 * 0.5 - 1 = 0.5, which gives 0.7788. A load low enough for
    // its width makes a3 negative, and the result with it.
    out.a1 = peso * 1.1f;
    const float paresStf = tensionStf * 2.0f;
    out.a2 = s * paresStf;
    const float brazoT1 = esbeltez * 0.5f;
    out.a3 = brazoT1 - 1.0f;
    const float cocienteT1 = out.a1 / out.a2;
    out.asevt1_resultado = cocienteT1 * out.a3;

    // The same tipping case with half the LC as tension and 0.6 in place of 0.5. An LC of 2500 daN
    // counts as 12500 N, and the result is 0.3987.
    out.b1 = peso * 1.1f;
    const float mitadLc = in.lc * 0.5f;
    const float tensionLc = mitadLc * 10.0f;
    const float paresLc = tensionLc * 2.0f;
    out.b2 = s * paresLc;
    const float brazoT2 = esbeltez * 0.6f;
    out.b3 = brazoT2 - 1.0f;
    const float cocienteT2 = out.b1 / out.b2;
    out.asevt2_resultado = cocienteT2 * out.b3;

    // Tipping lengthwise, with the length multiplied into both sides instead of dividing the
    // height by it. roadASEVL computes the same quantity by that division, so the two can differ
    // in their last bits and neither can stand in for the other.
    const float alturaL = in.alto * 0.8f;
    const float brazoL = alturaL - in.largo;
    out.c1 = peso * brazoL;
    const float verticalL = s * paresStf;
    out.c2 = verticalL * in.largo;
    const float cocienteL = out.c1 / out.c2;
    out.asevl_resultado = cocienteL * 1.25f;

    // The largest of the three tipping results. The starting value matters: a NaN in
    // asevl_resultado survives each comparison, while a NaN in the other two is passed over.
    // Starting from another case would change which inputs end as NaN.
    out.asev_resultado = out.asevl_resultado;
    if (out.asev_resultado <= out.asevt1_resultado)
        out.asev_resultado = out.asevt1_resultado;
    if (out.asev_resultado <= out.asevt2_resultado)
        out.asev_resultado = out.asevt2_resultado;
    // With <= a negative zero also becomes positive zero, a difference that the bit comparison
    // sees.
    if (out.asev_resultado <= 0.0f)
        out.asev_resultado = 0.0f;

    out.d1 = 0.8f - in.rozamiento;
    out.d2 = peso;
    const float rozamientoSeno = dobleRozamiento * s;
    out.d3 = rozamientoSeno * tensionStf;
    // Sliding lengthwise. The margin 0.8 - 0.3 = 0.5 times 9810 N is 4905, and the result 2.95
    // matches roadASED for the same inputs.
    const float empujeL = out.d1 * out.d2;
    const float cocienteDL = empujeL / out.d3;
    out.asedl_resultado = cocienteDL * 1.25f;
    if (out.asedl_resultado <= 0.0f)
        out.asedl_resultado = 0.0f;

    // Sliding sideways uses 0.5 and 1.1 in place of 0.8 and 1.25 but shares the divisor d3: 1962 /
    // 2078.5 * 1.1 is 1.038.
    const float margenT = 0.5f - in.rozamiento;
    const float empujeT = margenT * peso;
    const float cocienteDT = empujeT / out.d3;
    out.asedt_resultado = cocienteDT * 1.1f;
    if (out.asedt_resultado <= 0.0f)
        out.asedt_resultado = 0.0f;

    out.ased_resultado = out.asedl_resultado;
    if (out.ased_resultado <= out.asedt_resultado)
        out.ased_resultado = out.asedt_resultado;

    // The final count is the larger of sliding and tipping, here 2.95 against 2.48. It starts from
    // sliding, so a NaN there is kept and a NaN from tipping is ignored.
    out.as_resultado = out.ased_resultado;
    if (out.as_resultado <= out.asev_resultado)
        out.as_resultado = out.asev_resultado;
    return out;
}

// ---- ASEVL, as it was written with the road literals
FormulaASEVLResult roadASEVL(const FormulaASEVLInputs& in) {
    FormulaASEVLResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);

    const float tension = in.stf * 10.0f;
    const float pares = tension * 2.0f;
    out.d = pares * out.seno;

    const float peso = in.masa * 9.81f;
    out.q = peso / out.d;

    // A zero length gives infinity for a positive height, and 0/0 when the height is zero too. For
    // 3 m high and 1 m long, h is 1.4 and q is 1.416, so the result is 2.478.
    const float esbeltez = in.alto / in.largo;
    const float brazo = esbeltez * 0.8f;
    out.h = brazo - 1.0f;

    const float producto = out.q * out.h;
    out.resultado = producto * 1.25f;
    // Ordered comparison: NaN (a zero length with a zero height) stays NaN.
    if (out.resultado <= 0.0f)
        out.resultado = 0.0f;
    return out;
}

// ---- ADD, as it was written with the road literals
FormulaADDResult roadADD(const FormulaADDInputs& in) {
    FormulaADDResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.angulob = anguloConRespaldo(in.angulob);
    out.radianesAlfa = out.angulo * kGradosARadianes;
    out.radianesBeta = out.angulob * kGradosARadianes;
    out.senoAlfa = sinf32(out.radianesAlfa);
    out.cosenoAlfa = cosf32(out.radianesAlfa);
    out.cosenoBeta = cosf32(out.radianesBeta);

    // The mass is multiplied before g; multiplying g first would move the last bit.
    const float rozamientoNegado = in.rozamiento * -0.75f;
    const float margen = rozamientoNegado + 0.8f;
    const float masaMargen = in.masa * margen;
    out.bloque1 = masaMargen * 9.81f;

    const float cosenos = out.cosenoAlfa * out.cosenoBeta;
    const float rozamientoReducido = in.rozamiento * 0.75f;
    const float friccion = rozamientoReducido * out.senoAlfa;
    out.s = cosenos + friccion;
    out.bloque3 = out.s + out.s;

    // With alpha 60 and beta 30, s is 0.433 + 0.195 = 0.628, so 5640.75 / 1.256 is 4492 N, or
    // 449.2 daN.
    const float newtons = out.bloque1 / out.bloque3;
    out.resultado = newtons / 10.0f;

    // The recommended value is never below 2000 daN: 449.2 becomes 2000, while resultado keeps
    // 449.2. A NaN fails the comparison and stays.
    out.resultado_recomendado = out.resultado;
    if (out.resultado_recomendado <= 2000.0f)
        out.resultado_recomendado = 2000.0f;
    return out;
}

// ---- ADR, as it was written with the road literals
namespace adr {

float bloque(float masa, float coeficiente, float q) {
    // The reduced friction is subtracted from the coefficient, then multiplied by the mass, then
    // by g. The result is negative once q exceeds the coefficient; capacidad turns that into 0
    // when d is positive.
    const float margen = coeficiente - q;
    const float masaMargen = masa * margen;
    return masaMargen * 9.81f;
}

float capacidad(float fuerza, float d) {
    const float newtons = fuerza / d;
    float daN = newtons / 10.0f;
    // Ordered comparison: a NaN stays NaN and the caller shows it as 0.
    if (daN <= 0.0f)
        daN = 0.0f;
    return daN;
}

} // namespace adr

FormulaADRResult roadADR(const FormulaADRInputs& in) {
    FormulaADRResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.radianes = out.angulo * kGradosARadianes;
    out.seno = sinf32(out.radianes);
    out.coseno = cosf32(out.radianes);

    out.q = in.rozamiento * 0.75f;
    // The three blocks differ only in their coefficient, 0.5, 0.8 or 1.0, and share the divisor d.
    // With q 0.225, 1000 kg and 60 degrees they give 194.1, 405.9 and 547.1 daN.
    out.bloque1 = adr::bloque(in.masa, 0.5f, out.q);
    out.bloque2 = adr::bloque(in.masa, 0.8f, out.q);
    out.bloque3 = adr::bloque(in.masa, 1.0f, out.q);

    const float friccion = out.q * out.seno;
    out.s = out.coseno + friccion;
    out.d = out.s + out.s;

    out.r1 = adr::capacidad(out.bloque1, out.d);
    out.r2 = adr::capacidad(out.bloque2, out.d);
    out.r3 = adr::capacidad(out.bloque3, out.d);
    return out;
}

// ---- AEB, as it was written with the road literals
FormulaAEBResult roadAEB(const FormulaAEBInputs& in) {
    FormulaAEBResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.angulob = anguloConRespaldo(in.angulob);
    out.radianesAlfa = out.angulo * kGradosARadianes;
    out.radianesBeta = out.angulob * kGradosARadianes;
    out.senoAlfa = sinf32(out.radianesAlfa);
    out.cosenoAlfa = cosf32(out.radianesAlfa);
    out.senoBeta = sinf32(out.radianesBeta);

    out.bloque1 = in.masa * 9.81f;

    const float rozamientoNegado = in.rozamiento * -0.75f;
    out.bloque2 = rozamientoNegado + 0.5f;

    const float rozamientoReducido = in.rozamiento * 0.75f;
    const float cruzado = out.cosenoAlfa * out.senoBeta;
    // The sum is built in this order, one term at a time, because float addition depends on its
    // grouping. With alpha 60, beta 30 and friction 0.3 it is 0.25 + 0.5 + 0.195 = 0.945.
    out.s = cruzado + out.senoBeta;
    const float friccionAlfa = rozamientoReducido * out.senoAlfa;
    out.s = out.s + friccionAlfa;
    // The vertical term, mu * 0.75 * sin(0), is 0 for every finite friction; it stays a real
    // product so that an infinite friction still turns the sum into NaN.
    const float friccionVertical = rozamientoReducido * 0.0f;
    out.s = out.s + friccionVertical;
    const float capacidad = in.stf * 10.0f;
    out.bloque3 = capacidad * out.s;

    // No lower limit here: friction 0.8 makes bloque2 about -0.1, and a negative result is
    // returned as it is. With friction 0.3 and 2500 daN, 2697.75 / 23621 is 0.1142.
    const float empuje = out.bloque1 * out.bloque2;
    out.resultado = empuje / out.bloque3;
    return out;
}

// ---- APR, as it was written with the road literals
FormulaAPRResult roadAPR(const FormulaAPRInputs& in) {
    FormulaAPRResult out;
    out.angulo = anguloConRespaldo(in.angulo);
    out.angulob = anguloConRespaldo(in.angulob);
    out.radianesAlfa = out.angulo * kGradosARadianes;
    out.radianesBeta = out.angulob * kGradosARadianes;
    out.senoAlfa = sinf32(out.radianesAlfa);
    out.cosenoAlfa = cosf32(out.radianesAlfa);
    out.cosenoBeta = cosf32(out.radianesBeta);

    const float peso = in.masa * 9.81f;
    const float rozamientoNegado = in.rozamiento * -0.75f;
    const float margen = rozamientoNegado + 0.8f;
    // Here the weight is formed first and then multiplied by the margin, while roadADD multiplies
    // the mass by the margin before g. The two orders are not interchangeable bit for bit.
    out.bloque1 = peso * margen;

    const float par = in.stf * 2.0f;
    out.f = par * 10.0f;

    const float verticalAlfa = out.f * out.senoAlfa;
    const float verticalReducida = verticalAlfa * 0.75f;
    const float friccion = verticalReducida * in.rozamiento;
    const float horizontalAlfa = out.cosenoAlfa * out.f;
    const float longitudinal = out.cosenoBeta * horizontalAlfa;
    // With 400 daN, f is 8000 N; 1558.8 of friction plus 3464.1 along the load is 5022.9, and
    // 5640.75 over that is 1.123. The quotient is not limited at 0.
    out.bloque2 = friccion + longitudinal;

    out.resultado = out.bloque1 / out.bloque2;
    return out;
}

// Every float field of two results, bit for bit.
template <class R> void expectSameBits(const R& a, const R& b, const std::string& where) {
    // R must be made up of float fields alone, with no pointer or wider member, since the object
    // is read as an array of floats. The size check catches only part of that, so a new field of
    // another type needs care here.
    static_assert(sizeof(R) % sizeof(float) == 0);
    float fa[sizeof(R) / sizeof(float)];
    float fb[sizeof(R) / sizeof(float)];
    static_assert(sizeof(fa) == sizeof(R));
    std::memcpy(fa, &a, sizeof(R));
    std::memcpy(fb, &b, sizeof(R));
    // The bits are compared as integers because == on floats would reject equal NaNs and accept 0
    // against -0. ASSERT leaves only this helper, so the grid goes on after a mismatch.
    for (std::size_t i = 0; i < std::size(fa); ++i)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(fa[i]), std::bit_cast<std::uint32_t>(fb[i]))
            << where << ", field " << i;
}

TEST(TransportModes, RoadGivesTheRoadLiteralsBitsOverAGrid) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Chosen for the edges too: 0 makes divisors vanish, 0.8 and 1.2 bring margins to zero or
    // below, and infinity and NaN must travel through both versions alike.
    const std::vector<float> mus{0.0f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.8f, 1.2f, -0.1f, inf, nan};
    const std::vector<float> masas{0.0f, 1.0f, 333.3f, 1000.0f, 24000.0f, -5.0f, inf};
    const std::vector<float> angulos{0.0f, -0.0f, 0.1f, 7.5f, 30.0f, 45.0f, 60.0f, 70.0f, 90.0f};
    const std::vector<float> fuerzas{0.0f, 250.0f, 400.0f, 2500.0f};
    const std::vector<float> medidas{0.0f, 0.5f, 1.0f, 2.4f, 3.0f};
    std::size_t cases = 0;
    for (float mu : mus)
        for (float m : masas)
            for (float a : angulos) {
                const std::string at = "mu " + std::to_string(mu) + " m " + std::to_string(m) +
                                       " a " + std::to_string(a);
                // The inputs leave out the mode, their last member, so its default value is what
                // gets compared with the road literals.
                expectSameBits(computeADR({mu, m, a}), roadADR({mu, m, a}), "ADR " + at);
                for (float f : fuerzas) {
                    expectSameBits(computeASED({mu, m, a, f}), roadASED({mu, m, a, f}),
                                   "ASED " + at);
                    for (float b : angulos) {
                        expectSameBits(computeAEB({mu, m, a, b, f}), roadAEB({mu, m, a, b, f}),
                                       "AEB " + at);
                        expectSameBits(computeAPR({mu, m, a, b, f}), roadAPR({mu, m, a, b, f}),
                                       "APR " + at);
                    }
                    for (float h : medidas)
                        for (float l : medidas) {
                            expectSameBits(computeASEVL({m, a, f, h, l}),
                                           roadASEVL({m, a, f, h, l}), "ASEVL " + at);
                            // The order is width, height, length. The zeros among them reach the
                            // divisions by zero and the 0/0 cases.
                            for (float w : medidas)
                                expectSameBits(computeAS({mu, m, a, f, 2500.0f, w, h, l}),
                                               roadAS({mu, m, a, f, 2500.0f, w, h, l}), "AS " + at);
                        }
                    ++cases;
                }
                // ADD takes no force, so it runs outside that loop.
                for (float b : angulos)
                    expectSameBits(computeADD({mu, m, a, b}), roadADD({mu, m, a, b}), "ADD " + at);
            }
    // Guards against a list emptied by mistake: 11 frictions, 7 masses, 9 angles and 4 forces make
    // 2772 passes.
    EXPECT_GT(cases, 2000u);
}

// Worked by hand from the textbook forms (not the code's arrangement), in double: mu 0.3,
// 1000 kg, alpha 60, beta 30, STF 400 daN, LC 2500 daN, 1 m wide, 3 m high, 1 m long.
struct Hand {
    // ased and asevl each serve two checks, the single-purpose formula and the matching field of
    // computeAS. lcCostado is an int compared exactly, unlike the doubles.
    Transporte modo;
    double ased, asedt, asevt1, asevt2, asevl, add, adrLongitudinal, adrTransversal, adrSinBloqueo,
        aeb, apr;
    int lcCostado;
};

// Rows repeat some values: MarA equals Carretera in asedt, asevt1, asevt2, adrLongitudinal, aeb
// and lcCostado. A mix-up of those two modes shows only in the other columns.
const Hand kHand[] = {
    {Transporte::Carretera, 2.9499, 1.03836, 0.778773, 0.398732, 2.47792, 449.198, 194.123, 405.894,
     547.074, 0.114208, 1.123, 304},
    {Transporte::Ferrocarril, 4.12986, 1.50563, 0.778773, 0.398732, 1.41595, 605.441, 241.771,
     547.074, 594.722, 0.142241, 1.5136, 378},
    {Transporte::MarA, 0.88497, 1.03836, 0.778773, 0.398732, 0.707976, 146.478, 194.123, 132.357,
     626.488, 0.114208, 0.366194, 304},
    {Transporte::MarB, 1.23896, 2.07673, 1.7133, 0.548256, 1.06196, 181.632, 335.303, 164.122,
     658.254, 0.197268, 0.454081, 524},
    {Transporte::MarC, 2.00593, 2.59591, 2.18057, 0.697781, 1.76994, 277.331, 405.894, 250.595,
     674.136, 0.238798, 0.693328, 634},
};

void near(float got, double want, const char* what, Transporte modo) {
    // The tolerance is relative: 449.198 allows about 0.009. It covers the rounding of the table
    // to about six digits and of the float arithmetic.
    EXPECT_NEAR(got, want, std::fabs(want) * 2e-5)
        << what << " in " << std::string(nombreTransporte(modo));
}

TEST(TransportModes, EachMethodTakesTheModesCoefficients) {
    for (const Hand& h : kHand) {
        const Transporte t = h.modo;
        near(computeASED({0.3f, 1000.0f, 60.0f, 400.0f, t}).resultado, h.ased, "ASED", t);
        const auto as = computeAS({0.3f, 1000.0f, 60.0f, 400.0f, 2500.0f, 1.0f, 3.0f, 1.0f, t});
        near(as.asedl_resultado, h.ased, "AS sliding lengthwise", t);
        near(as.asedt_resultado, h.asedt, "AS sliding sideways", t);
        near(as.asevt1_resultado, h.asevt1, "AS tipping sideways, STF", t);
        near(as.asevt2_resultado, h.asevt2, "AS tipping sideways, LC/2", t);
        near(as.asevl_resultado, h.asevl, "AS tipping lengthwise", t);
        near(computeASEVL({1000.0f, 60.0f, 400.0f, 3.0f, 1.0f, t}).resultado, h.asevl, "ASEVL", t);
        near(computeADD({0.3f, 1000.0f, 60.0f, 30.0f, t}).resultado, h.add, "ADD", t);
        const auto adr = computeADR({0.3f, 1000.0f, 60.0f, t});
        near(adr.r1, h.adrLongitudinal, "ADR blocked lengthwise", t);
        near(adr.r2, h.adrTransversal, "ADR blocked sideways", t);
        near(adr.r3, h.adrSinBloqueo, "ADR not blocked", t);
        // AEB is given the LC, 2500 daN, where APR just below takes the STF of 400.
        near(computeAEB({0.3f, 1000.0f, 60.0f, 30.0f, 2500.0f, t}).resultado, h.aeb, "AEB", t);
        near(computeAPR({0.3f, 1000.0f, 60.0f, 30.0f, 400.0f, t}).resultado, h.apr, "APR", t);

        // lcCostadoEN reads a whole calculator state, so the shared inputs are set by name and the
        // other fields keep their defaults.
        CalculatorState st;
        st.rozamiento = 0.3f;
        st.masa = 1000.0f;
        st.angulo = 60.0f;
        st.angulob = 30.0f;
        st.transporte = t;
        EXPECT_EQ(lcCostadoEN(st), h.lcCostado) << std::string(nombreTransporte(t));
    }
}

TEST(TransportModes, NamesGoBothWaysAndAnUnknownOneIsNoMode) {
    for (int i = 0; i < static_cast<int>(Transporte::Count); ++i) {
        const auto t = static_cast<Transporte>(i);
        // The round trip also fails if two modes share a name, since the lookup can return only
        // one of them.
        EXPECT_EQ(transportePorNombre(nombreTransporte(t)), t);
    }
    EXPECT_EQ(nombresTransporte(), "carretera|ferrocarril|mar-a|mar-b|mar-c");
    // Names match exactly: no partial name, no capitals and no trailing space.
    for (const char* bad : {"", "mar", "MAR-C", "carretera ", "tren"})
        EXPECT_FALSE(transportePorNombre(bad).has_value()) << bad;
}

} // namespace
} // namespace trinca
