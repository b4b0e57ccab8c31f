/*
 * Checks which picture the instruction screen shows for the load type held in a calculator's
 * state, and where closing that screen leads. The table-driven test writes the index straight into
 * the state, opens the help through its button action and compares the element's image. A second
 * test goes through the list on screen instead, and a third loads instruction screens directly, so
 * that the method code in the session and the screen's class disagree. Closing is checked by two
 * separate results: the screen that comes back and the estasDeVuelta flag of one calculator's
 * state.
 */
#include "TestApp.h"
#include "calculators/CalculatorState.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// One row: the menu action that opens the calculator, the state that receives loadType, and the
// expected picture. The action and the id are separate because their names differ for one method:
// AbrirPantallaASEV goes with Calc::AS.
struct Case {
    const char* menuAction;
    Calc id;
    int loadType;
    const char* image; // "(layout)": the picture the screen's layout gives it
};

// Tells a picture set at run time from one left to the layout. Without the imageSet check, an
// index that has no picture, such as ASED with 8, could not be told apart from one that sets it.
std::string shownImage(TestApp& t) {
    const Element& e = t->element("ImagenInstruccion");
    return e.imageSet ? e.image : "(layout)";
}

TEST(HelpInstruction, ThePictureOfTheChosenLoadType) {
    const Case cases[] = {
        {"AbrirPantallaASED", Calc::ASED, 3, "micro/micro_ASED_03"},
        {"AbrirPantallaASED", Calc::ASED, 5, "micro/micro_ASED_05"},
        {"AbrirPantallaASED", Calc::ASED, 8, "(layout)"},
        {"AbrirPantallaADD", Calc::ADD, 4, "micro/micro_ADD_04"},
        {"AbrirPantallaADD", Calc::ADD, 5, "(layout)"},
        {"AbrirPantallaADR", Calc::ADR, 4, "micro/micro_ADR_04"},
        {"AbrirPantallaADR", Calc::ADR, 5, "(layout)"},
        {"AbrirPantallaAEB", Calc::AEB, 7, "micro/micro_AEB_07"},
        {"AbrirPantallaAPR", Calc::APR, 0, "micro/micro_APR_00"},
        {"AbrirPantallaAPR", Calc::APR, -1, "(layout)"},
        // AS and ASEVL show the ASED pictures through their own mapping.
        {"AbrirPantallaASEV", Calc::AS, 0, "micro/micro_ASED_00"},
        {"AbrirPantallaASEV", Calc::AS, 1, "micro/micro_ASED_01"},
        {"AbrirPantallaASEV", Calc::AS, 2, "micro/micro_ASED_02"},
        {"AbrirPantallaASEV", Calc::AS, 3, "micro/micro_ASED_04"},
        {"AbrirPantallaASEV", Calc::AS, 4, "micro/micro_ASED_06"},
        {"AbrirPantallaASEV", Calc::AS, 5, "micro/micro_ASED_07"},
        {"AbrirPantallaASEV", Calc::AS, 6, "micro/micro_ASED_06"},
        {"AbrirPantallaASEV", Calc::AS, 7, "micro/micro_ASED_07"},
        {"AbrirPantallaASEV", Calc::AS, 8, "(layout)"},
        {"AbrirPantallaASEVL", Calc::ASEVL, 3, "micro/micro_ASED_04"},
        {"AbrirPantallaASEVL", Calc::ASEVL, 6, "micro/micro_ASED_06"},
        {"AbrirPantallaASEVL", Calc::ASEVL, 7, "micro/micro_ASED_07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menuAction) + " " + std::to_string(c.loadType));
        // A new app for each row keeps the load type and the estasDeVuelta flag of one row from
        // deciding the result of the next.
        TestApp t;
        t.toCalculator(c.menuAction);
        // Remembered before the help opens, since the table holds no screen names to compare with
        // after closing.
        const std::string calculator = t.screen();
        // Indices no list offers come from an earlier choice in the stored state.
        stateOf(t->session(), c.id).seleccionTipoCarga = c.loadType;
        // The index must already be in the state here: the picture is read straight after this
        // call.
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
    // Index 6 has to end as picture 06, the same one that index 4 gives in the table above.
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
    // The session's code comes from opening ASEVL, while the help loaded below belongs to ASEV.
    // Load type 2 would show micro_ASED_02 if the code matched, so the layout picture here is due
    // to the code and not to the index.
    TestApp t;
    t.toCalculator("AbrirPantallaASEVL");
    stateOf(t->session(), Calc::AS).seleccionTipoCarga = 2;
    t->loadScreen("ScreenInstruccionASEV");
    EXPECT_EQ(shownImage(t), "(layout)");
    t->userCall("CerrarPantalla");
    EXPECT_EQ(t.screen(), "ScreenASEVL");
    // The flag lands on the state of the help's own class, AS, although the screen that came back
    // is ASEVL.
    EXPECT_TRUE(stateOf(t->session(), Calc::AS).estasDeVuelta);
    EXPECT_FALSE(stateOf(t->session(), Calc::ASEVL).estasDeVuelta);

    TestApp fresh; // pantalla never set
    fresh->loadScreen("ScreenInstruccion");
    EXPECT_EQ(shownImage(fresh), "(layout)");
    // Lower case on purpose: a comparison that ignored case would accept this code and could set a
    // picture.
    fresh->session().pantalla = "ased";
    fresh->loadScreen("ScreenInstruccion");
    EXPECT_EQ(shownImage(fresh), "(layout)");
}

} // namespace
} // namespace trinca
