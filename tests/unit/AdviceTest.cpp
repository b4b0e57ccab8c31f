/*
 * Checks the advice that goes with a calculation: which codes it raises, in what order, and what
 * its Spanish text says. Each table row takes a method's first-entry state from defaults(),
 * changes a few fields directly and hands the state to avisosCalculo, so no screen or stored
 * preference takes part. Further tests call neighbouring helpers on their own: the sideways
 * capacity, the count label, the impossible-result check and the note for unreadable text. The
 * last test ties the screen names quoted in the advice to the titles in the calculator table.
 */
#include "calculators/Advice.h"

#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace trinca {
namespace {

// The first-entry values of each calculator screen, as its row's inputs give them.
CalculatorState defaults(Calc id) {
    // field() gives a pointer to a member of CalculatorState, so one loop fills the state for any
    // method. An input without a default text keeps the value the state is constructed with; a
    // default that does not parse makes value() throw and fails the test.
    CalculatorState s;
    for (const InputSpec& in : calculatorSpec(id).inputs)
        if (in.defaultText)
            s.*in.field() = parseNumber(in.defaultText).value();
    return s;
}

// Keeps the order of the advice, since the expected lists are compared element by element: the
// same codes in another order fail.
std::vector<std::string> codes(const Avisos& avisos) {
    std::vector<std::string> out;
    for (const auto& a : avisos)
        out.push_back(a.codigo);
    return out;
}

// One row: change edits the default state of id, and expected is the full list of codes, so an
// empty list asserts that nothing is raised. A null textContains leaves the wording unchecked.
struct Case {
    const char* name;
    Calc id;
    std::function<void(CalculatorState&)> change;
    std::vector<std::string> expected;
    const char* textContains = nullptr; // in the text of one of the advice
};

using V = std::vector<std::string>;
using St = CalculatorState;
constexpr float kInfF = std::numeric_limits<float>::infinity();

TEST(Advice, CodesFollowTheInputsAndTheResult) {
    // Several rows come in pairs around a limit: α 29.9 raises angulo-bajo and 30 does not, 19500
    // kg gives no advice and 20000 kg gives 21 lashings and muchos-amarres, µ 1.2 is accepted and
    // 1.25 is not. Moving a limit in the calculation means moving both rows of its pair.
    const Case cases[] = {
        // Top-over lashing against sliding: the count is 2 with the defaults.
        {"ased defaults", Calc::ASED, [](St&) {}, V{}},
        {"ased count 1", Calc::ASED, [](St& s) { s.angulo = 90; }, V{"minimo-dos"},
         "aunque el cálculo dé 1"},
        {"ased count 0", Calc::ASED, [](St& s) { s.rozamiento = 0.8f; }, V{"minimo-dos"}},
        {"ased no mass no minimum", Calc::ASED, [](St& s) { s.masa = 0; }, V{"datos-no-validos"},
         "Revise la masa: 0 kg no es un valor válido; debe ser mayor que 0 kg."},
        {"ased alpha 29.9", Calc::ASED, [](St& s) { s.angulo = 29.9f; }, V{"angulo-bajo"},
         "Con α 29,9°"},
        {"ased alpha 30", Calc::ASED, [](St& s) { s.angulo = 30; }, V{}},
        {"ased alpha 0 uses 0.1", Calc::ASED, [](St& s) { s.angulo = 0; },
         V{"angulo-bajo", "muchos-amarres"}, "0° (el cálculo toma 0,1°)"},
        {"ased count 20", Calc::ASED, [](St& s) { s.masa = 19500; }, V{}},
        {"ased count 21", Calc::ASED, [](St& s) { s.masa = 20000; }, V{"muchos-amarres"},
         "21 amarres por encima son demasiados"},
        {"ased mu 0", Calc::ASED, [](St& s) { s.rozamiento = 0; }, V{"imposible"},
         "ningún número de amarres basta, porque con µ 0"},
        {"ased stf 0", Calc::ASED, [](St& s) { s.stf = 0; }, V{"datos-no-validos", "imposible"}},
        {"ased mu above 1.2", Calc::ASED, [](St& s) { s.rozamiento = 1.25f; },
         V{"datos-no-validos"}, "debe estar entre 0 y 1,2."},
        {"ased mu 1.2", Calc::ASED, [](St& s) { s.rozamiento = 1.2f; }, V{"minimo-dos"}},
        {"ased negative mu", Calc::ASED, [](St& s) { s.rozamiento = -0.1f; }, V{"datos-no-validos"},
         "-0,1"},

        // Sliding and tipping: the recommended count decides.
        {"as defaults", Calc::AS, [](St&) {}, V{}},
        {"as tall load", Calc::AS,
         [](St& s) {
             s.rozamiento = 0.6f;
             s.alto = 3;
         },
         V{}},
        {"as nothing slides", Calc::AS, [](St& s) { s.rozamiento = 0.9f; }, V{"minimo-dos"}},
        {"as width 0", Calc::AS, [](St& s) { s.ancho = 0; }, V{"datos-no-validos", "imposible"},
         "el ancho de la carga"},
        {"as lc adjusted", Calc::AS,
         [](St& s) {
             // The typed and the used capacity are both set by hand, as the adjustment itself is
             // not run here. The advice needs the two to name them: 6000 written, 5000 used.
             s.lcTecleada = 6000;
             s.lc = 5000;
         },
         V{"lc-ajustada"}, "La LC escrita (6\u00A0000 daN) se ha cambiado a 5\u00A0000 daN"},
        {"as lc kept", Calc::AS, [](St& s) { s.lcTecleada = 2500; }, V{}},
        {"as lc nan", Calc::AS, [](St& s) { s.lc = std::nanf(""); }, V{"datos-no-validos"}},

        // Lengthwise tipping: the defaults do not tip.
        {"asevl defaults", Calc::ASEVL, [](St&) {}, V{"minimo-dos", "otras-direcciones"}},
        {"asevl tall", Calc::ASEVL, [](St& s) { s.alto = 3; }, V{"otras-direcciones"}},
        {"asevl length 0", Calc::ASEVL, [](St& s) { s.largo = 0; },
         V{"datos-no-validos", "imposible", "otras-direcciones"}, "con largo 0"},
        {"asevl lc adjusted", Calc::ASEVL,
         [](St& s) {
             s.alto = 3;
             s.lcTecleada = 800;
             s.lc = 1000;
         },
         V{"lc-ajustada", "otras-direcciones"}},
        {"asevl low angle", Calc::ASEVL,
         [](St& s) {
             s.alto = 3;
             s.angulo = 20;
         },
         V{"angulo-bajo", "otras-direcciones"}},

        // Diagonal lashing: sideways governs when beta is small.
        {"add defaults", Calc::ADD, [](St&) {}, V{}},
        {"add sideways", Calc::ADD,
         [](St& s) {
             // With these inputs the sideways direction needs more than the forward one, 4688 daN
             // against 3726, so the code is raised and the text quotes both figures.
             s.masa = 10000;
             s.rozamiento = 0.2f;
             s.angulo = 35;
             s.angulob = 20;
         },
         V{"costado-en"}, "una LC de al menos 4\u00A0688 daN, no 3\u00A0726:"},
        {"add sideways beta 10", Calc::ADD,
         [](St& s) {
             // Halving β from 20 to 10 lowers the forward figure from 3726 to 3572 and raises the
             // sideways one from 4688 to 7521: the two directions pull apart as β shrinks.
             s.masa = 10000;
             s.rozamiento = 0.2f;
             s.angulo = 35;
             s.angulob = 10;
         },
         V{"costado-en"}, "al menos 7\u00A0521 daN, no 3\u00A0572:"},
        {"add straight up without friction", Calc::ADD,
         [](St& s) {
             // With both angles at 90° the lashing pulls straight down, and without friction that
             // holds nothing along the floor. The text blames α here; the next row leaves α at its
             // default and the text blames β.
             s.rozamiento = 0;
             s.angulo = 90;
             s.angulob = 90;
         },
         V{"imposible"}, "ninguna LC basta, porque con α 90°"},
        {"add across without friction", Calc::ADD,
         [](St& s) {
             s.rozamiento = 0;
             s.angulob = 90;
         },
         V{"imposible"}, "con β 90°"},
        {"add mu above 1.2", Calc::ADD, [](St& s) { s.rozamiento = 1.5f; }, V{"datos-no-validos"}},

        {"adr defaults", Calc::ADR, [](St&) {}, V{"otras-direcciones"}},
        {"adr straight up without friction", Calc::ADR,
         [](St& s) {
             s.rozamiento = 0;
             s.angulo = 90;
         },
         V{"imposible", "otras-direcciones"}},
        {"aeb defaults", Calc::AEB, [](St&) {}, V{"bucle-rama-plana", "otras-direcciones"},
         "sigue bastando"},
        {"aeb lower leg risen needs more", Calc::AEB,
         [](St& s) {
             // The defaults raise bucle-rama-plana too, but there the text says the count still
             // suffices. A heavy load without friction makes it ask for 5 pairs instead.
             s.masa = 20000;
             s.rozamiento = 0;
             s.angulo = 60;
         },
         V{"bucle-rama-plana", "otras-direcciones"}, "hacen falta 5 pares"},
        {"aeb too many pairs", Calc::AEB,
         [](St& s) {
             s.masa = 40000;
             s.rozamiento = 0.1f;
             s.stf = 500;
         },
         V{"directo-excesivo", "bucle-rama-plana", "otras-direcciones"},
         "pares de amarres son demasiados"},
        {"add beyond any lashing", Calc::ADD,
         [](St& s) {
             s.rozamiento = 0.0001f;
             s.angulo = 90;
         },
         V{"directo-excesivo"}, "Ningún amarre real tiene una LC de"},
        {"adr beyond any lashing", Calc::ADR,
         [](St& s) {
             // The ADR row with friction 0 and the same angle expects imposible. A friction of
             // 0.0001 leaves a finite but enormous capacity, so the code becomes directo-excesivo.
             s.rozamiento = 0.0001f;
             s.angulo = 90;
         },
         V{"directo-excesivo", "otras-direcciones"}},
        {"mass in tonnes", Calc::ASED, [](St& s) { s.masa = 20; }, V{"masa-kg-o-t", "minimo-dos"},
         "¿kg o t? 20 kg"},
        {"mass beyond a truck", Calc::ASED, [](St& s) { s.masa = 60000; },
         V{"masa-kg-o-t", "muchos-amarres"}},
        {"thousands point offered", Calc::ASED,
         [](St& s) {
             // lecturasMiles pairs a field with the other number its text could have meant, here
             // 10000 for a mass of 10. That offer takes the place of the kg-or-tonnes question,
             // which a mass of 20 without such a reading raises above.
             s.masa = 10;
             s.lecturasMiles = {{"Masa", 10000.0f}};
         },
         V{"punto-miles", "minimo-dos"}, "¿Quería decir 10\u00A0000 kg?"},
        {"aeb lc 0", Calc::AEB, [](St& s) { s.stf = 0; },
         V{"datos-no-validos", "imposible", "otras-direcciones"}, "Revise la LC"},
        {"apr defaults", Calc::APR, [](St&) {}, V{"otras-direcciones"}},
        {"apr straight up without friction", Calc::APR,
         [](St& s) {
             s.rozamiento = 0;
             s.angulo = 90;
         },
         V{"imposible", "otras-direcciones"}},
        {"apr huge mass", Calc::APR, [](St& s) { s.masa = 1e30f; },
         V{"imposible", "masa-kg-o-t", "otras-direcciones"}, "sale sin medida"},
    };
    // The trace puts the row's name on a failure, and the checks are EXPECT, so one bad row does
    // not hide the rest.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatorState st = defaults(c.id);
        c.change(st);
        const Avisos avisos = avisosCalculo(c.id, st);
        EXPECT_EQ(codes(avisos), c.expected);
        if (!c.textContains)
            continue;
        // One matching advice is enough; the text is not tied to a particular code of the row.
        bool found = false;
        for (const auto& a : avisos)
            found = found || a.texto.find(c.textContains) != std::string::npos;
        EXPECT_TRUE(found) << c.textContains;
    }
}

TEST(Advice, SidewaysCapacityOfDiagonalLashing) {
    // One state is changed step by step, so later checks inherit earlier edits: the friction check
    // runs with β still 0. The first figure is the 4688 daN quoted by the table row with the same
    // inputs, and enough friction gives exactly 0, not a negative capacity.
    CalculatorState st = defaults(Calc::ADD);
    st.masa = 10000;
    st.rozamiento = 0.2f;
    st.angulo = 35;
    st.angulob = 20;
    EXPECT_EQ(lcCostadoEN(st), 4688.0);
    st.angulob = 0.1f;
    const double tiny = lcCostadoEN(st);
    st.angulob = 0; // computed with the same fallback angle as the forward formula
    EXPECT_EQ(lcCostadoEN(st), tiny);
    st.rozamiento = 0.7f; // friction alone holds it sideways
    EXPECT_EQ(lcCostadoEN(st), 0.0);
}

TEST(Advice, ResultLabelsSayImpossibleForSaturatedValues) {
    // A count is rounded up, so the float just above 2 becomes 3; negative values and NaN read as
    // 0. 2147483520 is the largest float below 2^31 and is still printed, while 3e9 lies beyond
    // the int range and reads imposible, as do both infinities. The flag wins over the value: 1
    // with the flag set is imposible.
    const struct {
        float value;
        bool imposible;
        const char* text;
    } cases[] = {
        {kInfF, false, "imposible"}, {-kInfF, false, "imposible"},
        {3e9f, false, "imposible"},  {std::nanf(""), false, "0"},
        {-0.5f, false, "0"},         {-11.66f, false, "0"},
        {2.0000002f, false, "3"},    {2147483520.0f, false, "2147483520"},
        {1.0f, true, "imposible"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textoCuenta(c.value, c.imposible), c.text) << c.value;
    // The second number is what the cosine of 90° gives in float, a hair below zero, and with a
    // positive first number it must count as impossible. Two negative numbers, or a positive
    // second one, do not.
    EXPECT_TRUE(directoImposible(9810, -4.37e-8f));
    EXPECT_FALSE(directoImposible(-50, -1));
    EXPECT_FALSE(directoImposible(9810, 0.5f));
}

TEST(Advice, TextThatIsNotANumberKeepsTheStoredValue) {
    // The third argument names the field and so decides the unit shown: kg for Masa, ° for
    // AnguloB, none for Rozamiento. Empty text gets its own wording, and 7O, with a letter O, is
    // refused as a whole instead of being read as 7.
    EXPECT_EQ(avisoTextoNoValido("abc", 1000, "Masa").texto,
              "«abc» no es un número: se mantiene 1\u00A0000 kg.");
    EXPECT_EQ(avisoTextoNoValido("", 0.45f, "Rozamiento").texto,
              "El campo está vacío: se mantiene 0,45.");
    EXPECT_EQ(avisoTextoNoValido("7O", 70, "AnguloB").texto,
              "«7O» no es un número: se mantiene 70°.");
    EXPECT_EQ(avisoTextoNoValido("x", 1.5f, "Largo").codigo, "texto-no-valido");
}

// The screens the advice sends the driver to are named as the method menu names them.
TEST(Advice, ScreensNamedInTheAdviceExist) {
    std::vector<std::string> titles = {"Amarre con bloqueo"}; // the document of the menu
    for (const auto& spec : calculatorSpecs())
        titles.push_back(spec.methodTitle);
    std::vector<Avisos> all;
    for (const auto& spec : calculatorSpecs())
        all.push_back(avisosCalculo(spec.id, defaults(spec.id)));
    // The default ASED state raises no advice, so a 50000 kg load is added to bring in texts of
    // that method.
    CalculatorState many = defaults(Calc::ASED);
    many.masa = 50000;
    all.push_back(avisosCalculo(Calc::ASED, many));
    int named = 0;
    for (const auto& avisos : all)
        for (const auto& a : avisos)
            for (std::size_t open = a.texto.find("«"); open != std::string::npos;
                 open = a.texto.find("«", open + 1)) {
                // The marks take two bytes each in UTF-8, so the name starts after the mark's full
                // length, not one byte on. A missing closing mark would make the rest of the text
                // the name and fail the lookup.
                const std::size_t start = open + std::string("«").size();
                const std::string name = a.texto.substr(start, a.texto.find("»", start) - start);
                EXPECT_NE(std::find(titles.begin(), titles.end(), name), titles.end())
                    << a.codigo << ": " << name;
                ++named;
            }
    // Guards against an empty pass: without a quoted name the loop above would check nothing.
    EXPECT_GE(named, 6);
}

} // namespace
} // namespace trinca
