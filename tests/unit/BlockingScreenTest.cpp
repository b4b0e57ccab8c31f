#include "ComputeTest.h"
#include "base/NumberText.h"
#include "base/Transporte.h"
#include "calculators/Advice.h"
#include "calculators/Answer.h"
#include "calculators/Blocking.h"
#include "calculators/BlockingAdvice.h"
#include "calculators/methods/ADD/ADD.h"
#include "calculators/methods/ADD/FormulaADD.h"
#include "calculators/methods/ADR/ADR.h"
#include "calculators/methods/ADR/FormulaADR.h"
#include "calculators/methods/AEB/AEB.h"
#include "calculators/methods/AEB/FormulaAEB.h"
#include "calculators/methods/APR/APR.h"
#include "calculators/methods/APR/FormulaAPR.h"
#include "calculators/methods/AS/AS.h"
#include "calculators/methods/AS/FormulaAS.h"
#include "calculators/methods/ASED/ASED.h"
#include "calculators/methods/ASED/FormulaASED.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace trinca::test {
namespace {

bool hasCode(const Avisos& avisos, const char* code) {
    return std::any_of(avisos.begin(), avisos.end(),
                       [&](const Aviso& a) { return a.codigo == code; });
}

// The section as a driver fills it: a known force, or a body's walls with its payload.
void conocida(Calculator& calc, const char* daN) {
    calc.app().userSelect("DropboxBloqueo", 2);
    calc.app().userType("InputFuerzaBloqueo", daN);
}
void pared(Calculator& calc, int codigo, const char* cargaUtil) {
    calc.app().userSelect("DropboxBloqueo", 1);
    calc.app().userSelect("DropboxCarroceria", codigo);
    calc.app().userType("InputCargaUtil", cargaUtil);
}
void contra(Calculator& calc, bool delante, bool atras, bool lados) {
    for (const auto& [name, on] :
         {std::pair{"CheckContraDelante", delante}, std::pair{"CheckContraAtras", atras},
          std::pair{"CheckContraLados", lados}})
        if (calc.app().findElement(name))
            calc.app().userCheck(name, on);
}

Respuesta answerOf(Calculator& calc) {
    return respuesta(calc.spec(), calc.state());
}

// 10 000 kg of empty pallets, µ 0.45, straps STF 350 daN at 90°: 14 straps without blocking;
// with a headboard of 5 000 daN blocking and friction hold the load forward, so the answer is
// the two-strap minimum and the 11 straps of the example are enough.
TEST(BlockingScreen, WorkedExampleOnTopOverLashing) {
    Calculator calc(Calc::ASED);
    calc.type({{"Masa", "10000"}, {"Rozamiento", "0.45"}, {"Angulo", "90"}, {"STF", "350"}});
    calc.compute();
    const float sinBloqueo = stateAs<ASEDState>(calc.state()).resultado;
    EXPECT_EQ(answerOf(calc).valor, 14);

    conocida(calc, "5000");
    EXPECT_FALSE(calc.app().element("TextRespuesta").visible); // the change made it stale
    calc.compute();
    Respuesta r = answerOf(calc);
    EXPECT_EQ(r.valor, 2);
    EXPECT_LE(*r.valor, 11);
    EXPECT_TRUE(hasCode(calc.state().avisos, kBloqueoSujeta));
    EXPECT_TRUE(hasCode(calc.state().avisos, kMinimoDos));
    EXPECT_TRUE(hasCode(calc.state().avisos, kBloqueoDescontado));
    // The report says what blocking credited once, after the formula it enters.
    calc.app().userCall(calc.spec().printHandler());
    const std::string credited = "Se restan " + formatGroupedInt(5000) + " daN hacia delante.";
    EXPECT_NE(calc.app().text("despliegue").find(credited), std::string::npos);
    EXPECT_EQ(calc.app().text("consejos").find(credited), std::string::npos);
    EXPECT_NE(calc.app().text("consejos"), "");
    calc.app().invoke("Cerrar");
    // Another force makes the answer stale, as any input's change does.
    calc.app().userType("InputFuerzaBloqueo", "4000");
    EXPECT_FALSE(calc.app().element("TextRespuesta").visible);

    // A code L headboard, credited conservatively (0.4 · m · g = 3 924 daN), holds it as well.
    pared(calc, 0, "27000");
    calc.compute();
    EXPECT_EQ(answerOf(calc).valor, 2);
    EXPECT_NE(calc.app().text("TextBloqueo").find("3\u00a0924 daN"), std::string::npos);

    // Back to no blocking: the very same bits as before.
    calc.app().userSelect("DropboxBloqueo", 0);
    calc.compute();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stateAs<ASEDState>(calc.state()).resultado),
              std::bit_cast<std::uint32_t>(sinBloqueo));
    EXPECT_EQ(answerOf(calc).valor, 14);
    EXPECT_FALSE(hasCode(calc.state().avisos, kBloqueoDescontado));
}

// Each method subtracts the blocking of its own directions, as its formula takes it: the stored
// figures are the formula's with the blocking of the walls the method credits.
TEST(BlockingScreen, EachMethodSubtractsTheBlockingOfItsDirections) {
    using S = CalculatorState;
    struct Case {
        Calc id;
        std::vector<Typed> typed;
        // The stored figures, and the formula's with the forward and sideways blocking.
        std::function<std::vector<float>(const S&)> stored;
        std::function<std::vector<float>(const S&, float, float)> formula;
    };
    const std::vector<Case> cases = {
        {Calc::ASED,
         {{"Masa", "10000"}, {"Rozamiento", "0.3"}},
         [](const S& c) {
             const auto& s = stateAs<ASEDState>(c);
             return std::vector<float>{s.resultado};
         },
         [](const S& s, float f, float) {
             return std::vector<float>{
                 computeASED({s.rozamiento, s.masa, s.angulo, s.stf, s.transporte, f}).resultado};
         }},
        {Calc::AS,
         {{"Masa", "10000"}, {"Rozamiento", "0.3"}},
         [](const S& c) {
             const auto& s = stateAs<ASState>(c);
             return std::vector<float>{s.asedl_resultado, s.asedt_resultado};
         },
         [](const S& s, float f, float c) {
             const auto r = computeAS({s.rozamiento, s.masa, s.angulo, s.stf, s.lc, s.ancho, s.alto,
                                       s.largo, s.transporte, f, c});
             return std::vector<float>{r.asedl_resultado, r.asedt_resultado};
         }},
        {Calc::ADD,
         {{"Masa", "10000"}},
         [](const S& c) {
             const auto& s = stateAs<ADDState>(c);
             return std::vector<float>{s.resultado};
         },
         [](const S& s, float f, float) {
             return std::vector<float>{
                 computeADD({s.rozamiento, s.masa, s.angulo, s.angulob, s.transporte, f})
                     .resultado};
         }},
        {Calc::ADR,
         {{"Masa", "10000"}},
         [](const S& c) {
             const auto& s = stateAs<ADRState>(c);
             return std::vector<float>{s.bloqueo_longitudinal, s.bloqueo_transversal,
                                       s.sin_bloqueo};
         },
         [](const S& s, float f, float c) {
             const auto r = computeADR({s.rozamiento, s.masa, s.angulo, s.transporte, c, f});
             return std::vector<float>{r.r1, r.r2, r.r3};
         }},
        {Calc::AEB,
         {{"Masa", "10000"}},
         [](const S& c) {
             const auto& s = stateAs<AEBState>(c);
             return std::vector<float>{s.resultado};
         },
         [](const S& s, float, float c) {
             return std::vector<float>{
                 computeAEB({s.rozamiento, s.masa, s.angulo, s.angulob, s.stf, s.transporte, c})
                     .resultado};
         }},
        {Calc::APR,
         {{"Masa", "10000"}},
         [](const S& c) {
             const auto& s = stateAs<APRState>(c);
             return std::vector<float>{s.resultado};
         },
         [](const S& s, float f, float) {
             return std::vector<float>{
                 computeAPR({s.rozamiento, s.masa, s.angulo, s.angulob, s.stf, s.transporte, f})
                     .resultado};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(calculatorSpec(c.id).code);
        Calculator calc(c.id);
        calc.type(c.typed);
        calc.compute();
        const std::vector<float> ninguno = c.stored(calc.state());
        EXPECT_EQ(ninguno, c.formula(calc.state(), 0.0f, 0.0f));

        // A known force, in every direction the screen offers.
        conocida(calc, "800");
        contra(calc, true, true, true);
        calc.compute();
        const auto& walls = calc.spec().bloqueo;
        auto offered = [&](Pared p) {
            return std::find(walls.begin(), walls.end(), p) != walls.end();
        };
        const float f = offered(Pared::Cabecera) ? 800.0f : 0.0f;
        const float l = offered(Pared::Lateral) ? 800.0f : 0.0f;
        EXPECT_EQ(c.stored(calc.state()), c.formula(calc.state(), f, l));
        EXPECT_NE(c.stored(calc.state()), ninguno);

        // The walls of an XL body: half the load's weight forward, 0.4 of it sideways.
        pared(calc, 1, "27000");
        calc.compute();
        const float wf = offered(Pared::Cabecera) ? 0.5f * (10000.0f * 9.81f) / 10.0f : 0.0f;
        const float wl = offered(Pared::Lateral) ? 0.4f * (10000.0f * 9.81f) / 10.0f : 0.0f;
        EXPECT_EQ(c.stored(calc.state()), c.formula(calc.state(), wf, wl));
        EXPECT_TRUE(hasCode(calc.state().avisos, kBloqueoDescontado));

        // A wall the load does not stand against credits nothing.
        contra(calc, false, false, false);
        calc.compute();
        EXPECT_EQ(c.stored(calc.state()), ninguno);
    }
    EXPECT_EQ(Calculator(Calc::ASEVL).app().findElement("DropboxBloqueo"), nullptr);
}

// Blocked forward, the same lashings must still hold the load the other ways: on rail the
// rearward pull equals the forward one, so the straps' count comes from rearward.
TEST(BlockingScreen, AnotherDirectionGovernsWhenBlockedForward) {
    Calculator ased(Calc::ASED);
    ased.app().userSelect("DropboxTransporte", static_cast<int>(Transporte::Ferrocarril));
    ased.type({{"Masa", "10000"}, {"Rozamiento", "0.45"}, {"Angulo", "90"}, {"STF", "350"}});
    ased.compute();
    EXPECT_EQ(answerOf(ased).valor, 22);
    conocida(ased, "5000");
    ased.compute();
    // Forward (1.0 − 0.45) · 98 100 − 50 000 → 2; rearward (1.0 − 0.45) · 98 100 · 1.1 / 3 150.
    const Respuesta r = answerOf(ased);
    EXPECT_EQ(r.valor, 19);
    EXPECT_NE(std::find(r.codigos.begin(), r.codigos.end(), kBloqueoManda), r.codigos.end());

    // Diagonal lashing, 20 t, µ 0.3, α 30°, β 60°, 8 000 daN forward: forward 3 008 daN,
    // rearward 4 946, sideways 3 128.
    Calculator add(Calc::ADD);
    add.type({{"Masa", "20000"}, {"Rozamiento", "0.3"}, {"Angulo", "30"}, {"AnguloB", "60"}});
    conocida(add, "8000");
    add.compute();
    const Respuesta d = answerOf(add);
    EXPECT_EQ(d.valor, 4946);
    EXPECT_NE(std::find(d.codigos.begin(), d.codigos.end(), kBloqueoAtras), d.codigos.end());
}

} // namespace
} // namespace trinca::test
