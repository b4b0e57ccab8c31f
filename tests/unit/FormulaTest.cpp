/*
 * Checks seven load-lashing calculators against tables of inputs and expected result fields, as
 * pure calls from an input struct to a result struct. A table row names a case, gives its inputs
 * and lists the fields to check; runCases computes the result once and compares each listed field
 * by value, by rounded-up count, by printed text or by a mix of these. The tables concentrate on
 * the edges: zero angles, zero friction, zero tension, negative margins, infinities and NaN.
 * Further tests pin the order of the float operations to the last bit, the separate fallback of
 * two angles and the rounding of counts.
 */
#include "base/NumberText.h"
#include "calculators/methods/ADD/FormulaADD.h"
#include "calculators/methods/ADR/FormulaADR.h"
#include "calculators/methods/AEB/FormulaAEB.h"
#include "calculators/methods/APR/FormulaAPR.h"
#include "calculators/methods/AS/FormulaAS.h"
#include "calculators/methods/ASED/FormulaASED.h"
#include "calculators/methods/ASEVL/FormulaASEVL.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace trinca {
namespace {

// The count expected when a result is too large for an int32: positive infinity, and also a finite
// value such as 2.05e17.
constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
// As NaN never equals itself, this value only marks what is expected; expectValue looks for it
// with isnan and does not compare it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An expected value with the tolerance of the digits it is known to: dec(1.01496, 5) accepts
// anything that prints as 1.01496. A zero tolerance means the exact float; infinities and NaN
// must match in kind.
struct Approx {
    double value;
    double tolerance;
};

// The tolerance is absolute, half a unit of the last decimal given, so few decimals make a loose
// check: dec(1.4, 1) accepts about 1.35 to 1.45, while dec(1.01496, 5) leaves only 0.000005 on
// either side.
Approx dec(double value, int decimals) {
    return {value, 0.5 * std::pow(10.0, -decimals)};
}
// Pass a float literal such as 0.1f where the formula holds one: widening it to double loses
// nothing, and expectValue narrows it back to the same float.
Approx exact(double value) {
    return {value, 0.0};
}

// One check on one result field. The pointer to member lets a table name the field as data, so the
// same runner serves every result struct, but it also limits the checks to float fields. The three
// expectations are independent, and one left empty is not checked.
template <class R> struct Expect {
    float R::*field;
    const char* name;
    // Compared on the raw float, before any rounding for display, so it can catch a drift that
    // leaves the count unchanged.
    std::optional<Approx> value;
    std::optional<std::int32_t> count = std::nullopt; // what the label shows, rounded up
    const char* text = nullptr;                       // formatFloat, where the digits pin the bits
};

// The inputs are held by value, so a case cannot affect the next one.
template <class In, class R> struct Case {
    const char* name;
    In in;
    std::vector<Expect<R>> expects;
};

// The order of the branches matters. NaN comes first because an equality check on it would fail
// even when the result is right. Infinity comes before the tolerance check because inf minus inf
// is NaN, which lies within no tolerance.
void expectValue(float actual, Approx expected) {
    if (std::isnan(expected.value)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else if (std::isinf(expected.value) || expected.tolerance == 0.0) {
        // Equality tells plus from minus infinity, so a wrong sign fails. It does not tell 0 from
        // -0, so a result clamped to either zero passes.
        EXPECT_EQ(actual, static_cast<float>(expected.value));
    } else {
        EXPECT_NEAR(actual, expected.value, expected.tolerance);
    }
}

// Calls the formula once per case and applies the expectations to that one result. The checks are
// non-fatal: a wrong field is reported and the remaining fields and cases still run.
template <class In, class R>
void runCases(R (*compute)(const In&), const std::vector<Case<In, R>>& cases) {
    for (const auto& c : cases) {
        // The two traces add the case and the field to a failure message; without them each
        // failure would point at the same few lines of this helper.
        SCOPED_TRACE(c.name);
        const R result = compute(c.in);
        for (const auto& e : c.expects) {
            SCOPED_TRACE(e.name);
            const float actual = result.*e.field;
            if (e.value) {
                expectValue(actual, *e.value);
            }
            if (e.count) {
                // The count is taken from the computed float, not from the expected value, so a
                // result within tolerance but on the wrong side of a whole number still fails
                // here.
                EXPECT_EQ(roundUpCount(actual), *e.count);
            }
            if (e.text) {
                EXPECT_EQ(formatFloat(actual), e.text);
            }
        }
    }
}

// Expands to the first two members of an Expect, the pointer and the name. It relies on each test
// declaring its own alias R for the result struct, and a field that R lacks does not compile.
// Inside F, d means the result's member, not the local default inputs.
#define F(field) &R::field, #field

// The tension needed varies with the inverse of the sine of the angle: 1.01496 at 70 degrees times
// 0.93969 gives 0.95375 at 90, which takes the count from 2 down to 1.
TEST(FormulaASED, Cases) {
    using R = FormulaASEDResult;
    using In = FormulaASEDInputs;
    // The values go in by position: friction, mass, angle, STF. Reordering the fields of the input
    // struct would shift them without a compile error.
    const In d{0.45f, 1000.0f, 70.0f, 500.0f};
    // Changes a copy of the defaults, so a case states only what differs and d stays the same for
    // the cases after it.
    auto with = [&](auto change) {
        In in = d;
        change(in);
        return in;
    };
    runCases<In, R>(
        computeASED,
        {
            {"defaults", d, {{F(angulo), exact(70)}, {F(resultado), dec(1.01496, 5), 2}}},
            {"angle 90",
             with([](In& in) { in.angulo = 90.0f; }),
             {{F(resultado), dec(0.95375, 5), 1}}},
            {"angle 0 falls back to 0.1",
             with([](In& in) { in.angulo = 0.0f; }),
             {{F(angulo), exact(0.1f)}, {F(resultado), dec(546.46, 2), 547}}},
            {"friction 0.8 clamps to 0",
             with([](In& in) { in.rozamiento = 0.8f; }),
             {{F(resultado), exact(0), 0}}},
            {"friction 0",
             with([](In& in) { in.rozamiento = 0.0f; }),
             {{F(resultado), exact(kInf), kMaxCount}}},
            {"STF 0",
             with([](In& in) { in.stf = 0.0f; }),
             {{F(resultado), exact(kInf), kMaxCount}}},
            {"friction 0 and mass 0 stay NaN through the clamp",
             with([](In& in) {
                 // Zero mass makes the dividend 0 and zero friction makes the divisor 0, and 0 / 0
                 // is NaN. Friction 0 alone gives infinity, as the case above shows. NaN compares
                 // false with everything, so a test for "below 0" lets it through, and the count
                 // turns it into 0.
                 in.rozamiento = 0.0f;
                 in.masa = 0.0f;
             }),
             {{F(resultado), exact(kNaN), 0}}},
        });
}

// The result is built in layers: asev is the largest of the three tipping values and ased the
// larger of the two sliding values, neither going below 0, and as is the larger of both. With the
// defaults tipping is all negative, so asev is 0 and as takes the 1.01496 of ased, shown as 2.
TEST(FormulaAS, Cases) {
    using R = FormulaASResult;
    using In = FormulaASInputs;
    // By position: friction, mass, angle, STF, LC, width, height, length. LC feeds the second
    // transverse tipping case, which is why that one keeps its -0.1837 when STF is 0.
    const In d{0.45f, 1000.0f, 70.0f, 500.0f, 2500.0f, 1.0f, 1.0f, 1.0f};
    auto with = [&](auto change) {
        In in = d;
        change(in);
        return in;
    };
    runCases<In, R>(computeAS, {
                                   {"defaults",
                                    d,
                                    {{F(asevt1_resultado), dec(-0.5742, 4)},
                                     {F(asevt2_resultado), dec(-0.1837, 4)},
                                     {F(asevl_resultado), dec(-0.2610, 4)},
                                     {F(asev_resultado), exact(0), 0},
                                     {F(asedl_resultado), dec(1.01496, 5)},
                                     {F(asedt_resultado), dec(0.12759, 5)},
                                     {F(ased_resultado), dec(1.01496, 5), 2},
                                     {F(as_resultado), dec(1.01496, 5), 2}}},
                                   {"tall load: recommendation comes from longitudinal tipping",
                                    with([](In& in) {
                                        // Friction 0.6 weakens sliding to 0.4350 lengthwise and
                                        // clamps it to 0 crosswise, where 0.5 - 0.6 is negative.
                                        // Height 3 over length 1 lifts longitudinal tipping to
                                        // 1.8269, so the final count of 2 can come only from
                                        // tipping.
                                        in.rozamiento = 0.6f;
                                        in.alto = 3.0f;
                                    }),
                                    {{F(asevt1_resultado), dec(0.5742, 4)},
                                     {F(asevt2_resultado), dec(0.3675, 4)},
                                     {F(asevl_resultado), dec(1.8269, 4)},
                                     {F(asev_resultado), dec(1.8269, 4), 2},
                                     {F(asedl_resultado), dec(0.4350, 4), 1},
                                     {F(asedt_resultado), exact(0), 0},
                                     {F(as_resultado), dec(1.8269, 4), 2}}},
                                   {"all tipping negative, sliding decides",
                                    {0.2f, 2000.0f, 45.0f, 400.0f, 2000.0f, 2.0f, 2.0f, 3.0f},
                                    {{F(asev_resultado), exact(0), 0},
                                     {F(asedl_resultado), dec(13.0063, 4)},
                                     {F(asedt_resultado), dec(5.7228, 4)},
                                     {F(ased_resultado), dec(13.0063, 4), 14},
                                     {F(as_resultado), dec(13.0063, 4), 14}}},
                                   {"angle 0 falls back to 0.1",
                                    with([](In& in) { in.angulo = 0.0f; }),
                                    {{F(angulo), exact(0.1f)},
                                     {F(asedl_resultado), dec(546.459, 3)},
                                     {F(ased_resultado), dec(546.459, 3), 547},
                                     {F(as_resultado), dec(546.459, 3), 547}}},
                                   {"friction 0",
                                    with([](In& in) { in.rozamiento = 0.0f; }),
                                    {{F(asedl_resultado), exact(kInf)},
                                     {F(asedt_resultado), exact(kInf)},
                                     {F(ased_resultado), exact(kInf), kMaxCount},
                                     {F(as_resultado), exact(kInf), kMaxCount}}},
                                   {"STF 0: -inf tipping loses to LC/2 case, then the clamp",
                                    with([](In& in) { in.stf = 0.0f; }),
                                    {{F(asevt1_resultado), exact(-kInf)},
                                     {F(asevt2_resultado), dec(-0.1837, 4)},
                                     {F(asevl_resultado), exact(-kInf)},
                                     {F(asev_resultado), exact(0), 0},
                                     {F(asedl_resultado), exact(kInf)},
                                     {F(asedt_resultado), exact(kInf)},
                                     {F(ased_resultado), exact(kInf), kMaxCount}}},
                                   {"width 0",
                                    with([](In& in) { in.ancho = 0.0f; }),
                                    {{F(asevt1_resultado), exact(kInf)},
                                     {F(asevt2_resultado), exact(kInf)},
                                     {F(asev_resultado), exact(kInf), kMaxCount},
                                     {F(as_resultado), exact(kInf), kMaxCount}}},
                                   {"mass 0 and friction 0: NaN survives clamps and maxima",
                                    with([](In& in) {
                                        // Only the sliding cases divide by friction, so they alone
                                        // become 0 / 0. Tipping stays at 0, and the final maximum
                                        // must pass on the NaN and not that 0; a maximum that
                                        // drops NaN would fail here.
                                        in.masa = 0.0f;
                                        in.rozamiento = 0.0f;
                                    }),
                                    {{F(asedl_resultado), exact(kNaN)},
                                     {F(asedt_resultado), exact(kNaN)},
                                     {F(ased_resultado), exact(kNaN), 0},
                                     {F(asev_resultado), exact(0), 0},
                                     {F(as_resultado), exact(kNaN), 0}}},
                                   {"friction 0.9 clamps both sliding cases",
                                    with([](In& in) { in.rozamiento = 0.9f; }),
                                    {{F(d1), dec(-0.1, 6)},
                                     {F(asedl_resultado), exact(0), 0},
                                     {F(asedt_resultado), exact(0), 0}}},
                               });
}

// Covers longitudinal tipping on its own, without friction or width among the inputs. Height equal
// to length gives a negative h and a result of 0; height 3 over length 1 gives 1.4 and 1.8269, the
// value that FormulaAS reaches for the same load.
TEST(FormulaASEVL, Cases) {
    using R = FormulaASEVLResult;
    using In = FormulaASEVLInputs;
    // By position: mass, angle, STF, height, length.
    const In d{1000.0f, 70.0f, 500.0f, 1.0f, 1.0f};
    auto with = [&](auto change) {
        In in = d;
        change(in);
        return in;
    };
    runCases<In, R>(computeASEVL,
                    {
                        {"defaults clamp to 0",
                         d,
                         {{F(d), dec(9396.926, 3), std::nullopt, "9396.926"},
                          {F(h), dec(-0.2, 1)},
                          {F(resultado), exact(0), 0}}},
                        {"height 3",
                         with([](In& in) { in.alto = 3.0f; }),
                         {{F(h), dec(1.4, 1)}, {F(resultado), dec(1.8269, 4), 2}}},
                        {"length 0",
                         with([](In& in) { in.largo = 0.0f; }),
                         {{F(h), exact(kInf)}, {F(resultado), exact(kInf), kMaxCount}}},
                        {"length, height and mass 0 stay NaN through the clamp",
                         with([](In& in) {
                             // Height over length is 0 / 0 here, so h is already NaN before the
                             // mass comes in. Length 0 under a positive height gives infinity
                             // instead, as in the case above.
                             in.largo = 0.0f;
                             in.alto = 0.0f;
                             in.masa = 0.0f;
                         }),
                         {{F(h), exact(kNaN)}, {F(resultado), exact(kNaN), 0}}},
                        {"angle 0 falls back to 0.1",
                         with([](In& in) { in.angulo = 0.0f; }),
                         {{F(angulo), exact(0.1f)}, {F(seno), dec(0.00174533, 8)}}},
                    });
}

// Compares counts and not floats, because the two formulas multiply and divide in a different
// order and may differ in the last bit; FormulaOrder below pins such a pair.
TEST(FormulaASEVL, GivesTheSameCountAsTheASLongitudinalTippingCase) {
    const FormulaASEVLResult alone = computeASEVL({1000.0f, 70.0f, 500.0f, 3.0f, 1.0f});
    const FormulaASResult as =
        computeAS({0.45f, 1000.0f, 70.0f, 500.0f, 2500.0f, 1.0f, 3.0f, 1.0f});
    EXPECT_EQ(roundUpCount(alone.resultado), roundUpCount(as.asevl_resultado));
}

// With the defaults, 4537.125 / 0.86825 / 10 gives 522.561. Only the recommendation has a floor:
// 1827.919 becomes 2000 while 2924.671 passes unrounded. The result itself is not clamped, so
// friction above about 1.07 makes it negative.
TEST(FormulaADD, Cases) {
    using R = FormulaADDResult;
    using In = FormulaADDInputs;
    const In d{0.45f, 1000.0f, 70.0f, 70.0f};
    auto with = [&](auto change) {
        In in = d;
        change(in);
        return in;
    };
    // In the 90/90 case the float cosine of 90 degrees is about -4.37e-8, not 0. The divisor holds
    // a product of two cosines, so the signs cancel and about 3.8e-15 is left: the result is huge
    // but finite and positive, and its count saturates.
    runCases<In, R>(
        computeADD,
        {
            {"defaults: recommendation raised to 2000",
             d,
             {{F(bloque1), dec(4537.125, 3)},
              {F(bloque3), dec(0.86825, 5)},
              {F(resultado), dec(522.561, 3), 523},
              {F(resultado_recomendado), exact(2000), std::nullopt, "2000"}}},
            {"above 2000 the recommendation keeps the decimals",
             {0.3f, 8000.0f, 45.0f, 30.0f},
             {{F(resultado), dec(2924.671, 3), 2925, "2924.671"},
              {F(resultado_recomendado), dec(2924.671, 3), std::nullopt, "2924.671"}}},
            {"below 2000",
             {0.3f, 5000.0f, 45.0f, 30.0f},
             {{F(resultado), dec(1827.919, 3), 1828}, {F(resultado_recomendado), exact(2000)}}},
            {"both angles 0 fall back to 0.1",
             with([](In& in) {
                 // With both angles at 0.1 the cosines are almost 1, so the divisor rises to about
                 // 2 and the result falls from 522.561 to 226.723.
                 in.angulo = 0.0f;
                 in.angulob = 0.0f;
             }),
             {{F(angulo), exact(0.1f)},
              {F(angulob), exact(0.1f)},
              {F(resultado), dec(226.723, 3), 227}}},
            {"friction 1.2: negative LC rounds up toward zero",
             with([](In& in) { in.rozamiento = 1.2f; }),
             {{F(bloque1), dec(-981.0, 1)},
              {F(resultado), dec(-50.950, 3), -50},
              {F(resultado_recomendado), exact(2000)}}},
            {"friction 0 at 90/90: float cosine leaves a tiny divisor",
             {0.0f, 1000.0f, 90.0f, 90.0f},
             {{F(bloque3), Approx{3.8e-15, 0.05e-15}},
              {F(resultado), Approx{2.05e17, 0.005e17}, kMaxCount},
              {F(resultado_recomendado), Approx{2.05e17, 0.005e17}}}},
            {"a NaN LC is not raised to 2000",
             with([](In& in) { in.masa = std::numeric_limits<float>::quiet_NaN(); }),
             {{F(resultado), exact(kNaN), 0}, {F(resultado_recomendado), exact(kNaN)}}},
        });
}

// Three results share one divisor and differ in their margin. At friction 0.8 the friction term is
// 0.6: the 0.5 case goes negative and clamps to 0, while the other two keep margins of 0.2 and
// 0.4, hence 108.298 and its double, 216.596.
TEST(FormulaADR, Cases) {
    using R = FormulaADRResult;
    using In = FormulaADRInputs;
    const In d{0.45f, 1000.0f, 70.0f};
    // At angle 90 with friction 0 the divisor rests on a single cosine, about -4.37e-8, so its
    // sign survives. All three quotients turn negative and clamp to 0, where an exact cosine of 0
    // would have led to infinity.
    runCases<In, R>(
        computeADR,
        {
            {"defaults",
             d,
             {{F(d), dec(1.31833, 5)},
              {F(r1), dec(120.920, 3), 121},
              {F(r2), dec(344.156, 3), 345},
              {F(r3), dec(492.981, 3), 493}}},
            {"5000 kg, friction 0.3, angle 30",
             {0.3f, 5000.0f, 30.0f},
             {{F(d), dec(1.95705, 5)},
              {F(r1), dec(689.239, 3), 690},
              {F(r2), dec(1441.135, 3), 1442},
              {F(r3), dec(1942.400, 3), 1943}}},
            {"friction 0.8 clamps only the 0.5 case",
             {0.8f, 1000.0f, 70.0f},
             {{F(r1), exact(0), 0}, {F(r2), dec(108.298, 3), 109}, {F(r3), dec(216.596, 3), 217}}},
            {"angle 90, friction 0: negative tiny divisor clamps all three",
             {0.0f, 1000.0f, 90.0f},
             {{F(coseno), Approx{-4.37e-8, 0.005e-8}},
              {F(r1), exact(0), 0},
              {F(r2), exact(0), 0},
              {F(r3), exact(0), 0}}},
            {"angle 0 falls back to 0.1", {0.45f, 1000.0f, 0.0f}, {{F(angulo), exact(0.1f)}}},
        });
}

// The result is bloque1 * bloque2 / bloque3: 9810 * 0.1625 / 44215.42 gives 0.036054, shown as 1.
// There is no clamp at 0, so a negative margin yields a negative count.
TEST(FormulaAEB, Cases) {
    using R = FormulaAEBResult;
    using In = FormulaAEBInputs;
    // The last value goes into the field stf, though the case names call it LC.
    const In d{0.45f, 1000.0f, 70.0f, 25.0f, 5000.0f};
    auto with = [&](auto change) {
        In in = d;
        change(in);
        return in;
    };
    runCases<In, R>(
        computeAEB,
        {
            {"defaults",
             d,
             {{F(bloque1), exact(9810)},
              {F(bloque2), dec(0.1625, 4)},
              {F(bloque3), dec(44215.42, 2), std::nullopt, "44215.42"},
              {F(resultado), dec(0.036054, 6), 1}}},
            {"20000 kg",
             {0.3f, 20000.0f, 60.0f, 30.0f, 2500.0f},
             {{F(resultado), dec(2.2842, 4), 3}}},
            {"friction 0.8, LC 50: negative count rounds toward zero",
             with([](In& in) {
                 // The margin is 0.5 - 0.75 * 0.8 = -0.1. Cutting the tension from 5000 to 50
                 // scales the quotient by 100, from -0.01735 to -1.7348, far enough below -1 to
                 // show that rounding up moves toward zero: -1, not -2.
                 in.rozamiento = 0.8f;
                 in.stf = 50.0f;
             }),
             {{F(bloque2), dec(-0.1, 1)}, {F(resultado), dec(-1.7348, 4), -1}}},
            {"friction 0.8: between -1 and 0 rounds up to 0",
             with([](In& in) { in.rozamiento = 0.8f; }),
             {{F(resultado), dec(-0.01735, 5), 0}}},
            {"friction 2/3 makes block 2 exactly 0",
             with([](In& in) { in.rozamiento = 2.0f / 3.0f; }),
             {{F(bloque2), exact(0)}, {F(resultado), exact(0), 0}}},
            {"both angles 0 fall back to 0.1",
             with([](In& in) {
                 // The divisor shrinks with the sine of the angle, so at 0.1 degrees the result
                 // grows from 0.036054 to 7.8149 and the count from 1 to 8.
                 in.angulo = 0.0f;
                 in.angulob = 0.0f;
             }),
             {{F(angulo), exact(0.1f)},
              {F(angulob), exact(0.1f)},
              {F(resultado), dec(7.8149, 4), 8}}},
            {"LC 0", with([](In& in) { in.stf = 0.0f; }), {{F(resultado), exact(kInf), kMaxCount}}},
            {"LC 0 and mass 0",
             with([](In& in) {
                 // Zero mass makes the dividend 0 and LC 0 the divisor, so the infinity of the
                 // case above becomes NaN and the count 0.
                 in.stf = 0.0f;
                 in.masa = 0.0f;
             }),
             {{F(resultado), exact(kNaN), 0}}},
        });
}

// The result is bloque1 / bloque2, 4537.125 / 31356.09 = 0.14470 with the defaults. Like AEB it is
// not clamped, so the sign of either block reaches the count.
TEST(FormulaAPR, Cases) {
    using R = FormulaAPRResult;
    using In = FormulaAPRInputs;
    const In d{0.45f, 1000.0f, 70.0f, 25.0f, 2500.0f};
    auto with = [&](auto change) {
        In in = d;
        change(in);
        return in;
    };
    runCases<In, R>(
        computeAPR,
        {
            {"defaults",
             d,
             {{F(bloque1), dec(4537.125, 3)},
              {F(bloque2), dec(31356.09, 2), std::nullopt, "31356.09"},
              {F(resultado), dec(0.14470, 5), 1}}},
            {"8000 kg",
             {0.2f, 8000.0f, 40.0f, 30.0f, 2000.0f},
             {{F(resultado), dec(1.6784, 4), 2}}},
            {"friction 1.5, LC 10: negative count rounds toward zero",
             with([](In& in) {
                 // The margin is 0.8 - 0.75 * 1.5 = -0.325, and times 9810 that is -3188.25.
                 // Divided by 273.43 it gives -11.660, which rounds up to -11.
                 in.rozamiento = 1.5f;
                 in.stf = 10.0f;
             }),
             {{F(bloque1), dec(-3188.25, 2), std::nullopt, "-3188.25"},
              {F(bloque2), dec(273.43, 2)},
              {F(resultado), dec(-11.660, 3), -11}}},
            {"both angles 0 fall back to 0.1",
             with([](In& in) {
                 // Unlike in AEB, small angles enlarge the divisor here, from 31356.09 to
                 // 50029.30, so the result drops to 0.09069.
                 in.angulo = 0.0f;
                 in.angulob = 0.0f;
             }),
             {{F(angulo), exact(0.1f)},
              {F(angulob), exact(0.1f)},
              {F(bloque2), dec(50029.30, 2)},
              {F(resultado), dec(0.09069, 5), 1}}},
            // Only single-precision arithmetic throughout gives this count.
            {"angle 90, friction 0: float cosine makes block 2 negative",
             with([](In& in) {
                 // Friction 0 leaves only the cosine term in block 2, and the float cosine of 90
                 // degrees is slightly negative. A cosine taken in double would be tiny and
                 // positive and turn the result into a huge positive number.
                 in.angulo = 90.0f;
                 in.rozamiento = 0.0f;
             }),
             {{F(bloque2), dec(-0.00198, 5)},
              {F(resultado), exact(-3962038.5), -3962038, "-3962038.5"}}},
            {"LC 0", with([](In& in) { in.stf = 0.0f; }), {{F(resultado), exact(kInf), kMaxCount}}},
            {"LC 0 and mass 0",
             with([](In& in) {
                 in.stf = 0.0f;
                 in.masa = 0.0f;
             }),
             {{F(resultado), exact(kNaN), 0}}},
        });
}

#undef F

// Digits worked out independently by rounding every step of the written order to float. Each row
// is an input where a plausible regrouping (g applied before the mass, a quotient taken before a
// product) moves the result by one unit in the last place, so only the exact order passes.
TEST(FormulaOrder, FixesTheLastBit) {
    struct Row {
        const char* name;
        float value;
        const char* text;
    };
    // The same load for both formulas: mass 500, angle 45, STF 500, height 1.5 and length 0.5. The
    // results, 1.2139257 and 1.2139256, are neighbouring floats, so bringing the two formulas to a
    // common order of operations would break one of the rows.
    const FormulaASEVLInputs alto{500.0f, 45.0f, 500.0f, 1.5f, 0.5f};
    const FormulaASInputs altoAS{0.45f, 500.0f, 45.0f, 500.0f, 2500.0f, 1.0f, 1.5f, 0.5f};
    const Row rows[] = {
        {"ASED: (0.8 - mu) * (m * g)", computeASED({0.2f, 1000.0f, 70.0f, 500.0f}).resultado,
         "3.914844"},
        {"AS: (0.5 - mu) * (m * g)",
         computeAS({0.2f, 1000.0f, 70.0f, 500.0f, 2500.0f, 1.0f, 3.0f, 1.0f}).asedt_resultado,
         "1.7225314"},
        {"ASEVL: weight over tension first", computeASEVL(alto).resultado, "1.2139257"},
        {"AS longitudinal tipping: product first, same inputs as ASEVL",
         computeAS(altoAS).asevl_resultado, "1.2139256"},
        {"ADD: mass before g", computeADD({0.2f, 1000.0f, 70.0f, 70.0f}).resultado, "1236.0833"},
        {"ADR: mass before g, 0.5", computeADR({0.2f, 1000.0f, 70.0f}).r1, "355.45392"},
        {"ADR: mass before g, 0.8", computeADR({0.2f, 1000.0f, 70.0f}).r2, "660.12866"},
        {"AEB: (B1 * B2) / B3", computeAEB({0.2f, 1000.0f, 70.0f, 25.0f, 5000.0f}).resultado,
         "0.096975625"},
        {"APR: g before the margin", computeAPR({0.2f, 1000.0f, 70.0f, 25.0f, 2500.0f}).resultado,
         "0.28281587"},
    };
    for (const Row& r : rows) {
        // Compares the printed digits, as no tolerance could separate results one float step
        // apart; a mismatch also shows which neighbour came out.
        EXPECT_EQ(formatFloat(r.value), r.text) << r.name;
    }
}

// Each angle falls back on its own: a zero beta must not drag a set alpha along, or vice versa.
TEST(FormulaTwoAngles, FallBackIndependently) {
    // The first two are the angles put in, the last two those the formula must report as used, in
    // the same order.
    struct Angles {
        float alfa, beta, alfaUsado, betaUsado;
    };
    // Each row sets one angle to 0 and leaves the other valid, so a shared fallback would show up
    // as 0.1 in place of 25 or 70.
    for (const Angles a : {Angles{0.0f, 25.0f, 0.1f, 25.0f}, Angles{70.0f, 0.0f, 70.0f, 0.1f}}) {
        SCOPED_TRACE(testing::Message() << a.alfa << " / " << a.beta);
        const auto add = computeADD({0.45f, 1000.0f, a.alfa, a.beta});
        const auto aeb = computeAEB({0.45f, 1000.0f, a.alfa, a.beta, 5000.0f});
        const auto apr = computeAPR({0.45f, 1000.0f, a.alfa, a.beta, 2500.0f});
        EXPECT_EQ(add.angulo, a.alfaUsado);
        EXPECT_EQ(add.angulob, a.betaUsado);
        EXPECT_EQ(aeb.angulo, a.alfaUsado);
        EXPECT_EQ(aeb.angulob, a.betaUsado);
        EXPECT_EQ(apr.angulo, a.alfaUsado);
        EXPECT_EQ(apr.angulob, a.betaUsado);
    }
}

// The counts the calculators show: a whole value stays, the next float above it goes up.
TEST(FormulaCount, WholeValueStaysAndAnyExcessRoundsUp) {
    // A value and the count expected for it, listed in pairs below: a whole number, then the float
    // just above it.
    struct Row {
        float value;
        std::int32_t count;
    };
    // The step between floats grows with the value, from about 0.0000001 at 1 to 0.00006 at 600,
    // so the excess is written differently at each size. Rounding that forgave a small excess
    // would fail: 121.00001 must count as 122.
    for (const Row r : {Row{1.0f, 1}, Row{1.0000001f, 2}, Row{2.0f, 2}, Row{2.0000002f, 3},
                        Row{3.0f, 3}, Row{3.0000002f, 4}, Row{121.0f, 121}, Row{121.00001f, 122},
                        Row{600.0f, 600}, Row{600.00006f, 601}}) {
        EXPECT_EQ(roundUpCount(r.value), r.count) << formatFloat(r.value);
    }
}

} // namespace
} // namespace trinca
