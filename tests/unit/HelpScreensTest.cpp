/*
 * Walks through the help screens of the seven calculators, checking that each opens from its
 * button, closes to the right calculator and carries the words a driver needs. One table,
 * methods(), gives the expected screen, help class and help order for each calculator, and the
 * tests compare it with the handlers listed in calculatorSpec. AyudaReducir is handled in a test
 * of its own because several calculators share it. Other tests load help screens directly, either
 * to set the method code against the help's class or to search their joined texts.
 */
#include "TestApp.h"
#include "calculators/CalculatorTable.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// What one calculator is expected to offer. The helps are listed in the order of calculatorSpec,
// since the comparison is by position, and AyudaReducir is left out of them even where the
// calculator opens it.
struct Method {
    const char* menuAction;
    Calc id;
    const char* screen;
    const char* helpClass;
    std::vector<std::string> helps;
};

// The table is built on the first call and then shared by the tests as a constant, so the returned
// reference stays valid throughout the run.
const std::vector<Method>& methods() {
    static const std::vector<Method> m = {
        {"AbrirPantallaASED",
         Calc::ASED,
         "ScreenASED",
         "Ayuda",
         {"AyudaTransporte", "AyudaBloqueo", "AyudaRozamiento", "AyudaMasa", "AyudaAngulo",
          "AyudaSTF"}},
        {"AbrirPantallaADD",
         Calc::ADD,
         "ScreenADD_QN",
         "AyudaADD",
         {"AyudaTransporteADD", "AyudaBloqueoADD", "AyudaRozamientoADD", "AyudaMasaADD",
          "AyudaAnguloADD", "AyudaAngulobADD"}},
        {"AbrirPantallaADR",
         Calc::ADR,
         "ScreenADR",
         "AyudaADR",
         {"AyudaTransporteADR", "AyudaBloqueoADR", "AyudaRozamientoADR", "AyudaMasaADR",
          "AyudaAnguloADR"}},
        {"AbrirPantallaAEB",
         Calc::AEB,
         "ScreenAEB_QN",
         "AyudaAEB",
         {"AyudaTransporteAEB", "AyudaBloqueoAEB", "AyudaRozamientoAEB", "AyudaMasaAEB",
          "AyudaAnguloAEB", "AyudaAngulobAEB", "AyudaLCAEB"}},
        {"AbrirPantallaAPR",
         Calc::APR,
         "ScreenAPR_QN",
         "AyudaAPR",
         {"AyudaTransporteAPR", "AyudaBloqueoAPR", "AyudaRozamientoAPR", "AyudaMasaAPR",
          "AyudaAnguloAPR", "AyudaAngulobAPR", "AyudaSTFAPR", "AyudaLCAPR"}},
        {"AbrirPantallaASEV",
         Calc::AS,
         "ScreenAS_QN",
         "AyudaASEV",
         {"AyudaTransporteASEV", "AyudaBloqueoASEV", "AyudaRozamientoASEV", "AyudaMasaASEV",
          "AyudaDimensionesASEV", "AyudaAnguloASEV", "AyudaSTFASEV", "AyudaLCASEV"}},
        {"AbrirPantallaASEVL",
         Calc::ASEVL,
         "ScreenASEVL",
         "AyudaASEVL",
         {"AyudaTransporteASEVL", "AyudaRozamientoASEVL", "AyudaMasaASEVL", "AyudaDimensionesASEVL",
          "AyudaAnguloASEVL", "AyudaSTFASEVL", "AyudaLCASEVL"}},
    };
    return m;
}

// Every help screen of a calculator opens from its button and closes back to it with the typed
// values shown again, through the method's own help class.
TEST(HelpScreens, EachHelpClosesToItsCalculatorWithTheValuesRestored) {
    for (const Method& m : methods()) {
        SCOPED_TRACE(m.screen);
        // One app serves all the helps of a calculator, so the mass typed once must survive each
        // opening and closing in turn, not only the first.
        TestApp t;
        t.toCalculator(m.menuAction);
        t->userType("InputMasa", "1234");
        std::vector<std::string> opened;
        for (const auto& open : calculatorSpec(m.id).helps) {
            // Skipped because it is shared between calculators: it is in no expected list, so
            // recording it would make the final comparison fail for ADD, AEB, APR and AS.
            if (open.screen == "AyudaReducir")
                continue;
            t->userCall(open.handler);
            // Records the screen that was really reached, not the one the spec names, so a handler
            // that leads to the wrong help is caught by the comparison after the loop.
            opened.push_back(t.screen());
            EXPECT_EQ(t->current()->def->owner, m.helpClass);
            EXPECT_FALSE(t.text("TextoAyuda").empty());
            t->userCall("CerrarPantalla");
            EXPECT_EQ(t.screen(), m.screen);
            EXPECT_TRUE(stateOf(t->session(), m.id).estasDeVuelta);
            EXPECT_EQ(t.text("InputMasa"), "1234");
        }
        // Comparing whole vectors catches a help that is missing, added or out of order. For ADR
        // it requires exactly five screens, from AyudaTransporteADR to AyudaAnguloADR.
        EXPECT_EQ(opened, m.helps);
    }
}

// The transport help names the sea areas by the routes a Spanish driver knows, says which area
// to take in doubt, and which coefficients still await confirmation.
TEST(HelpScreens, TransportHelpNamesTheAreasTheDoubtAndWhatIsToBeConfirmed) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userCall("AbrirAyudaTransporte");
    EXPECT_EQ(t.screen(), "AyudaTransporteADD");
    std::string all;
    // Joins the texts of all elements, so the words may stand in any of them. The line break
    // between elements keeps a phrase from matching half in one and half in the next.
    for (const auto& e : t->current()->elements)
        all += e.text + "\n";
    for (const char* words : {"Baleares", "Ceuta", "Melilla", "Marruecos", "Canarias", "Vizcaya",
                              "canal de la Mancha", "Si duda, elija la zona C", "Ferrocarril",
                              "por confirmar con las tablas de la norma", "EN 12195-1:2010"})
        EXPECT_NE(all.find(words), std::string::npos) << words;
    // Twice "por confirmar": the rail row and the sideways vertical coefficient at sea.
    EXPECT_NE(all.find("por confirmar"), all.rfind("por confirmar"));
}

TEST(HelpScreens, ReducirClosesToTheCalculatorThatOpenedIt) {
    // Goes through all seven methods, including those without the button, so that a calculator
    // gaining or losing it is noticed.
    for (const Method& m : methods()) {
        bool opens = false;
        for (const auto& open : calculatorSpec(m.id).helps)
            opens = opens || open.screen == "AyudaReducir";
        const bool expected =
            m.id == Calc::ADD || m.id == Calc::AEB || m.id == Calc::APR || m.id == Calc::AS;
        // Checked before the skip below; otherwise the methods that don't open the screen would
        // never be compared with the expected list.
        EXPECT_EQ(opens, expected) << m.screen;
        if (!opens)
            continue;
        SCOPED_TRACE(m.screen);
        TestApp t;
        t.toCalculator(m.menuAction);
        t->userType("InputMasa", "4321");
        t->userCall("AbrirPantallaReducir");
        EXPECT_EQ(t.screen(), "AyudaReducir");
        t->userCall("CerrarPantalla");
        EXPECT_EQ(t.screen(), m.screen);
        EXPECT_EQ(t.text("InputMasa"), "4321");
        // Exactly one flag may be set. After closing from APR, for example, APR must be true and
        // the other six false, which shows that the shared help marks the calculator it was opened
        // from.
        for (const Method& other : methods())
            EXPECT_EQ(stateOf(t->session(), other.id).estasDeVuelta, other.id == m.id)
                << other.screen;
    }
}

// The screen returned to comes from the method code alone, the flag from the help's class.
TEST(HelpScreens, CloseFollowsTheMethodCodeNotTheOpenScreen) {
    TestApp t;
    t.toCalculator("AbrirPantallaADR");
    // Loaded directly, not through a button, so the session still holds the code of ADR while the
    // open help belongs to ADD.
    t->loadScreen("AyudaMasaADD");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "ScreenADR");
    EXPECT_TRUE(stateOf(t->session(), Calc::ADD).estasDeVuelta);
    EXPECT_FALSE(stateOf(t->session(), Calc::ADR).estasDeVuelta);
}

// What a driver must find on each kind of help, and a picture that ships with the application.
TEST(HelpScreens, TextsCarryTheFactsToActOnAndPicturesExist) {
    // Each help screen with pieces of text that must appear in it. The search is exact as to case
    // and accents, so rewording a help text may require changing its row here.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"AyudaRozamiento", {"0,2", "sucio", "lista"}},
        {"AyudaRozamientoADD", {"0,2", "75 %"}},
        {"AyudaSTF", {"etiqueta", "STF", "daN"}},
        {"AyudaSTFAPR", {"LC de cada amarre", "etiqueta"}},
        {"AyudaLCAEB", {"etiqueta", "tiro recto"}},
        {"AyudaLCASEV", {"etiqueta", "entre 2 y 10 veces"}},
        {"AyudaAngulo", {"piso", "Tomar α del móvil", "90°"}},
        {"AyudaAnguloADR", {"piso", "25°"}},
        {"AyudaAngulobADD", {"eje largo", "desde arriba", "hacia los lados"}},
        // The loop's β is horizontal as well; the tilt of the phone cannot give it.
        {"AyudaAngulobAEB", {"horizontal", "eje largo", "β = 90°", "no sirve para β"}},
        {"AyudaDimensionesASEV", {"ancho", "largo", "vuelca"}},
        {"AyudaDimensionesASEVL", {"largo", "vuelca"}},
        {"AyudaReducir", {"antideslizante", "Bloqueo", "directo", "al menos dos"}},
    };
    // The pictures are looked up in the source tree, two levels above the fixtures folder, so the
    // result doesn't depend on the directory the test is run from.
    const auto images =
        std::filesystem::path(TRINCA_TEST_FIXTURES) / ".." / ".." / "assets" / "images";
    // A single app is enough here: the rows only read texts and pictures, and each loads its own
    // screen by name, whichever calculator was opened first.
    TestApp t;
    t.toCalculator("AbrirPantallaASED");
    for (const auto& [screen, words] : cases) {
        SCOPED_TRACE(screen);
        t->loadScreen(screen);
        std::string all;
        for (const auto& e : t->current()->elements)
            all += e.text + "\n";
        for (const char* w : words)
            EXPECT_NE(all.find(w), std::string::npos) << w;
        // Layout image names carry no extension, so .svg is added before looking for the file. A
        // help without the picture element fails unless it is AyudaReducir, the one screen allowed
        // to have none.
        if (const Element* picture = t->findElement("ImagenAyuda"))
            EXPECT_TRUE(std::filesystem::exists(images / (picture->layoutImage + ".svg")))
                << picture->layoutImage;
        else
            EXPECT_EQ(std::string(screen), "AyudaReducir");
    }
}

} // namespace
} // namespace trinca
