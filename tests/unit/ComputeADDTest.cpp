/*
 * Checks the ADD calculation from typed fields to label, saved recommendation and trace.
 * Calculator fills a complete screen and computes, while BareScreen runs the same calculation
 * without the label, on a state set by hand. Three figures must be kept apart: resultado is the
 * raw capacity, the label shows it rounded up and not below 0, and resultado_recomendado is at
 * least 2000.
 */
#include "ComputeTest.h"
#include "calculators/methods/ADD/ADD.h"

namespace trinca::test {
namespace {

// An empty typed list computes with the defaults. A null recomendado means that the saved text is
// compared with the formatted state value.
struct AddCase {
    const char* name;
    std::vector<Typed> typed;
    const char* label;       // the capacity the label shows
    const char* recomendado; // the stored text
    double resultado;
    double tolerance;
};

// In the last row both angles are 90° and there is no friction. The float cosines are not exactly
// 0, so the division gives a finite 2.05e17 and the label has to recognise it as impossible.
TEST(ComputeADD, ScreenShowsTheCapacityAndStoresTheRecommendation) {
    const std::vector<AddCase> cases = {
        {"defaults: raised to 2000", {}, "523", "2000", 522.561, 5e-4},
        {"above the floor keeps its decimals",
         {{"Masa", "8000"}, {"Rozamiento", "0.3"}, {"Angulo", "45"}, {"AnguloB", "30"}},
         "2925",
         "2924.671",
         2924.671,
         5e-4},
        {"below the floor",
         {{"Masa", "5000"}, {"Rozamiento", "0.3"}, {"Angulo", "45"}, {"AnguloB", "30"}},
         "1828",
         "2000",
         1827.919,
         5e-4},
        {"angles 0 fall back to 0.1",
         {{"Angulo", "0"}, {"AnguloB", "0"}},
         "227",
         "2000",
         226.723,
         5e-4},
        // Friction alone holds the load: the computed capacity is negative, and the user reads 0.
        {"negative capacity shows 0", {{"Rozamiento", "1.2"}}, "0", "2000", -50.950, 5e-4},
        {"near-zero divisor is impossible",
         {{"Rozamiento", "0"}, {"Angulo", "90"}, {"AnguloB", "90"}},
         "imposible",
         nullptr,
         2.05e17,
         0.01e17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc(Calc::ADD);
        calc.type(c.typed);
        calc.compute();
        const std::string label =
            c.label == std::string("imposible")
                ? "PRECISARÁ 4 TRINCAS DE UNA LC: imposible"
                : std::string("PRECISARÁ 4 TRINCAS DE UNA LC DE ") + c.label + " (daN)*";
        EXPECT_EQ(calc.labels(), std::vector<std::string>{label});
        const ADDState& st = calc.state<ADDState>();
        expectNear(st.resultado, c.resultado, c.tolerance, "resultado");
        EXPECT_EQ(calc.pref("resultadoADD"),
                  c.recomendado ? c.recomendado : formatFloat(st.resultado_recomendado));
        // The floor applies to the recommendation alone: 1827.919 is saved as 2000 while resultado
        // and the label keep the computed figure.
        if (c.resultado <= 2000.0)
            EXPECT_EQ(st.resultado_recomendado, 2000.0f);
        else
            EXPECT_EQ(st.resultado_recomendado, st.resultado);
    }
}

TEST(ComputeADD, BothAngleFallbacksAreStored) {
    Calculator calc(Calc::ADD);
    calc.type({{"Angulo", "0"}, {"AnguloB", "0"}});
    calc.compute();
    // Exact comparison works because the fallback is assigned, not calculated.
    EXPECT_EQ(calc.state().angulo, 0.1f);
    EXPECT_EQ(calc.state().angulob, 0.1f);
    EXPECT_EQ(calc.app().text("InputAngulo"), "0");
    EXPECT_EQ(calc.app().text("InputAnguloB"), "0");
}

TEST(ComputeADD, TraceLinesInOrder) {
    Calculator calc(Calc::ADD);
    calc.type({{"Rozamiento", "1.2"}});
    const std::string log = calc.compute();
    // The whole list is compared, so a trace line added, dropped or moved fails here.
    EXPECT_EQ(traceLabels(log),
              (std::vector<std::string>{
                  "rozamiento = ", "masa = ", "angulo alfa = ", "angulo beta = ", "bloque1 = ",
                  "bloque3 = ", "Resultado amarres = ", "Resultado amarres redondeado = "}))
        << log;
    // The trace keeps the count as computed; only the label is mended.
    EXPECT_NE(log.find("Resultado amarres redondeado = -50\n"), std::string::npos) << log;
}

// The inputs repeat the 8000 kg row above, hence the same 2924.671. The capacity is stored before
// the label is written and the recommendation after it, so a missing label leaves the first
// updated and the second untouched.
TEST(ComputeADD, MissingLabelStopsBeforeTheRecommendation) {
    BareScreen bare(Calc::ADD, {});
    ADDState& st = bare.state<ADDState>(Calc::ADD);
    st.rozamiento = 0.3f;
    st.masa = 8000.0f;
    st.angulo = 45.0f;
    st.angulob = 30.0f;
    // 99 lies below the floor of 2000, so the calculation could not have produced it.
    st.resultado_recomendado = 99.0f;
    bare.compute();
    EXPECT_NEAR(st.resultado, 2924.671, 5e-4);
    EXPECT_EQ(st.resultado_recomendado, 99.0f);
    EXPECT_EQ(bare.pref("resultadoADD"), std::nullopt);
}

} // namespace
} // namespace trinca::test
