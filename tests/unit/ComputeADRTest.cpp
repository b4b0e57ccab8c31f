/*
 * Checks the ADR calculator from typed input to displayed text. Calculator opens the screen
 * through the menus, types the fields that differ from the defaults, presses the compute button
 * and reads back the labels, the state and the trace. BareScreen skips the typing: it fills the
 * state directly and leaves a label out, which shows how far the handler gets.
 */
#include "ComputeTest.h"

namespace trinca::test {
namespace {

struct AdrCase {
    const char* name;
    std::vector<Typed> typed;
    const char* longitudinal; // what the three labels show
    const char* transversal;
    const char* sinBloqueo;
};

TEST(ComputeADR, ScreenShowsTheThreeCapacities) {
    // An empty typed list runs the screen on its defaults. For "imposible" countLabel drops the
    // unit, so the last case expects three labels without daN*.
    const std::vector<AdrCase> cases = {
        {"defaults", {}, "121", "345", "493"},
        {"worked example",
         {{"Masa", "5000"}, {"Rozamiento", "0.3"}, {"Angulo", "30"}},
         "690",
         "1442",
         "1943"},
        {"longitudinal block clamped", {{"Rozamiento", "0.8"}}, "0", "109", "217"},
        // Straight up without friction no lashing of this kind holds the load.
        {"vertical lashing: tiny negative divisor",
         {{"Angulo", "90"}, {"Rozamiento", "0"}},
         "imposible",
         "imposible",
         "imposible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc(Calc::ADR);
        calc.type(c.typed);
        calc.compute();
        EXPECT_EQ(calc.labels(),
                  (std::vector<std::string>{
                      countLabel("Con bloqueo longitudinal: ", c.longitudinal, " daN*"),
                      countLabel("Con bloqueo transversal: ", c.transversal, " daN*"),
                      countLabel("Sin bloqueo: ", c.sinBloqueo, " daN*")}));
    }
}

TEST(ComputeADR, AngleFallbackIsStoredAndNothingIsSaved) {
    Calculator calc(Calc::ADR);
    calc.type({{"Angulo", "0"}});
    const std::string log = calc.compute();
    EXPECT_EQ(calc.state().angulo, 0.1f);
    EXPECT_EQ(calc.app().text("InputAngulo"), "0");
    EXPECT_NE(log.find("angulo alfa = 0.1\n"), std::string::npos) << log;
    // These keys belong to other calculators' results. A key that was never written reads as
    // nullopt, so a stray save would show up here.
    for (const char* key : {"resultadoAS", "resultadoADD", "resultadoAEB", "resultadoAPR"})
        EXPECT_EQ(calc.pref(key), std::nullopt) << key;
}

TEST(ComputeADR, TraceLinesInOrder) {
    Calculator calc(Calc::ADR);
    const std::string log = calc.compute();
    // The trace reports transversal before longitudinal, while the labels are filled longitudinal
    // first.
    EXPECT_EQ(
        traceLabels(log),
        (std::vector<std::string>{
            "rozamiento = ", "masa = ", "angulo alfa = ", "bloque1 = ", "bloque2 = ", "bloque3 = ",
            "Resultado amarres trans = ", "Resultado amarres trans redondeado = ",
            "Resultado amarres long = ", "Resultado amarres long redondeado = ",
            "Resultado amarres sin bloqueo = ", "Resultado amarres sin bloqueo redondeado = "}))
        << log;
}

TEST(ComputeADR, MissingLabelStopsThere) {
    // The transversal label is the one left out. The longitudinal text is written before the
    // handler reaches the gap, and the label after it keeps its placeholder "antes".
    BareScreen bare(Calc::ADR, {"TextResultado", "TextResultadoSin"});
    CalculatorState& st = bare.state(Calc::ADR);
    st.rozamiento = 0.45f;
    st.masa = 1000.0f;
    st.angulo = 70.0f;
    bare.compute();
    EXPECT_EQ(bare.app().text("TextResultado"), "Con bloqueo longitudinal: 121 daN*");
    EXPECT_EQ(bare.app().text("TextResultadoSin"), "antes");
}

} // namespace
} // namespace trinca::test
