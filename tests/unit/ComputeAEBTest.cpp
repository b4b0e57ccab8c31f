/*
 * Checks the AEB calculator, which turns a load, its friction, two angles and a lashing capacity
 * into a number of lashing pairs. Each run is observed in up to four places: the raw float in the
 * state, the trace, the label and the stored preference. These can differ on purpose, because
 * negative, infinite and NaN results are adjusted for the label and the stored text but stay as
 * computed in the state.
 */
#include "ComputeTest.h"
#include "calculators/methods/AEB/AEB.h"

namespace trinca::test {
namespace {

struct PairsCase {
    const char* name;
    std::vector<Typed> typed;
    const char* pares; // what the stored text holds
    double resultado;
    // Half a unit of the last decimal given in resultado, so 2.2842 goes with 5e-5. Zero asks for
    // the exact float, and is also used with infinities and NaN, where it plays no part.
    double tolerance;
    const char* shown = nullptr; // what the label shows, where it is not the stored text
};

TEST(ComputeAEB, ScreenShowsAndStoresThePairs) {
    // The LC of one lashing is typed into the STF field on this screen.
    const std::vector<PairsCase> cases = {
        {"defaults", {}, "1", 0.036054, 5e-7},
        {"worked example",
         {{"Masa", "20000"},
          {"Rozamiento", "0.3"},
          {"Angulo", "60"},
          {"AnguloB", "30"},
          {"STF", "2500"}},
         "3",
         2.2842,
         5e-5},
        // Friction alone holds the load: a negative count is shown as 0, and stored as 0.
        {"negative count shows 0", {{"Rozamiento", "0.8"}, {"STF", "50"}}, "0", -1.7348, 5e-5},
        {"between -1 and 0", {{"Rozamiento", "0.8"}}, "0", -0.01735, 5e-6},
        {"friction 2/3: block 2 exactly 0", {{"Rozamiento", "0.6666667"}}, "0", 0.0, 0.0},
        {"angles 0 fall back to 0.1", {{"Angulo", "0"}, {"AnguloB", "0"}}, "8", 7.8149, 5e-5},
        {"zero LC", {{"STF", "0"}}, "2147483647", kInf, 0.0, "imposible"},
        {"zero LC and mass: NaN", {{"STF", "0"}, {"Masa", "0"}}, "0", kNaN, 0.0},
        {"zero LC, friction above 2/3: -inf",
         {{"STF", "0"}, {"Rozamiento", "0.8"}},
         "0",
         -kInf,
         0.0,
         "imposible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc(Calc::AEB);
        calc.type(c.typed);
        calc.compute();
        EXPECT_EQ(calc.labels(),
                  std::vector<std::string>{countLabel(
                      "PARES DE AMARRES NECESARIOS: ", c.shown ? c.shown : c.pares, " PARES")});
        EXPECT_EQ(calc.pref("resultadoAEB"), c.pares);
        expectNear(calc.state<AEBState>().resultado, c.resultado, c.tolerance, "resultado");
    }
}

TEST(ComputeAEB, BothAngleFallbacksAreStored) {
    Calculator calc(Calc::AEB);
    // The quantity is appended to "Input" as it stands, so the capital B matters: this screen has
    // InputAnguloB, while the APR screen has InputAngulob.
    calc.type({{"Angulo", "0"}, {"AnguloB", "0"}});
    calc.compute();
    EXPECT_EQ(calc.state().angulo, 0.1f);
    EXPECT_EQ(calc.state().angulob, 0.1f);
    EXPECT_EQ(calc.app().text("InputAngulo"), "0");
    EXPECT_EQ(calc.app().text("InputAnguloB"), "0");
}

TEST(ComputeAEB, TraceLinesInOrder) {
    Calculator calc(Calc::AEB);
    // These inputs give -1.7348, which rounds up to -1, so the trace can be told apart from the
    // mended 0.
    calc.type({{"Rozamiento", "0.8"}, {"STF", "50"}});
    const std::string log = calc.compute();
    EXPECT_EQ(traceLabels(log),
              (std::vector<std::string>{
                  "seleccionSuperficie = ", "seleccionSuelo = ", "rozamiento = ", "masa = ",
                  "angulo = ", "angulob = ", "lc = ", "bloque1 (masa * 9.81f) = ",
                  "bloque2 (0.5f - 0.75f * rozamiento) = ",
                  "bloque3 (lc * 10 * suma de senos y cosenos) = ", "", "", "", "",
                  "Resultado amarres = ", "Resultado amarres redondeado = "}))
        << log;
    // The trace keeps the count as computed; only the label and the stored text are mended.
    EXPECT_NE(log.find("Resultado amarres redondeado = -1\n"), std::string::npos) << log;
    // traceLabels reduces a value-only line to an empty string, so the typed LC of 50 has to be
    // looked up in the raw log.
    EXPECT_NE(log.find("\n50\n"), std::string::npos) << log;
}

TEST(ComputeAEB, MissingLabelStopsAfterTheTrace) {
    BareScreen bare(Calc::AEB, {});
    // A value the handler would not compute here (the count is 1), so an overwrite cannot go
    // unnoticed.
    bare.app().prefs().setString("resultadoAEB", "7");
    AEBState& st = bare.state<AEBState>(Calc::AEB);
    st.rozamiento = 0.45f;
    st.masa = 1000.0f;
    st.angulo = 70.0f;
    st.angulob = 25.0f;
    st.stf = 5000.0f;
    bare.compute();
    EXPECT_NEAR(st.resultado, 0.036054, 5e-7);
    EXPECT_EQ(bare.pref("resultadoAEB"), "7");
    EXPECT_NE(bare.log().find("Resultado amarres redondeado = 1\n"), std::string::npos);
}

} // namespace
} // namespace trinca::test
