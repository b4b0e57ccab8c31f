/*
 * Checks which image a technical sheet screen shows and which address its download opens. Both
 * follow the load type kept in the session for that calculator, but the image also needs the
 * session's pantalla to match the calculator's code. The tests therefore set the session before
 * loading the screen, then compare the image, the last opened address and the current screen. The
 * last two tests cover the way back to the calculator and a client code given to one screen.
 */
#include "TestApp.h"
#include "base/Settings.h"
#include "calculators/CalculatorTable.h"
#include "calculators/StateQuery.h"
#include "documents/TechnicalSheetScreens.h"
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

// The marker separates an image the code never set from one it set, even to an empty name.
std::string shownImage(App& app) {
    const Element& e = app.element("ImagenFicha");
    return e.imageSet ? e.image : "(layout)";
}

std::string sheetUrl(const std::string& cliente, const std::string& file) {
    return Settings::sitioFabricante() + "/wp-content/uploads/fichas/" + cliente + "/" + file;
}

TEST(TechnicalSheet, ImageAndLinkFollowTheLoadTypeWithinEachClassRange) {
    struct Case {
        Calc calc;
        int index;
        const char* image; // "(layout)": left as the layout gives it
        const char* link;  // empty: nothing opened
    };
    // The rows sit on the edges of each range. For ASED 7 is the last index with a sheet and 8 has
    // neither image nor link, while ADD at 6 is past its images but still has a link. AS and ASEVL
    // share the ASEV names.
    const Case cases[] = {
        {Calc::ASED, 7, "fichas_tecnicas/ficha_ASED_07", "ficha_ASED_07.pdf"},
        {Calc::ASED, 8, "(layout)", ""},
        {Calc::ADD, 4, "fichas_tecnicas/ficha_ADD_04", "ficha_ADD_04.pdf"},
        // ADD and ADR have five images but link eight sheets.
        {Calc::ADD, 6, "(layout)", "ficha_ADD_06.pdf"},
        {Calc::ADR, 5, "(layout)", "ficha_ADR_05.pdf"},
        {Calc::ADR, 7, "(layout)", "ficha_ADR_07.pdf"},
        {Calc::AEB, -1, "(layout)", ""},
        {Calc::APR, 0, "fichas_tecnicas/ficha_APR_00", "ficha_APR_00.pdf"},
        {Calc::AS, 7, "fichas_tecnicas/ficha_ASEV_07", "ficha_ASEV_07.pdf"},
        {Calc::ASEVL, 3, "fichas_tecnicas/ficha_ASEV_03", "ficha_ASEV_03.pdf"},
    };
    for (const Case& c : cases) {
        const CalculatorSpec& spec = calculatorSpec(c.calc);
        SCOPED_TRACE(spec.className() + " " + std::to_string(c.index));
        TestApp t;
        // Without the matching code the image would stay as the layout has it, and the rows that
        // expect one would fail.
        t->session().pantalla = spec.code;
        stateOf(t->session(), c.calc).seleccionTipoCarga = c.index;
        t->loadScreen(spec.sheetScreen());
        EXPECT_EQ(shownImage(t.app()), c.image);
        t->userCall("DescargarPDF");
        // No opened address reads as an empty string, which is what a row with an empty link
        // expects.
        EXPECT_EQ(t->lastUrl().value_or(""), *c.link ? sheetUrl(Settings::cliente(), c.link) : "");
        EXPECT_EQ(t.screen(), spec.sheetScreen());
    }
}

TEST(TechnicalSheet, OnlyTheClassMethodCodeExactlyShowsItsSheetButTheLinkIgnoresIt) {
    for (const char* pantalla : {"", "ased", "ASED ", "ADD_QN", "(unset)"}) {
        SCOPED_TRACE(pantalla);
        TestApp t;
        // The marker leaves pantalla untouched, so the session's initial value is tested too. The
        // other values are near misses in case, a trailing blank or a suffix.
        if (std::string(pantalla) != "(unset)")
            t->session().pantalla = pantalla;
        stateOf(t->session(), Calc::ASED).seleccionTipoCarga = 2;
        t->loadScreen("FichasTecnicas");
        EXPECT_EQ(shownImage(t.app()), "(layout)");
        t->userCall("DescargarPDF");
        EXPECT_EQ(t->lastUrl().value_or(""), sheetUrl(Settings::cliente(), "ficha_ASED_02.pdf"));
    }
}

TEST(TechnicalSheet, ClosingReturnsToTheCalculatorOfTheCurrentCodeWithItsFlagSet) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    stateOf(t->session(), Calc::ADD).seleccionTipoCarga = 6;
    t->userCall("AbrirPantallaFichaTecnica");
    EXPECT_EQ(t.screen(), "FichasTecnicasADD");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "ScreenADD_QN");
    // The flag belongs to one calculator: closing the ADD sheet must not mark ASED as returned to.
    EXPECT_TRUE(stateOf(t->session(), Calc::ADD).estasDeVuelta);
    EXPECT_FALSE(stateOf(t->session(), Calc::ASED).estasDeVuelta);
}

TEST(TechnicalSheet, AClientCodeStoredOnTheScreenReplacesTheDefaultInTheAddress) {
    // A catalogue of its own lets one screen carry a client code while the other is built without
    // one and falls back to the default.
    ScreenCatalog catalog;
    catalog.add(technicalSheetScreen(calculatorSpec(Calc::AEB), "transportes-ejemplo"));
    catalog.add(technicalSheetScreen(calculatorSpec(Calc::APR)));
    TempDir dir;
    SqlitePreferenceStore prefs(":memory:", {});
    HeadlessPlatform platform;
    DeveloperLog log;
    DirectoryDocumentsFolder documents(dir.path());
    App app(catalog, Services{prefs, platform, log, documents, dir.path()}, "FichasTecnicasAEB");
    app.start();
    // Set after the screen has loaded, and the address still ends in 02: the handler reads the
    // load type when pressed.
    stateOf(app.session(), Calc::AEB).seleccionTipoCarga = 2;
    app.userCall("DescargarPDF");
    EXPECT_EQ(app.lastUrl().value_or(""), sheetUrl("transportes-ejemplo", "ficha_AEB_02.pdf"));
    EXPECT_EQ(describeState(app.session(), "FichasTecnicasAEB", "cliente"), "transportes-ejemplo");
    app.loadScreen("FichasTecnicasAPR");
    app.userCall("DescargarPDF");
    // No load type was set for APR, so the address ends in 00, and the client code of the AEB
    // screen has not carried over.
    EXPECT_EQ(app.lastUrl().value_or(""), sheetUrl(Settings::cliente(), "ficha_APR_00.pdf"));
}

} // namespace
} // namespace trinca
