#include "ComputeTest.h"
#include "calculators/methods/APR/APR.h"

#include <cmath>

namespace trinca::test {
namespace {

struct PairsCase {
    const char* name;
    std::vector<Typed> typed;
    const char* pares; // what the stored text holds
    double resultado;
    double tolerance;
    const char* shown = nullptr; // what the label shows, where it is not the stored text
};

TEST(ComputeAPR, ScreenShowsAndStoresThePairs) {
    // The LC of one strap is typed into the STF field on this screen.
    const std::vector<PairsCase> cases = {
        {"defaults", {}, "1", 0.14470, 5e-6},
        {"worked example",
         {{"Masa", "8000"},
          {"Rozamiento", "0.2"},
          {"Angulo", "40"},
          {"Angulob", "30"},
          {"STF", "2000"}},
         "2",
         1.6784,
         5e-5},
        // Friction alone holds the load: a negative count is shown as 0, and stored as 0.
        {"negative count shows 0", {{"Rozamiento", "1.5"}, {"STF", "10"}}, "0", -11.660, 5e-4},
        {"angles 0 fall back to 0.1", {{"Angulo", "0"}, {"Angulob", "0"}}, "1", 0.09069, 5e-6},
        {"vertical strap: the float cosine is negative",
         {{"Angulo", "90"}, {"Rozamiento", "0"}},
         "0",
         -3962038.5,
         0.5,
         "imposible"},
        {"zero LC", {{"STF", "0"}}, "2147483647", kInf, 0.0, "imposible"},
        {"zero LC and mass: NaN", {{"STF", "0"}, {"Masa", "0"}}, "0", kNaN, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc(Calc::APR);
        calc.type(c.typed);
        calc.compute();
        EXPECT_EQ(calc.labels(),
                  std::vector<std::string>{countLabel(
                      "PARES DE CINTAS NECESARIAS: ", c.shown ? c.shown : c.pares, " PARES.")});
        EXPECT_EQ(calc.pref("resultadoAPR"), c.pares);
        expectNear(calc.state<APRState>().resultado, c.resultado, c.tolerance, "resultado");
    }
}

// At 90 degrees the count hangs on the sign of a cosine that is zero in exact arithmetic: the
// single-precision radian value lies just past pi/2, so the divisor and the count are negative,
// where double arithmetic would give a positive count.
TEST(ComputeAPR, VerticalStrapDependsOnSinglePrecision) {
    Calculator calc(Calc::APR);
    calc.type({{"Angulo", "90"}, {"Rozamiento", "0"}});
    const std::string log = calc.compute();
    EXPECT_NE(log.find("Resultado amarres redondeado = -3962038\n"), std::string::npos) << log;

    // The same steps in double: 90 x 0.017453292 stays below pi/2 there.
    const double radianes = 90.0 * 0.017453292;
    const double f = (2500.0 * 2.0) * 10.0;
    const double bloque2 = std::cos(25.0 * 0.017453292) * (std::cos(radianes) * f);
    const double enDoble = (1000.0 * 9.81 * 0.8) / bloque2;
    EXPECT_GT(enDoble, 0.0);
    EXPECT_LT(calc.state<APRState>().resultado, 0.0f);
    EXPECT_EQ(calc.state().angulo, 90.0f);
}

TEST(ComputeAPR, BothAngleFallbacksAreStored) {
    Calculator calc(Calc::APR);
    calc.type({{"Angulo", "0"}, {"Angulob", "0"}});
    calc.compute();
    EXPECT_EQ(calc.state().angulo, 0.1f);
    EXPECT_EQ(calc.state().angulob, 0.1f);
    EXPECT_EQ(calc.app().text("InputAngulo"), "0");
    EXPECT_EQ(calc.app().text("InputAngulob"), "0");
}

TEST(ComputeAPR, TraceLinesInOrder) {
    Calculator calc(Calc::APR);
    const std::string log = calc.compute();
    EXPECT_EQ(traceLabels(log),
              (std::vector<std::string>{
                  "Resultado bloque1 = ", "Resultado bloque2 = ", "Resultado amarres = ",
                  "Resultado amarres redondeado = ", "seleccionSuperficie = ", "seleccionSuelo = ",
                  "rozamiento = ", "masa = ", "angulo = ", "angulob = ", "lc = "}))
        << log;
}

TEST(ComputeAPR, MissingLabelStopsBeforeTheSelectionTrace) {
    BareScreen bare(Calc::APR, {});
    bare.app().prefs().setString("resultadoAPR", "7");
    APRState& st = bare.state<APRState>(Calc::APR);
    st.rozamiento = 0.45f;
    st.masa = 1000.0f;
    st.angulo = 70.0f;
    st.angulob = 25.0f;
    st.stf = 2500.0f;
    bare.compute();
    EXPECT_NEAR(st.resultado, 0.14470, 5e-6);
    EXPECT_EQ(bare.pref("resultadoAPR"), "7");
    const std::string log = bare.log();
    EXPECT_NE(log.find("Resultado amarres redondeado = 1\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("seleccionSuperficie = "), std::string::npos) << log;
}

} // namespace
} // namespace trinca::test
