/*
 * Drives the print actions of the calculators through the headless app and checks what they leave
 * in the preference store, what the report screen then shows and how closing leads back. Tests
 * open a calculator from its menu action, may type new inputs, call the print action and read
 * stored keys back with pref. The store is what carries the figures from calculator to report,
 * while the session keeps the calculator's state for the way back. Closing or sharing needs the
 * clock moved on first, since the report's buttons appear late. The last test drives a bare form
 * screen in place of a calculator.
 */
#include "TestApp.h"
#include "base/NumberText.h"
#include "calculators/StateQuery.h"
#include "calculators/methods/ADD/ADD.h"
#include "calculators/methods/ADR/ADR.h"
#include "calculators/methods/AEB/AEB.h"
#include "calculators/methods/APR/APR.h"
#include "calculators/methods/AS/AS.h"
#include "calculators/methods/ASED/ASED.h"
#include "platform/SqlitePreferenceStore.h"
#include "report/ImpresionCalculos.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

// Puts the kind in front of the value, so one string comparison fails on a wrong number and also
// on a right number stored as the wrong kind. A missing key gives "(unset)", which lets a table
// expect that a key was not written.
std::string pref(TestApp& t, const std::string& key) {
    std::optional<PreferenceValue> v = t.runtime().prefs().find(key);
    if (!v)
        return "(unset)";
    if (const float* f = std::get_if<float>(&*v))
        return "float:" + formatFloat(*f);
    if (const std::string* s = std::get_if<std::string>(&*v))
        return "string:" + *s;
    // The float and string cases have returned by now; std::get throws if the value is not an
    // int32 either, so an unexpected kind fails the test.
    return "int:" + formatInt(std::get<std::int32_t>(*v));
}

// Nothing is typed here, so the expected numbers are the calculators' starting inputs and the
// figures computed from them.
TEST(ReportPrint, EachCalculatorHandsOverItsKeysWithTheirKinds) {
    struct Case {
        const char* menuAction;
        const char* print;
        const char* screen;
        std::vector<std::pair<const char*, const char*>> keys;
    };
    // ADD stores two results: the formula's own figure and the recommended one. With 1000 kg, 0.45
    // and 70 degrees twice, 9810 * (0.8 - 0.3375) / (2 * 0.43412) / 10 gives 522.561, while the
    // string key holds 2000. ASEV and ASEVL both print under the code AS, and only impresionOrigen
    // tells them apart, so ASEVL must leave STF and asevl_resultado unset.
    const Case cases[] = {
        {"AbrirPantallaADD",
         "ImpresionADD",
         "ImpresionADD",
         {{"impresion", "string:ADD"},
          {"rozamientoADD", "float:0.45"},
          {"masaADD", "float:1000"},
          {"anguloA1ADD", "float:70"},
          {"anguloa2ADD", "float:70"},
          {"add_resultado", "float:522.561"},
          {"resultadoADD", "string:2000"}}},
        {"AbrirPantallaAEB",
         "ImpresionAEB",
         "ImpresionAEB",
         {{"impresion", "string:AEB"},
          {"rozamientoAEB", "float:0.45"},
          {"masaAEB", "float:1000"},
          {"anguloA1AEB", "float:70"},
          {"anguloa2AEB", "float:25"},
          {"LCAmarreAEB", "float:5000"}}},
        {"AbrirPantallaAPR",
         "ImpresionAPR",
         "ImpresionAPR",
         {{"impresion", "string:APR"},
          {"rozamientoAPR", "float:0.45"},
          {"masaAPR", "float:1000"},
          {"anguloaAPR", "float:70"},
          {"angulobAPR", "float:25"},
          {"LCAmarreAPR", "float:2500"}}},
        {"AbrirPantallaASEV",
         "ImpresionAS",
         "ImpresionAS",
         {{"impresion", "string:AS"},
          {"impresionOrigen", "string:AS_QN"},
          {"rozamientoAS", "float:0.45"},
          {"masaAS", "float:1000"},
          {"anguloA1AS", "float:70"},
          {"STF", "float:500"},
          {"LC", "float:2500"},
          {"alto", "float:1"},
          {"ancho", "float:1"},
          {"largo", "float:1"}}},
        {"AbrirPantallaASEVL",
         "ImpresionAS",
         "ImpresionAS",
         {{"impresion", "string:AS"},
          {"impresionOrigen", "string:ASEVL"},
          {"rozamientoAS", "float:0.45"},
          {"masaAS", "float:1000"},
          {"anguloA1AS", "float:70"},
          {"LCAmarreAS", "float:500"},
          {"LCAmarreAS2", "float:0"},
          {"alto", "float:1"},
          {"ancho", "float:1"},
          {"largo", "float:1"},
          {"resultadoASEVL_valor", "float:0"},
          {"resultadoAS", "string:0"},
          {"STF", "(unset)"},
          {"asevl_resultado", "(unset)"}}},
        {"AbrirPantallaASED",
         "ImpresionASED",
         "ImpresionASED",
         {{"impresion", "string:ASED"},
          {"rozamientoASED", "float:0.45"},
          {"masaASED", "float:1000"},
          {"anguloASED", "float:70"},
          {"STFASED", "float:500"}}},
        {"AbrirPantallaADR",
         "ImpresionADR",
         "ImpresionADR",
         {{"impresion", "string:ADR"},
          {"rozamientoADR", "float:0.45"},
          {"masaADR", "float:1000"},
          {"anguloADR", "float:70"}}},
    };
    for (const auto& c : cases) {
        // Each case needs its own app: the ASEV case stores STF, which would break the "(unset)"
        // expected of ASEVL if the store were shared.
        TestApp t;
        t.toCalculator(c.menuAction);
        t->userCall(c.print);
        EXPECT_EQ(t.screen(), c.screen) << c.print;
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(pref(t, key), value) << c.menuAction << " " << key;
    }
}

// The float results are the unrounded fields the compute action has just set.
TEST(ReportPrint, ResultsAreTheComputedFieldsAndTheReportShowsThem) {
    // Each key is paired with a member pointer typed on the base CalculatorState, so one loop can
    // read fields of different calculators. The fields must belong to the state that calc selects,
    // because st.*field is only valid on an object that really has that member.
    struct Case {
        const char* menuAction;
        const char* print;
        Calc calc;
        std::vector<std::pair<const char*, float CalculatorState::*>> results;
    };
    const Case cases[] = {
        {"AbrirPantallaAEB",
         "ImpresionAEB",
         Calc::AEB,
         {{"resultadoAEB_valor", ownField(&AEBState::resultado)}}},
        {"AbrirPantallaAPR",
         "ImpresionAPR",
         Calc::APR,
         {{"resultadoAPR_valor", ownField(&APRState::resultado)}}},
        {"AbrirPantallaASEV",
         "ImpresionAS",
         Calc::AS,
         {{"asedl_resultado", ownField(&ASState::asedl_resultado)},
          {"asedt_resultado", ownField(&ASState::asedt_resultado)},
          {"asevl_resultado", ownField(&ASState::asevl_resultado)},
          {"asevt1_resultado", ownField(&ASState::asevt1_resultado)},
          {"asevt2_resultado", ownField(&ASState::asevt2_resultado)}}},
        {"AbrirPantallaASED",
         "ImpresionASED",
         Calc::ASED,
         {{"resultadoASED_valor", ownField(&ASEDState::resultado)}}},
        {"AbrirPantallaADR",
         "ImpresionADR",
         Calc::ADR,
         {{"resultadoADR_long", ownField(&ADRState::bloqueo_longitudinal)},
          {"resultadoADR_transv", ownField(&ADRState::bloqueo_transversal)},
          {"resultadoADR_sin", ownField(&ADRState::sin_bloqueo)}}},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.toCalculator(c.menuAction);
        // An edited mass makes the figures differ from those of the starting inputs, so the stored
        // result must come from a computation made with what was typed.
        t->userType("InputMasa", "4321");
        t->userCall(c.print);
        // The state is read after the report has replaced the calculator on screen; the session
        // still holds it with the fields the print computed.
        const CalculatorState& st = stateOf(t->session(), c.calc);
        for (const auto& [key, field] : c.results) {
            // Both sides go through formatFloat, so they are compared as the text a user would
            // read, not bit by bit.
            EXPECT_EQ(pref(t, key), "float:" + formatFloat(st.*field)) << key;
            EXPECT_NE(t.text("despliegue").find(" = " + formatFloat(st.*field)), std::string::npos)
                << key;
        }
    }
}

// The starting inputs give 522.561, below the floor: the result line shows 2000, but the formula
// still ends in the figure it really produces.
TEST(ReportPrint, TheADDRecommendationHasAFloorOf2000) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userCall("ImpresionADD");
    EXPECT_EQ(t.text("resultado"), "RESULTADO: 2000 daN");
    EXPECT_NE(t.text("despliegue").find(") / 10 = 522.561"), std::string::npos);

    // Nobody can close before the buttons appear.
    EXPECT_THROW(t->userCall("Cerrar"), InputError);
}

TEST(ReportPrint, AboveTheFloorBothKeysHoldTheCapacityWithItsDecimals) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    // Mass is a plain factor in the formula, so 5000 kg gives about 5 * 522.561 = 2612.8, above
    // the floor of 2000.
    t->userType("InputMasa", "5000");
    t->userCall("ImpresionADD");
    const float resultado = stateAs<ADDState>(t->session(), Calc::ADD).resultado;
    // Stops the test if the inputs no longer pass the floor, since the string key would then hold
    // 2000 and the comparisons below would test the wrong case.
    ASSERT_GT(resultado, 2000.0f);
    EXPECT_EQ(pref(t, "add_resultado"), "float:" + formatFloat(resultado));
    EXPECT_EQ(pref(t, "resultadoADD"), "string:" + formatFloat(resultado));
    EXPECT_NE(formatFloat(resultado).find('.'), std::string::npos);
}

// The order inside the print action matters: the inputs are stored first and the computation then
// turns a zero angle into 0.1 in the state. The first print therefore hands over 0, and a second
// one, starting from the changed state, hands over 0.1.
TEST(ReportPrint, AZeroAngleIsHandedOverBeforeTheComputationReplacesIt) {
    TestApp t;
    t.toCalculator("AbrirPantallaAEB");
    t->userType("InputAngulo", "0");
    t->userCall("ImpresionAEB");
    EXPECT_EQ(pref(t, "anguloA1AEB"), "float:0");
    EXPECT_EQ(describeState(t->session(), "AmarresAEB", "angulo"), "0.1");
    // Two seconds of app time bring up the close button; before that Cerrar is refused.
    t->advanceTime(2'000'000);
    t->userCall("Cerrar");
    t->userCall("ImpresionAEB");
    EXPECT_EQ(pref(t, "anguloA1AEB"), "float:0.1");
}

TEST(ReportPrint, FullRoundTripBackToTheRestoredCalculator) {
    struct Case {
        const char* menuAction;
        const char* print;
        const char* calculator;
    };
    const Case cases[] = {
        {"AbrirPantallaADD", "ImpresionADD", "ScreenADD_QN"},
        {"AbrirPantallaAEB", "ImpresionAEB", "ScreenAEB_QN"},
        {"AbrirPantallaAPR", "ImpresionAPR", "ScreenAPR_QN"},
        {"AbrirPantallaASEV", "ImpresionAS", "ScreenAS_QN"},
        {"AbrirPantallaASEVL", "ImpresionAS", "ScreenASEVL"},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.toCalculator(c.menuAction);
        t->userType("InputMasa", "2345");
        t->userCall(c.print);
        // Both sharing and closing depend on buttons that are hidden for the first two seconds.
        t->advanceTime(2'000'000);
        t->userCall("CompartirCalculo");
        EXPECT_EQ(t->lastShare().size(), 1u);
        t->userCall("Cerrar");
        EXPECT_EQ(t.screen(), c.calculator) << c.print;
        // The typed mass, not the starting one, must be back in the field, which shows the
        // calculator was restored and not opened anew.
        EXPECT_EQ(t.text("InputMasa"), "2345") << c.calculator;
    }
}

// Prints AS and then ASEVL in one app, so both share a store. ASEVL has to write its own keys and
// the report has to read those, leaving the AS figures as the first print left them.
TEST(ReportPrint, AnASEVLPrintLeavesTheASFiguresAlone) {
    TestApp t;
    t.toCalculator("AbrirPantallaASEV");
    t->userType("InputSTF", "400");
    t->userType("InputAlto", "3");
    t->userCall("ImpresionAS");
    // Taken before the second print, to be compared at the end.
    const std::string asevl = pref(t, "asevl_resultado");
    t->advanceTime(2'000'000);
    t->userCall("Cerrar");
    t->userCall("Salir");

    t->userCall("AbrirPantallaASEVL");
    t->userType("InputMasa", "1500");
    // The height keeps the tipping figure above zero: 0.8 * 3 - 1 * 1 = 1.4, where the starting
    // height of 1 would give -0.2 and a stored result of 0. With 1500 kg the figure is about 2.74
    // before rounding.
    t->userType("InputAlto", "3");
    t->userCall("ImpresionAS");
    EXPECT_EQ(t.screen(), "ImpresionAS");
    // The ASEVL compute action rounds the same figure the report develops.
    const float propio = std::get<float>(*t.runtime().prefs().find("resultadoASEVL_valor"));
    EXPECT_EQ(pref(t, "resultadoAS"), "string:" + formatInt(roundUpCount(propio)));
    EXPECT_EQ(t.text("resultado"), "RESULTADO: " + formatInt(roundUpCount(propio)));
    const std::string despliegue = t.text("despliegue");
    EXPECT_NE(despliegue.find("((1500 * 9,81)"), std::string::npos);
    // The 5000 is ASEVL's own starting 500 daN times 10; reading the key of the AS print would
    // show 4000 here.
    EXPECT_NE(despliegue.find("((2 * 5000 * sen(70) * 1)) * 1,25 = " + formatFloat(propio) + "\n"),
              std::string::npos);
    EXPECT_EQ(despliegue.find("TRANSV."), std::string::npos);
    EXPECT_EQ(despliegue.find("DESLIZ."), std::string::npos);
    EXPECT_NE(t.text("datosIntroducidos").find("STF(daN) * 10 = 5000 N \n"), std::string::npos);
    EXPECT_EQ(pref(t, "STF"), "float:400");
    EXPECT_EQ(pref(t, "asevl_resultado"), asevl);

    t->advanceTime(2'000'000);
    t->userCall("Cerrar");
    EXPECT_EQ(t.screen(), "ScreenASEVL");
    EXPECT_EQ(t.text("InputMasa"), "1500");
}

// A screen that offers the form, as any screen may.
struct FormApp {
    // The app is built over a catalog that is still empty, so the screen has to be added before
    // start() looks for "Formulario".
    FormApp() {
        ScreenDef def;
        def.name = "Formulario";
        addImpresionCalculosForm(def);
        catalog.add(std::move(def));
        app.start();
    }
    // Member order matters: the log and the services use the folder, and the app refers to
    // everything above it, so dir comes first and app last. Destruction runs the other way round.
    TempDir dir;
    SqlitePreferenceStore prefs{":memory:", [](std::string_view) {}};
    HeadlessPlatform platform;
    DeveloperLog log{dir.path() / "trinca.log", false};
    DirectoryDocumentsFolder documents{dir.path()};
    ScreenCatalog catalog;
    App app{catalog, Services{prefs, platform, log, documents, dir.path()}, "Formulario"};
};

TEST(ReportPrint, TheFormStoresItsTextsAsNumbersAndSkipsTheOnesThatAreNot) {
    FormApp f;
    // A value from earlier, to show that a text that is not a number leaves the stored one as it
    // was and does not reset it to zero.
    f.prefs.setFloat("anguloA1AEB", 33.0f);
    f.app.userEdit("rozamiento", "0,3");
    f.app.userEdit("masa", " 1500 ");
    f.app.userEdit("anguloA1", "setenta");
    f.app.userEdit("anguloA2", "");
    f.app.userEdit("LCAmarre", "2500.5");
    f.app.userCall("ImpresionAEB");
    // A comma works as the decimal sign, and the spaces around the mass are dropped. Comparing
    // with a PreferenceValue checks the float kind too.
    EXPECT_EQ(f.prefs.find("rozamientoAEB"), PreferenceValue(0.3f));
    EXPECT_EQ(f.prefs.find("masaAEB"), PreferenceValue(1500.0f));
    EXPECT_EQ(f.prefs.find("anguloA1AEB"), PreferenceValue(33.0f));
    EXPECT_EQ(f.prefs.find("anguloa2AEB"), std::nullopt);
    EXPECT_EQ(f.prefs.find("LCAmarreAEB"), PreferenceValue(2500.5f));
    // The form's action only stores the figures: it sets no report code and stays on its own
    // screen.
    EXPECT_EQ(f.prefs.find("impresion"), std::nullopt);
    EXPECT_EQ(f.app.current()->def->name, "Formulario");
    // Flushed first so that the lines are in the file when it is read.
    f.log.flush();
    const std::string log = readWholeFile(f.dir.path() / "trinca.log").value_or("");
    EXPECT_NE(log.find("\"setenta\" en anguloA1"), std::string::npos);
}

} // namespace
} // namespace trinca
