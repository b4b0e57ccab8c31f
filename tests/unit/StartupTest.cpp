/*
 * Checks what the app shows when it starts and what survives a restart, a new process or a broken
 * store. The welcome screen's box is written to the preference nomostrar when the user goes on to
 * the main menu, and the next start reads it: 1 skips the welcome screen, another value shows it.
 * Tests that share a data folder close one app or store before opening the next on it.
 */
#include "TestApp.h"
#include "calculators/StateQuery.h"
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

TEST(Startup, FirstRunShowsTheWelcomeScreenWithTheBoxOff) {
    TestApp t;
    EXPECT_EQ(t.screen(), "StartNueva");
    EXPECT_FALSE(t->checked("toggle"));
    // The key is absent on a first run, not stored as 0.
    EXPECT_FALSE(t->prefs().find("nomostrar"));
    EXPECT_NE(t.log().find("Toggle is off"), std::string::npos);
}

TEST(Startup, TheBoxDecidesTheNextStart) {
    struct Case {
        bool tick;
        int stored;
        const char* next;
    };
    for (const Case c : {Case{true, 1, "MenuPrincipal"}, Case{false, 0, "StartNueva"}}) {
        TempDir dir;
        {
            // The inner block ends this app before another opens the same folder.
            TestApp t(dir.path());
            if (c.tick)
                t->userCheck("toggle", true);
            t->userCall("AbrirMenuPrincipal");
            EXPECT_EQ(t.screen(), "MenuPrincipal");
            // An unticked box is stored as 0, so leaving it off is also a written choice.
            EXPECT_EQ(t->prefs().getInt("nomostrar"), c.stored);
            t->restart();
            EXPECT_EQ(t.screen(), c.next);
        }
        // A new process on the same data folder sees the same.
        TestApp again(dir.path());
        EXPECT_EQ(again.screen(), c.next);
    }
}

TEST(Startup, QuitOnTheWelcomeScreenStoresNothing) {
    TestApp t;
    // Ticking alone writes nothing. Quitting skips the step that stores the box, and a closed app
    // then refuses further calls with InputError.
    t->userCheck("toggle", true);
    t->userCall("CerrarAplicacion");
    EXPECT_TRUE(t->closed());
    EXPECT_FALSE(t->prefs().find("nomostrar"));
    EXPECT_THROW(t->userCall("AbrirMenuPrincipal"), InputError);
}

TEST(Startup, AnyStoredValueOtherThanOneShowsTheWelcomeScreen) {
    for (int value : {2, -1, 0}) {
        TempDir dir;
        {
            // The value is planted before any app exists; the store closes at the end of the
            // block.
            SqlitePreferenceStore store(dir.path() / HeadlessRuntime::kStoreFile, {});
            store.setInt("nomostrar", value);
        }
        TestApp t(dir.path());
        EXPECT_EQ(t.screen(), "StartNueva") << value;
        EXPECT_FALSE(t->checked("toggle")) << value;
    }
    // Stored as another kind, the key reads as never written.
    TempDir dir;
    {
        SqlitePreferenceStore store(dir.path() / HeadlessRuntime::kStoreFile, {});
        store.setString("nomostrar", "1");
    }
    TestApp t(dir.path());
    EXPECT_EQ(t.screen(), "StartNueva");
}

TEST(Startup, AStoreThatCannotBeOpenedIsLeftAloneAndTheRunGoesOn) {
    TempDir dir;
    // A folder at the store's path cannot be opened as a database. The folder inside it shows
    // afterwards that nothing was cleared away.
    std::filesystem::create_directories(dir.path() / HeadlessRuntime::kStoreFile / "dentro");
    TestApp t(dir.path());
    EXPECT_EQ(t.screen(), "StartNueva");
    t->userCheck("toggle", true);
    t->userCall("AbrirMenuPrincipal");
    // The choice still reads back within this run, from the store in memory.
    EXPECT_EQ(t->prefs().getInt("nomostrar"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / HeadlessRuntime::kStoreFile / "dentro"));
    EXPECT_NE(t.log().find("se usa uno en memoria"), std::string::npos);
    // The user is told once that the choice will not last, not at every touch.
    t->userCall("OpcionCalculo");
    t->userCall("AbrirPantallaADD");
    t->userCall("ImpresionADD");
    // ASSERT, because the first message is indexed next.
    ASSERT_EQ(t->toldUser().size(), 1u);
    EXPECT_TRUE(t->toldUser()[0].starts_with("No se pudo guardar: ")) << t->toldUser()[0];
}

TEST(Startup, RestartReturnsClassWideValuesToTheirStart) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    // The typed mass and the visit to the help screen give the restart something to undo.
    t->userType("InputMasa", "2500");
    t->userCall("AbrirAyudaMasa");
    t->userCall("CerrarPantalla");
    t->restart();
    // The class-wide mass returns to 0, while the field shows 1000 once the calculator is opened
    // again; 2500 must appear in neither.
    EXPECT_EQ(describeState(t->session(), "AmarresADD", "masa"), "0");
    EXPECT_EQ(describeState(t->session(), "AmarresADD", "estasDeVuelta"), "false");
    EXPECT_EQ(describeState(t->session(), "AmarresMenu", "pantalla"), "(unset)");
    t.toCalculator("AbrirPantallaADD");
    EXPECT_EQ(t.text("InputMasa"), "1000");
}

TEST(Startup, MainMenuOpensItsScreensAndQuits) {
    struct Case {
        const char* action;
        const char* screen;
    };
    for (const Case c :
         {Case{"OpcionCalculo", "SeleccionAmarres"},
          Case{"OpcionAvisoLegalQuesno", "PDF_AvisoLegal"}, Case{"OpcionGuia", "PDF_GuiaQuesna"},
          Case{"OpcionFichas", "BusquedaFichas"}}) {
        // A new app for each option, since choosing one leaves the main menu.
        TestApp t;
        t->userCall("AbrirMenuPrincipal");
        t->userCall(c.action);
        EXPECT_EQ(t.screen(), c.screen);
    }
    TestApp t;
    t->userCall("AbrirMenuPrincipal");
    t->userCall("CerrarAplicacion");
    EXPECT_TRUE(t->closed());
}

} // namespace
} // namespace trinca
