/*
 * Checks the AS calculator, which works out how many lashings prevent tipping and sliding and
 * recommends the larger count. Typed cases compare the three labels, the stored recommendation and
 * chosen raw floats in ASState. The handler works in stages: it stores the tipping results and
 * writes their label, does the same for sliding, then for the recommendation, and saves the
 * preference last. The final test removes one label at a time to pin that order.
 */
#include "ComputeTest.h"
#include "calculators/methods/AS/AS.h"

namespace trinca::test {
namespace {

using S = ASState;

// One expected float in ASState. The pointer to member lets a case name just the results it cares
// about, and the name identifies the field when a check fails.
struct Field {
    float S::*member;
    const char* name;
    double value;
    // Suits values given to four decimals. Cases with more or fewer decimals set their own, and
    // 0.0 demands the exact float, as for a result clamped to zero.
    double tolerance = 5e-5;
};

struct AsCase {
    const char* name;
    std::vector<Typed> typed;
    const char* vuelco; // the three counts the labels show
    const char* deslizamiento;
    const char* recomendado;
    // May be empty, in which case only the labels and the stored text are checked.
    std::vector<Field> fields;
};

// The order must match the calculator's result list, since Calculator::labels() reads the labels
// in that order. The runs of spaces are part of the displayed text and are compared too.
std::vector<std::string> asLabels(const AsCase& c) {
    return {countLabel("EVITAR VUELCO TRANSV./LONG.:                 ", c.vuelco, " CINTAS"),
            countLabel("EVITAR DESLIZAMIENTO LONG./TRANSV.:  ", c.deslizamiento, " CINTAS"),
            countLabel("RECOMENDADO: ", c.recomendado, " amarres")};
}

TEST(ComputeAS, ScreenShowsAndStoresTheCounts) {
    // Counts round up, so 13.0063 becomes 14. The single tipping results keep their negative
    // values, while the combined asev is clamped to 0. In "tipping decides" the largest tipping
    // value, 1.8269, gives 2 and sliding, 0.4350, gives 1, so 2 is recommended. One infinite stage
    // is enough to make the recommendation "imposible", as zero width shows: sliding still reads
    // 2. NaN reaches the labels as 0.
    const std::vector<AsCase> cases = {
        {"defaults",
         {},
         "0",
         "2",
         "2",
         {{&S::asevt1_resultado, "asevt1", -0.5742},
          {&S::asevt2_resultado, "asevt2", -0.1837},
          {&S::asevl_resultado, "asevl", -0.2610},
          {&S::asev_resultado, "asev", 0.0, 0.0},
          {&S::asedl_resultado, "asedl", 1.01496, 5e-6},
          {&S::asedt_resultado, "asedt", 0.12759, 5e-6},
          {&S::ased_resultado, "ased", 1.01496, 5e-6},
          {&S::as_resultado, "as", 1.01496, 5e-6}}},
        {"tipping decides",
         {{"Rozamiento", "0.6"}, {"Alto", "3"}},
         "2",
         "1",
         "2",
         {{&S::asevt1_resultado, "asevt1", 0.5742},
          {&S::asevt2_resultado, "asevt2", 0.3675},
          {&S::asevl_resultado, "asevl", 1.8269},
          {&S::asedl_resultado, "asedl", 0.4350},
          {&S::asedt_resultado, "asedt", 0.0, 0.0}}},
        {"worked example",
         {{"Rozamiento", "0.2"},
          {"Masa", "2000"},
          {"Angulo", "45"},
          {"STF", "400"},
          {"LC", "2000"},
          {"Ancho", "2"},
          {"Alto", "2"},
          {"Largo", "3"}},
         "0",
         "14",
         "14",
         {{&S::asev_resultado, "asev", 0.0, 0.0},
          {&S::asedl_resultado, "asedl", 13.0063},
          {&S::asedt_resultado, "asedt", 5.7228}}},
        {"angle 0 falls back to 0.1",
         {{"Angulo", "0"}},
         "0",
         "547",
         "547",
         {{&S::asedl_resultado, "asedl", 546.459, 5e-4}}},
        {"no friction", {{"Rozamiento", "0"}}, "0", "imposible", "imposible", {}},
        {"zero STF",
         {{"STF", "0"}},
         "0",
         "imposible",
         "imposible",
         {{&S::asevt1_resultado, "asevt1", -kInf},
          {&S::asevl_resultado, "asevl", -kInf},
          {&S::asev_resultado, "asev", 0.0, 0.0},
          {&S::asedl_resultado, "asedl", kInf}}},
        {"zero width",
         {{"Ancho", "0"}},
         "imposible",
         "2",
         "imposible",
         {{&S::asevt1_resultado, "asevt1", kInf}, {&S::asevt2_resultado, "asevt2", kInf}}},
        {"no mass and no friction: NaN shows 0",
         {{"Masa", "0"}, {"Rozamiento", "0"}},
         "0",
         "0",
         "0",
         {{&S::asedl_resultado, "asedl", kNaN},
          {&S::asedt_resultado, "asedt", kNaN},
          {&S::as_resultado, "as", kNaN}}},
        {"friction above cx clamps sliding",
         {{"Rozamiento", "0.9"}},
         "0",
         "0",
         "0",
         {{&S::asedl_resultado, "asedl", 0.0, 0.0}, {&S::asedt_resultado, "asedt", 0.0, 0.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc(Calc::AS);
        calc.type(c.typed);
        calc.compute();
        EXPECT_EQ(calc.labels(), asLabels(c));
        // Only the recommendation is saved. Where the label says "imposible", the stored text is
        // 2147483647.
        EXPECT_EQ(calc.pref("resultadoAS"), storedCount(c.recomendado));
        for (const auto& f : c.fields)
            expectNear(calc.state<ASState>().*f.member, f.value, f.tolerance, f.name);
    }
}

TEST(ComputeAS, AngleFallbackIsStoredButTheFieldKeepsItsText) {
    Calculator calc(Calc::AS);
    // The sine of the angle is a factor of the sliding divisor, so a true 0 would divide by zero.
    // The 0.1 fallback keeps the count finite, at 547 with the other defaults.
    calc.type({{"Angulo", "0"}});
    calc.compute();
    EXPECT_EQ(calc.state().angulo, 0.1f);
    EXPECT_EQ(calc.app().text("InputAngulo"), "0");
}

TEST(ComputeAS, TraceLinesInOrder) {
    Calculator calc(Calc::AS);
    // Compared verbatim, including the mixed ASVET and ASEVT spellings and the repeated stf line.
    // traceLabels cuts at the last "= ", so labels with a formula in brackets stay whole, and the
    // heading, which has no value, is kept as it is.
    const std::vector<std::string> expected = {"Estos son los valores para ASEVL:",
                                               "masa = ",
                                               "stf = ",
                                               "LC = ",
                                               "angulo a = ",
                                               "sen(a) = ",
                                               "Rozamiento = ",
                                               "stf = ",
                                               "alto = ",
                                               "largo = ",
                                               "ancho = ",
                                               "Bloque1 ASVET1 = ",
                                               "Bloque2 ASEVT1 = ",
                                               "Bloque3 ASEVT1 = ",
                                               "Resultado ASEVT1 = ",
                                               "Bloque1 ASVET2 = ",
                                               "Bloque2 ASEVT2 = ",
                                               "Bloque3 ASEVT2 = ",
                                               "Resultado ASEVT2 = ",
                                               "Bloque1 ASEVL = ",
                                               "Bloque2 ASEVL = ",
                                               "Resultado ASEVL = ",
                                               "Bloque1 ASEDL (cx-roz*cz)= ",
                                               "Bloque2 ASEDL (m * g)= ",
                                               "Bloque3 ASEDL (2*roz*sen(a)*stf*10)= ",
                                               "Resultado amarres ASEDL = ",
                                               "Resultado amarres ASEDL redondeado = ",
                                               "Resultado amarres ASEDT = ",
                                               "Resultado amarres ASEDT redondeado = "};
    const std::string log = calc.compute();
    EXPECT_EQ(traceLabels(log), expected) << log;
    // The default sliding result is 1.01496, so this also pins the rounding up.
    EXPECT_NE(log.find("Resultado amarres ASEDL redondeado = 2\n"), std::string::npos) << log;
}

// A sentinel in every result field shows which stages ran before the missing label stopped the
// handler.
TEST(ComputeAS, MissingLabelStopsAtItsStep) {
    struct StopCase {
        const char* name;
        // The labels the screen does have; the one left out is where the handler stops.
        std::vector<std::string> labels;
        // The flags build up in stage order: a later stage cannot have stored its results unless
        // the earlier ones did.
        bool tippingStored;
        bool slidingStored;
        bool recommendedStored;
    };
    // Each stage stores its results before it looks for its label. That is why the recommendation
    // is already stored in the last case, although its label is missing.
    const std::vector<StopCase> cases = {
        {"no tipping label", {"TextResultadoASED", "TextResultadoAS"}, true, false, false},
        {"no sliding label", {"TextResultadoASEVL", "TextResultadoAS"}, true, true, false},
        {"no recommendation label", {"TextResultadoASEVL", "TextResultadoASED"}, true, true, true},
    };
    // Must differ from what the stages compute for the inputs below, or a written field would pass
    // for an untouched one. Sliding, for instance, comes to about 546 there.
    constexpr float kSentinel = 99.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareScreen bare(Calc::AS, c.labels);
        S& st = bare.state<ASState>(Calc::AS);
        st = S{};
        st.rozamiento = 0.45f;
        st.masa = 1000.0f;
        // Zero on purpose, so that each case also shows the angle fallback being stored, even at
        // the earliest stop.
        st.angulo = 0.0f;
        st.stf = 500.0f;
        st.lc = 2500.0f;
        st.ancho = st.alto = st.largo = 1.0f;
        for (float S::*f :
             {&S::asevt1_resultado, &S::asevt2_resultado, &S::asevl_resultado, &S::asev_resultado,
              &S::asedl_resultado, &S::asedt_resultado, &S::ased_resultado, &S::as_resultado})
            st.*f = kSentinel;
        bare.compute();

        EXPECT_EQ(st.angulo, 0.1f);
        // Compares two truth values, so it fails both when an expected result was not written and
        // when a later stage ran too far.
        EXPECT_EQ(st.asev_resultado == kSentinel, !c.tippingStored);
        EXPECT_EQ(st.asevl_resultado == kSentinel, !c.tippingStored);
        EXPECT_EQ(st.asedl_resultado == kSentinel, !c.slidingStored);
        EXPECT_EQ(st.ased_resultado == kSentinel, !c.slidingStored);
        EXPECT_EQ(st.as_resultado == kSentinel, !c.recommendedStored);
        // Holds in the last case too, where the recommendation was computed: saving comes after
        // the last label.
        EXPECT_EQ(bare.pref("resultadoAS"), std::nullopt);
        // The same message is expected whichever label is missing, so it does not tell the stages
        // apart.
        EXPECT_NE(bare.log().find("Error en CalcularAmarresASEV"), std::string::npos);
    }
}

} // namespace
} // namespace trinca::test
