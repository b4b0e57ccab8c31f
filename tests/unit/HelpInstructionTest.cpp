#include "TestApp.h"
#include "calculators/CalculatorState.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

struct Case {
    const char* menuAction;
    Calc id;
    int loadType;
    const char* image; // "(layout)": the picture the screen's layout gives it
};

std::string shownImage(TestApp& t) {
    const Element& e = t->element("ImagenInstruccion");
    return e.imageSet ? e.image : "(layout)";
}

TEST(HelpInstruction, ThePictureOfTheChosenLoadType) {
    const Case cases[] = {
        {"AbrirPantallaASED", Calc::Amarres, 3, "micro/micro_ASED_03"},
        {"AbrirPantallaASED", Calc::Amarres, 5, "micro/micro_ASED_05"},
        {"AbrirPantallaASED", Calc::Amarres, 8, "(layout)"},
        {"AbrirPantallaADD", Calc::AmarresADD, 4, "micro/micro_ADD_04"},
        {"AbrirPantallaADD", Calc::AmarresADD, 5, "(layout)"},
        {"AbrirPantallaADR", Calc::AmarresADR, 4, "micro/micro_ADR_04"},
        {"AbrirPantallaADR", Calc::AmarresADR, 5, "(layout)"},
        {"AbrirPantallaAEB", Calc::AmarresAEB, 7, "micro/micro_AEB_07"},
        {"AbrirPantallaAPR", Calc::AmarresAPR, 0, "micro/micro_APR_00"},
        {"AbrirPantallaAPR", Calc::AmarresAPR, -1, "(layout)"},
        // AS and ASEVL show the ASED pictures through their own mapping.
        {"AbrirPantallaASEV", Calc::AmarresASEV, 0, "micro/micro_ASED_00"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 1, "micro/micro_ASED_01"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 2, "micro/micro_ASED_02"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 3, "micro/micro_ASED_04"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 4, "micro/micro_ASED_06"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 5, "micro/micro_ASED_07"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 6, "micro/micro_ASED_06"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 7, "micro/micro_ASED_07"},
        {"AbrirPantallaASEV", Calc::AmarresASEV, 8, "(layout)"},
        {"AbrirPantallaASEVL", Calc::AmarresASEVL, 3, "micro/micro_ASED_04"},
        {"AbrirPantallaASEVL", Calc::AmarresASEVL, 6, "micro/micro_ASED_06"},
        {"AbrirPantallaASEVL", Calc::AmarresASEVL, 7, "micro/micro_ASED_07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menuAction) + " " + std::to_string(c.loadType));
        TestApp t;
        t.toCalculator(c.menuAction);
        const std::string calculator = t.screen();
        // Indices no list offers come from an earlier choice in the stored state.
        stateOf(t->session(), c.id).seleccionTipoCarga = c.loadType;
        t->userCall("AbrirPantallaInstruccion");
        EXPECT_EQ(shownImage(t), c.image);
        t->userCall("CerrarPantalla");
        EXPECT_EQ(t.screen(), calculator);
        EXPECT_TRUE(stateOf(t->session(), c.id).estasDeVuelta);
    }
}

TEST(HelpInstruction, TheListChoiceReachesThePictureAndTheValuesComeBack) {
    TestApp t;
    t.toCalculator("AbrirPantallaASEV");
    t->userSelect("DropboxTipoCarga", 6);
    t->userType("InputMasa", "777");
    t->userCall("AbrirPantallaInstruccion");
    EXPECT_EQ(t.screen(), "ScreenInstruccionASEV");
    EXPECT_EQ(shownImage(t), "micro/micro_ASED_06");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "ScreenAS_QN");
    EXPECT_EQ(t.text("InputMasa"), "777");
}

// The picture needs the method code of the screen's own class, compared exactly; the close
// still goes where the code points.
TEST(HelpInstruction, AnotherMethodCodeLeavesTheLayoutPicture) {
    TestApp t;
    t.toCalculator("AbrirPantallaASEVL");
    stateOf(t->session(), Calc::AmarresASEV).seleccionTipoCarga = 2;
    t->loadScreen("ScreenInstruccionASEV");
    EXPECT_EQ(shownImage(t), "(layout)");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "ScreenASEVL");
    EXPECT_TRUE(stateOf(t->session(), Calc::AmarresASEV).estasDeVuelta);
    EXPECT_FALSE(stateOf(t->session(), Calc::AmarresASEVL).estasDeVuelta);

    TestApp fresh; // pantalla never set
    fresh->loadScreen("ScreenInstruccion");
    EXPECT_EQ(shownImage(fresh), "(layout)");
    fresh->session().pantalla = "ased";
    fresh->loadScreen("ScreenInstruccion");
    EXPECT_EQ(shownImage(fresh), "(layout)");
}

} // namespace
} // namespace trinca
