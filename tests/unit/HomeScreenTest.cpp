/*
 * Drives the home screen, the legal notice and the slideshow through TestApp, sending actions by
 * name with userCall and then looking at the current screen, the last address opened, the closed
 * flag or the texts shown. The screen is state that carries from one call to the next, so within a
 * test the order of the actions matters.
 */
#include "TestApp.h"
#include "base/Settings.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// The home screen is not on the road from start-up; it is loaded by name as its links do.
void toHome(TestApp& t) {
    t->loadScreen("Start");
    ASSERT_EQ(t.screen(), "Start");
}

TEST(HomeScreen, EachActionLoadsItsScreen) {
    const std::pair<const char*, const char*> cases[] = {
        {"AbrirPantallaAmarresFree", "SeleccionAmarresFree"},
        {"AbrirPantallaAmarresPro", "SeleccionAmarresPro"},
        {"AbrirPantallaAvisoLegal", "AvisoLegal"},
        {"AbrirPersonalizacion", "Demo_CanvasUI"},
    };
    for (const auto& [action, screen] : cases) {
        // A fresh application for each case, so none starts from the screen the last one opened.
        TestApp t;
        toHome(t);
        t->userCall(action);
        EXPECT_EQ(t.screen(), screen) << action;
    }
}

TEST(HomeScreen, WebLinksOpenTheConfiguredAddressesAndTheScreenStays) {
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"Start", "AbrirZARVO", Settings::sitioFabricante()},
        {"Start", "AbrirGRUPOKORVA", Settings::sitioGrupo()},
        {"Demo_CanvasUI", "AbrirMasInfo", Settings::sitioFabricante() + "/nadrilo/#personalizar"},
    };
    for (const auto& [screen, action, url] : cases) {
        TestApp t;
        t->loadScreen(screen);
        t->userCall(action);
        EXPECT_EQ(t->lastUrl(), url) << action;
        EXPECT_EQ(t.screen(), screen) << action;
    }
    // Were both addresses equal, swapped links would pass the cases above.
    EXPECT_NE(Settings::sitioFabricante(), Settings::sitioGrupo());
}

TEST(HomeScreen, QuitsAtOnceUnlikeTheMethodMenu) {
    TestApp t;
    toHome(t);
    t->userCall("CerrarAplicacion");
    EXPECT_TRUE(t->closed());

    // The same action name has another effect here: it leads to the main menu and the application
    // stays open.
    TestApp menu;
    menu->loadScreen("SeleccionAmarresFree");
    menu->userCall("CerrarAplicacion");
    EXPECT_FALSE(menu->closed());
    EXPECT_EQ(menu.screen(), "MenuPrincipal");
}

TEST(HomeScreen, TheLegalNoticeAndTheSlideshowLeadBackHome) {
    TestApp t;
    toHome(t);
    t->userCall("AbrirPantallaAvisoLegal");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "Start");
    t->userCall("AbrirPersonalizacion");
    t->userCall("AbrirStart");
    EXPECT_EQ(t.screen(), "Start");
    EXPECT_FALSE(t->prefs().find("nomostrar"));
}

TEST(HomeScreen, TheSlideshowPagesForwardAndBackAndStartsOverOnEachVisit) {
    TestApp t;
    toHome(t);
    t->userCall("AbrirPersonalizacion");
    EXPECT_FALSE(t->element("BotonAnterior").visible);
    const std::string first = t.text("TituloDiapositiva");
    std::vector<std::string> titles = {first};
    // Counts the slides by paging until the next button hides, so adding a slide needs no change
    // here.
    while (t->element("BotonSiguiente").visible) {
        t->userCall("DiapositivaSiguiente");
        titles.push_back(t.text("TituloDiapositiva"));
    }
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(t.text("NumeroDiapositiva"),
              std::to_string(titles.size()) + " de " + std::to_string(titles.size()));
    EXPECT_THROW(t->userCall("DiapositivaSiguiente"), InputError);
    t->userCall("DiapositivaAnterior");
    // One step back from the last of n slides shows titles[n - 2], which also proves that the
    // refused step above did not move the slideshow.
    EXPECT_EQ(t.text("TituloDiapositiva"), titles[titles.size() - 2]);

    t->userCall("AbrirStart");
    t->userCall("AbrirPersonalizacion");
    EXPECT_EQ(t.text("TituloDiapositiva"), first);
    EXPECT_EQ(t.text("NumeroDiapositiva"), "1 de " + std::to_string(titles.size()));
}

} // namespace
} // namespace trinca
