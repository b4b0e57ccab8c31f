/*
 * Checks the ASEVL calculator, which counts the lashings that keep a load from tipping lengthwise.
 * Typed cases compare the label with the stored text, one test holds the result against the AS
 * screen's value for the same inputs, and a bare screen shows that the preference is left alone
 * when the label is missing. The count is stored under resultadoAS, the key the AS screen also
 * writes.
 */
#include "ComputeTest.h"
#include "calculators/methods/AS/AS.h"
#include "calculators/methods/ASEVL/ASEVL.h"

namespace trinca::test {
namespace {

struct AsevlCase {
    const char* name;
    std::vector<Typed> typed;
    const char* count;
};

TEST(ComputeASEVL, ScreenShowsAndStoresTheCount) {
    // A zero STF gives "imposible" only when the load tends to tip. With the default load the
    // numerator is negative, the count is clamped, and the label shows 0.
    const std::vector<AsevlCase> cases = {
        {"defaults: negative and clamped", {}, "0"},
        {"tall load", {{"Alto", "3"}}, "2"},
        {"zero length", {{"Largo", "0"}}, "imposible"},
        {"zero length, height and mass: NaN", {{"Largo", "0"}, {"Alto", "0"}, {"Masa", "0"}}, "0"},
        {"zero STF with a tall load", {{"Alto", "3"}, {"STF", "0"}}, "imposible"},
        {"zero STF with the default load", {{"STF", "0"}}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc(Calc::ASEVL);
        calc.type(c.typed);
        calc.compute();
        EXPECT_EQ(calc.labels(), std::vector<std::string>{countLabel(
                                     "Evitar vuelco longitudinal : ", c.count, " amarres")});
        EXPECT_EQ(calc.pref("resultadoAS"), storedCount(c.count));
    }
}

// The same inputs on the AS screen give the same count, though each computes in its own order.
TEST(ComputeASEVL, AgreesWithTheASLongitudinalCase) {
    Calculator asevl(Calc::ASEVL);
    asevl.type({{"Alto", "3"}});
    const std::string log = asevl.compute();
    // Matches only the leading digits; more may follow in the trace.
    EXPECT_NE(log.find("Resultado amarres = 1.8269"), std::string::npos) << log;
    EXPECT_NE(log.find("Resultado amarres redondeado = 2\n"), std::string::npos) << log;

    Calculator as(Calc::AS);
    as.type({{"Alto", "3"}});
    as.compute();
    EXPECT_NEAR(as.state<ASState>().asevl_resultado, 1.8269, 5e-5);
}

TEST(ComputeASEVL, AngleFallbackIsStored) {
    Calculator calc(Calc::ASEVL);
    // The height of 3 is needed: the default load has a negative count, shown as 0 at this angle
    // too, which would hide the effect of the fallback.
    calc.type({{"Angulo", "0"}, {"Alto", "3"}});
    calc.compute();
    EXPECT_EQ(calc.state().angulo, 0.1f);
    EXPECT_EQ(calc.app().text("InputAngulo"), "0");
    // The sine of 0.1 degrees puts the count near a thousand.
    EXPECT_EQ(calc.labels()[0], "Evitar vuelco longitudinal : 984 amarres");
}

TEST(ComputeASEVL, MissingLabelKeepsThePreviousText) {
    BareScreen bare(Calc::ASEVL, {});
    bare.app().prefs().setString("resultadoAS", "7");
    ASEVLState& st = bare.state<ASEVLState>(Calc::ASEVL);
    st.masa = 1000.0f;
    st.stf = 500.0f;
    st.alto = 3.0f;
    st.largo = 1.0f;
    bare.compute();
    // The angle was not set above, yet the fallback is stored even though the handler stops at the
    // label.
    EXPECT_EQ(st.angulo, 0.1f);
    EXPECT_EQ(bare.pref("resultadoAS"), "7");
    EXPECT_EQ(traceLabels(bare.log()).at(0), "Resultado amarres = ");
    EXPECT_EQ(traceLabels(bare.log()).at(1), "Resultado amarres redondeado = ");
}

} // namespace
} // namespace trinca::test
