/*
 * Drives the calculator and method-menu screens through a simulated application and checks what
 * the user reads against what the session keeps. A test opens a screen through toCalculator or
 * toMethodMenu, types, selects or calls handlers, then reads fields with t.text and stored values
 * with describeState. The two are checked apart because they may rightly differ, as when a typed 0
 * is computed and stored as 0.1. Many tests also leave a calculator and come back, since the way
 * back decides whether values are restored, rewritten or reset to defaults.
 */
#include "TestApp.h"
#include "calculators/CalculatorTable.h"
#include "calculators/StateQuery.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// The same field starts differently on different calculators: InputSTF is 500 on ASED, 5000 on AEB
// and 2500 on APR. A default changed for one class must therefore not be moved into a value shared
// by all.
TEST(CalculatorScreen, FirstEntryWritesTheDefaultsOfEachClass) {
    struct Case {
        const char* menuAction;
        std::vector<std::pair<const char*, const char*>> fields;
    };
    const Case cases[] = {
        {"AbrirPantallaASED",
         {{"InputRozamiento", "0.45"},
          {"InputMasa", "1000"},
          {"InputAngulo", "70"},
          {"InputAnguloB", "70"},
          {"InputSTF", "500"}}},
        {"AbrirPantallaADD",
         {{"InputRozamiento", "0.45"},
          {"InputMasa", "1000"},
          {"InputAngulo", "70"},
          {"InputAnguloB", "70"}}},
        {"AbrirPantallaADR",
         {{"InputRozamiento", "0.45"}, {"InputMasa", "1000"}, {"InputAngulo", "70"}}},
        {"AbrirPantallaAEB",
         {{"InputAngulo", "70"},
          {"InputAnguloB", "25"},
          {"InputSTF", "5000"},
          {"InputAncho", ""},
          {"InputAlto", ""}}},
        {"AbrirPantallaAPR",
         {{"InputAngulo", "70"}, {"InputAngulob", "25"}, {"InputSTF", "2500"}, {"InputAncho", ""}}},
        {"AbrirPantallaASEV",
         {{"InputSTF", "500"},
          {"InputLC", "2500"},
          {"InputAncho", "1"},
          {"InputAlto", "1"},
          {"InputLargo", "1"}}},
        {"AbrirPantallaASEVL",
         {{"InputSTF", "500"},
          {"InputLargo", "1"},
          {"InputAlto", "1"},
          {"InputAncho", "1"},
          {"InputLC", ""}}},
    };
    // A new application for each row keeps the session of one calculator from supplying values to
    // the next, so what is read is a true first entry.
    for (const auto& c : cases) {
        TestApp t;
        t.toCalculator(c.menuAction);
        for (const auto& [field, text] : c.fields)
            EXPECT_EQ(t.text(field), text) << c.menuAction << " " << field;
    }
}

// Typing 2500 twice separates the two ways back. Through the method menu, the next entry writes
// 1000 again into both the field and the session. After a help screen has been opened and closed,
// the stored 2500 is restored instead, and later trips through the menu no longer reset it.
TEST(CalculatorScreen, ReentryFromTheMenuShowsDefaultsUntilAScreenOfItsOwnReturns) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userType("InputMasa", "2500");
    t->userCall("VolverMenuAmarresPro");
    EXPECT_EQ(t.screen(), "SeleccionAmarres");
    t->userCall("AbrirPantallaADD");
    EXPECT_EQ(t.text("InputMasa"), "1000");
    EXPECT_EQ(describeState(t->session(), "AmarresADD", "masa"), "1000");

    t->userType("InputMasa", "2500");
    t->userCall("AbrirAyudaMasa");
    EXPECT_EQ(t.screen(), "AyudaMasaADD");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "ScreenADD_QN");
    EXPECT_EQ(t.text("InputMasa"), "2500");
    // From now on the values stay, also through the menu.
    t->userCall("VolverMenuAmarresPro");
    t->userCall("AbrirPantallaADD");
    EXPECT_EQ(t.text("InputMasa"), "2500");
}

// Selecting surface 5 writes 0.25, and the user then types 0.33 over it. On return, index 5
// differs from the one a fresh list starts with, so putting it back writes the friction of the
// surface again and the typed value is lost, in the session as well as in the field.
TEST(CalculatorScreen, RestoreRewritesTheFrictionWhenTheSurfaceIndexDiffers) {
    TestApp t;
    t.toCalculator("AbrirPantallaASED");
    t->userSelect("DropboxSuperficie", 5);
    EXPECT_EQ(t.text("InputRozamiento"), "0.25");
    t->userType("InputRozamiento", "0.33");
    t->userCall("AbrirAyudaMasa");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t->selected("DropboxSuperficie"), 5);
    EXPECT_EQ(t.text("InputRozamiento"), "0.25");
    EXPECT_EQ(describeState(t->session(), "Amarres", "rozamiento"), "0.25");
}

// The counterpart of the test above: no surface is chosen, so restoring the list changes nothing,
// no friction is looked up and 0.33 stays.
TEST(CalculatorScreen, ATypedFrictionSurvivesWhenTheRestoredIndexIsTheInitialOne) {
    TestApp t;
    t.toCalculator("AbrirPantallaASED");
    t->userType("InputRozamiento", "0.33");
    t->userCall("AbrirPantallaInstruccion");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.text("InputRozamiento"), "0.33");
}

TEST(CalculatorScreen, LoadTypeListIsRestoredOnlyWhereTheClassSaysSo) {
    // ADR restores the list and its illustration; ADD keeps the choice stored but shows the
    // list's initial entry and picture.
    TestApp t;
    t.toCalculator("AbrirPantallaADR");
    t->userSelect("DropboxTipoCarga", 3);
    EXPECT_EQ(t->element("ImageAmarre").image, "iconos_cargas/ADR_03");
    t->userCall("AbrirAyudaMasa");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t->selected("DropboxTipoCarga"), 3);
    EXPECT_EQ(t->element("ImageAmarre").image, "iconos_cargas/ADR_03");

    // The same application goes on to ADD with the ADR choice still in its session; each class
    // keeps its load type under its own state name.
    t->userCall("VolverMenuAmarresPro");
    t->userCall("AbrirPantallaADD");
    t->userSelect("DropboxTipoCarga", 3);
    t->userCall("AbrirAyudaMasa");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t->selected("DropboxTipoCarga"), 0);
    EXPECT_FALSE(t->element("ImageAmarre").imageSet);
    // The list shows entry 0 while the session still holds 3, so after a return the choice has to
    // be read from the state and not from the list.
    EXPECT_EQ(describeState(t->session(), "AmarresADD", "seleccionTipoCarga"), "3");
}

TEST(CalculatorScreen, ALoadTypeWithoutIllustrationIsStoredAndLeavesThePicture) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userSelect("DropboxTipoCarga", 4);
    // Index 4 sets a picture first, so that the last check can tell a picture left in place from
    // one that was never set.
    EXPECT_EQ(t->element("ImageAmarre").image, "iconos_cargas/ADD_04");
    // The list has five entries; a sixth index can only come from code.
    t->setSelected("DropboxTipoCarga", 5);
    EXPECT_EQ(describeState(t->session(), "AmarresADD", "seleccionTipoCarga"), "5");
    EXPECT_EQ(t->element("ImageAmarre").image, "iconos_cargas/ADD_04");
}

TEST(CalculatorScreen, SurfaceThirteenIsSmoothConcreteOnASEDOnly) {
    for (const auto& spec : calculatorSpecs()) {
        TestApp t;
        t.toCalculator(spec.menuHandler());
        t->userSelect("DropboxSuperficie", 13);
        EXPECT_EQ(t.text("InputRozamiento"), spec.code == "ASED" ? "0.55" : "0.7") << spec.code;
    }
}

// Only a value outside the range is rewritten in the field: 120 becomes 90 and -5 becomes 0. Text
// within the range stays as typed, so 45,5 keeps its comma on screen while the session holds 45.5.
TEST(CalculatorScreen, AnglesEndBetweenZeroAndNinety) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* stored;
    };
    const Case cases[] = {{"120", "90", "90"}, {"-5", "0", "0"},         {"90", "90", "90"},
                          {"0", "0", "0"},     {"45,5", "45,5", "45.5"}, {"90.5", "90", "90"}};
    TestApp t;
    t.toCalculator("AbrirPantallaAPR");
    for (const auto& c : cases) {
        t->userType("InputAngulob", c.typed);
        EXPECT_EQ(t.text("InputAngulob"), c.shown) << c.typed;
        EXPECT_EQ(describeState(t->session(), "AmarresAPR", "angulob"), c.stored) << c.typed;
    }
}

// With the default STF of 500 the range is 1000 to 5000, both ends included: 6000 is lowered to
// 5000, 800 is raised to 1000, and 1000, 3000 and 5000 pass unchanged.
TEST(CalculatorScreen, LashingCapacityEndsBetweenTwoAndTenTimesSTF) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"6000", "5000"}, {"800", "1000"}, {"1000", "1000"}, {"5000", "5000"}, {"3000", "3000"}};
    TestApp t;
    t.toCalculator("AbrirPantallaASEV");
    for (const auto& c : cases) {
        t->userType("InputLC", c.typed);
        EXPECT_EQ(t.text("InputLC"), c.shown) << c.typed;
        EXPECT_EQ(describeState(t->session(), "AmarresASEV", "lc"), c.shown) << c.typed;
    }
    // The bounds follow the STF in the field, read again first.
    t->userEdit("InputSTF", "100");
    // STF 100 gives a range of 200 to 1000, so 3000 is cut to 1000. The stored stf of 100 shows
    // that entering LC also stores the STF it has just read.
    t->userType("InputLC", "3000");
    EXPECT_EQ(t.text("InputLC"), "1000");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "stf"), "100");
    // A bound the application writes in exponent form still reads back.
    t->userType("InputSTF", "10000");
    // Ten times 10000 is 100000, which is written as 1e+05; the field and the session must both
    // hold that text in a form that can be parsed again.
    t->userType("InputLC", "200000");
    EXPECT_EQ(t.text("InputLC"), "1e+05");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "lc"), "1e+05");
}

// A failed parse puts the stored number back in the field and leaves the session as it was.
// Entering LC parses two fields in order, STF and then LC, and each is stored as soon as it
// parses, so a failure in the second does not undo the first.
TEST(CalculatorScreen, TextThatIsNotANumberShowsTheStoredValueAgain) {
    TestApp t;
    t.toCalculator("AbrirPantallaASEV");
    t->userType("InputMasa", "mil");
    EXPECT_EQ(t.text("InputMasa"), "1000");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "masa"), "1000");
    t->userType("InputAngulo", "");
    EXPECT_EQ(t.text("InputAngulo"), "70");

    // STF fails first: nothing changes. LC fails: the new STF stays, LC does not. A user's STF
    // ends its own editing before LC is typed, so the failing STF text is set from code here.
    t->setText("InputSTF", "x");
    t->userType("InputLC", "3000");
    EXPECT_EQ(t.text("InputSTF"), "500");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "lc"), "2500");
    // 400 parses and is stored before the LC text fails. LC goes back to 2500, which also lies
    // within 800 to 4000, the range for the new STF.
    t->userEdit("InputSTF", "400");
    t->userType("InputLC", "dos mil");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "stf"), "400");
    EXPECT_EQ(t.text("InputLC"), "2500");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "lc"), "2500");
    EXPECT_NE(t.log().find("no es un número"), std::string::npos);

    // Blanks around the number are ignored and a decimal comma is accepted, so this is stored as
    // 0.3.
    t->userType("InputRozamiento", " 0,3 ");
    EXPECT_EQ(describeState(t->session(), "AmarresASEV", "rozamiento"), "0.3");
}

// The count is the sliding demand over the hold of one strap, rounded up. For 1000 kg at friction
// 0.45 the demand is (0.8 − 0.45) · 1000 · 9.81 · 1.25 = 4291.9 N, and a strap of 500 daN holds 2
// · 0.45 · sin α · 5000 N. At 70° that gives 1.015, so 2 lashings; at 90° 0.954, so 1; at 0°,
// computed as 0.1°, 546.5, so 547. From friction 0.8 upwards nothing is left to hold and the count
// is 0. A load without mass also reads 0, even with no friction.
TEST(CalculatorScreen, ASEDCountsTopOverLashingsAgainstSliding) {
    struct Case {
        const char* rozamiento;
        const char* masa;
        const char* angulo;
        const char* stf;
        const char* label;
    };
    const Case cases[] = {
        {"0.45", "1000", "70", "500", "Resultado: 2 amarres"},
        {"0.45", "1000", "90", "500", "Resultado: 1 amarres"},
        {"0.45", "1000", "0", "500", "Resultado: 547 amarres"},
        {"0.8", "1000", "70", "500", "Resultado: 0 amarres"},
        {"0.9", "1000", "70", "500", "Resultado: 0 amarres"},
        // No number of lashings holds the load: the saturated count is never shown.
        {"0", "1000", "70", "500", "Resultado: imposible"},
        {"0.45", "1000", "70", "0", "Resultado: imposible"},
        {"0", "0", "70", "500", "Resultado: 0 amarres"},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.toCalculator("AbrirPantallaASED");
        t->userType("InputRozamiento", c.rozamiento);
        t->userType("InputMasa", c.masa);
        t->userType("InputAngulo", c.angulo);
        t->userType("InputSTF", c.stf);
        t->userCall("CalcularAmarresASED");
        EXPECT_EQ(t.text("TextResultado"), c.label) << c.rozamiento << " " << c.angulo;
    }
}

// The calculation replaces the angle in the session but does not touch the field, so 0 stays on
// screen next to the result.
TEST(CalculatorScreen, AZeroAngleIsComputedAsATenthAndStored) {
    TestApp t;
    t.toCalculator("AbrirPantallaASED");
    t->userType("InputAngulo", "0");
    t->userCall("CalcularAmarresASED");
    EXPECT_EQ(t.text("InputAngulo"), "0");
    EXPECT_EQ(describeState(t->session(), "Amarres", "angulo"), "0.1");
    // Leaving for the sheet and closing it fills the fields from the session again, which is when
    // the substituted 0.1 first becomes visible.
    t->userCall("AbrirPantallaFichaTecnica");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.text("InputAngulo"), "0.1");
    // A result is not shown again on re-entry.
    EXPECT_EQ(t.text("TextResultado").find("Resultado: "), std::string::npos);
}

// The stored code is not always the name in the action: AbrirPantallaASEV stores AS_QN and
// AbrirPantallaBloqueo stores BLQ. Screens opened later use it to find their way back, so a code
// must change together with whatever reads it.
TEST(MethodMenu, StoresTheMethodCodeAndOpensItsCalculator) {
    struct Case {
        const char* action;
        const char* code;
        const char* screen;
    };
    const Case cases[] = {
        {"AbrirPantallaASED", "ASED", "ScreenASED"},
        {"AbrirPantallaASEV", "AS_QN", "ScreenAS_QN"},
        {"AbrirPantallaASEVL", "ASEVL", "ScreenASEVL"},
        {"AbrirPantallaADR", "ADR", "ScreenADR"},
        {"AbrirPantallaADD", "ADD_QN", "ScreenADD_QN"},
        {"AbrirPantallaAEB", "AEB_QN", "ScreenAEB_QN"},
        {"AbrirPantallaAPR", "APR_QN", "ScreenAPR_QN"},
        {"AbrirPantallaBloqueo", "BLQ", "PDF_Bloqueo"},
        {"VolverMenuPrincipal", "Menu", "MenuPrincipal"},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.toMethodMenu();
        // Reaching the menu stores no code yet, so the one read below can only come from the
        // action just called.
        EXPECT_EQ(describeState(t->session(), "AmarresMenu", "pantalla"), "(unset)");
        t->userCall(c.action);
        EXPECT_EQ(describeState(t->session(), "AmarresMenu", "pantalla"), c.code);
        EXPECT_EQ(t.screen(), c.screen);
    }
}

TEST(MethodMenu, CloseReturnsToTheMainMenuAndCoursesOpenTheSite) {
    TestApp t;
    t.toCalculator("AbrirPantallaAEB");
    t->userCall("VolverMenuAmarresPro");
    t->userCall("CerrarAplicacion");
    // Closing here goes back one level and does not end the application.
    EXPECT_FALSE(t->closed());
    EXPECT_EQ(t.screen(), "MenuPrincipal");
    // The code of the last calculator survives this way out, whereas VolverMenuPrincipal in the
    // table above replaces it with Menu.
    EXPECT_EQ(describeState(t->session(), "AmarresMenu", "pantalla"), "AEB_QN");
    t->userCall("OpcionCalculo");
    t->userCall("AbrirFormacion");
    EXPECT_EQ(t.screen(), "SeleccionAmarres");
    EXPECT_EQ(t->lastUrl(), "https://zarvo.example/cursos/");
}

TEST(MethodMenu, EveryScreenACalculatorOpensReturnsToIt) {
    // Help, instruction and sheet screens of the AS method return through pantalla.
    TestApp t;
    t.toCalculator("AbrirPantallaASEV");
    // One application serves the whole list, so each pass starts on the screen to which the
    // previous one returned.
    for (const char* open :
         {"AbrirAyudaRozamiento", "AbrirAyudaMasa", "AbrirAyudaDimensionesASEV", "AbrirAyudaAngulo",
          "AbrirAyudaSTF", "AbrirAyudaLC", "AbrirPantallaReducir", "AbrirPantallaInstruccion",
          "AbrirPantallaFichaTecnica"}) {
        t->userType("InputMasa", "1234");
        t->userCall(open);
        // Without this check, a handler that opened nothing would pass as a correct return.
        EXPECT_NE(t.screen(), "ScreenAS_QN") << open;
        t->userCall("CerrarPantalla");
        EXPECT_EQ(t.screen(), "ScreenAS_QN") << open;
        EXPECT_EQ(t.text("InputMasa"), "1234") << open;
    }
}

} // namespace
} // namespace trinca
