// A calculator added as one more row of the calculator table gets its menu entry, its screen,
// its help, instruction and sheet screens, its report and its command-line method, with no
// other change. This runs in a program of its own: the extra row would show in every screen
// list of the main test program.
#include "TestApp.h"
#include "app/Calcular.h"
#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/StateQuery.h"
#include "ui/App.h"

#include <gtest/gtest.h>
#include <sstream>

namespace trinca {
namespace {

constexpr Calc kNueva = static_cast<Calc>(kCalcCount);

// The new method's own state: the common fields and its result.
struct NuevaState : CalculatorState {
    float resultado = 0.0f;
};

// A direct lashing that needs masa / 100 daN: a formula of its own, so the result shows that
// the row's compute action ran and not a built-in one.
void calcularNueva(App& app) {
    NuevaState& st = stateAs<NuevaState>(app.session(), kNueva);
    st.resultado = st.masa / 100.0f;
    app.setText(resultElement(ResultLabel::Resultado),
                "LC: " + formatInt(shownCount(st.resultado)) + " daN");
}

CalculatorSpec nuevaRow() {
    CalculatorSpec row = calculatorSpec(Calc::ADD); // the texts and lists of a direct one
    row.id = kNueva;
    row.key = "NUE";
    row.code = "NUE_QN";
    row.methodTitle = "Amarre nuevo";
    row.helps = {{"AbrirAyudaMasa", "AyudaMasaNUE", "Ayuda: masa de la carga"}};
    row.results = {{ResultLabel::Resultado, "Pulse CALCULAR."}};
    row.newState = newState<NuevaState>;
    row.evaluate = nullptr;
    row.compute = calcularNueva;
    row.advice = nullptr; // the diagonal lashing's advice is not the new method's
    row.rules = nullptr;
    row.sidewaysCapacity = nullptr;
    // Its own figures where the copied row names the diagonal lashing's.
    row.cifra = [](const CalculatorState& s) {
        return CifraMetodo{Cifra::Trincas, stateAs<NuevaState>(s).resultado, 0.0f};
    };
    // The diagonal lashing's report, with the new method's own result under its key.
    for (PrintKey& key : row.print.report.keys)
        if (key.kind == PrintKey::Kind::Result)
            key.field = ownField(&NuevaState::resultado);
    row.print.reportCode = "NUE";
    row.stateFields = {};
    row.cliName = "NUE";
    row.cliOrder = 100; // after every built-in method
    row.resultValues = {{"resultado", ResultUnit::DaN, ownField(&NuevaState::resultado)}};
    row.instructionCode = "ADR";
    row.instructionPictures = {4, 3, 2, 1, 0};
    return row;
}

class NewCalculator : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { addCalculator(nuevaRow()); }
    test::TestApp app;
};

TEST_F(NewCalculator, OpensFromTheMenuAndComputesWithItsOwnAction) {
    app.toMethodMenu();
    ASSERT_NE(app->findElement("BotonAbrirPantallaNUE"), nullptr);
    app->userCall("AbrirPantallaNUE");
    EXPECT_EQ(app.screen(), "ScreenNUE_QN");
    EXPECT_EQ(app->session().pantalla, "NUE_QN");
    app->userType("InputMasa", "2500");
    app->userCall("CalcularAmarresNUE");
    EXPECT_EQ(app.text("TextResultado"), "LC: 25 daN");
    EXPECT_EQ(describeState(app->session(), "AmarresNUE", "resultado"), "25");
    EXPECT_EQ(describeState(app->session(), "AmarresNUE", "masa"), "2500");
}

TEST_F(NewCalculator, HelpInstructionAndSheetReturnToIt) {
    app.toCalculator("AbrirPantallaNUE");
    app->userSelect("DropboxTipoCarga", 1);

    app->userCall("AbrirAyudaMasa");
    EXPECT_EQ(app.screen(), "AyudaMasaNUE");
    EXPECT_EQ(app->current()->def->owner, "AyudaNUE");
    app->userCall("CerrarPantalla");
    EXPECT_EQ(app.screen(), "ScreenNUE_QN");

    app->userCall("AbrirPantallaInstruccion");
    EXPECT_EQ(app.screen(), "ScreenInstruccionNUE");
    EXPECT_EQ(app->element("ImagenInstruccion").image, "micro/micro_ADR_03");
    app->userCall("CerrarPantalla");

    app->userCall("AbrirPantallaFichaTecnica");
    EXPECT_EQ(app.screen(), "FichasTecnicasNUE");
    EXPECT_EQ(app->element("ImagenFicha").image, "fichas_tecnicas/ficha_ADD_01");
    app->userCall("CerrarPantalla");
    EXPECT_EQ(app.screen(), "ScreenNUE_QN");
    EXPECT_TRUE(stateOf(app->session(), kNueva).estasDeVuelta);
}

TEST_F(NewCalculator, PrintsItsReportAndTheReportClosesToIt) {
    app.toCalculator("AbrirPantallaNUE");
    app->userType("InputMasa", "1500");
    app->userCall("ImpresionNUE");
    EXPECT_EQ(app.screen(), "ImpresionNUE");
    EXPECT_EQ(app.runtime().prefs().getString("impresion"), "NUE");
    EXPECT_FLOAT_EQ(app.runtime().prefs().getFloat("masaADD"), 1500.0f);
    EXPECT_FLOAT_EQ(app.runtime().prefs().getFloat("add_resultado"), 15.0f);
    EXPECT_NE(app.text("datosIntroducidos"), "");
    app->invoke("Cerrar");
    EXPECT_EQ(app.screen(), "ScreenNUE_QN");
}

TEST_F(NewCalculator, IsAMethodOfTheOneShotCalculation) {
    EXPECT_TRUE(calcularMethods().ends_with(" NUE")) << calcularMethods();
    std::ostringstream out;
    EXPECT_EQ(runCalcular({"NUE", "--masa", "800", "--json"}, out), 0);
    EXPECT_EQ(out.str(), "{\"method\":\"NUE\",\"transporte\":\"carretera\",\"inputs\":{"
                         "\"rozamiento\":0.45,\"masa\":800,"
                         "\"angulo\":70,\"angulob\":70},\"results\":{\"resultado\":8},"
                         "\"labels\":[\"LC: 8 daN\"],\"avisos\":[],\"respuesta\":{\"valor\":2000,"
                         "\"unidad\":\"daN\",\"texto\":\"4 trincas de LC ≥ 2\u00A0000 daN\","
                         "\"imposible\":false,\"codigos\":[\"lc-minima\"]}}\n");
}

} // namespace
} // namespace trinca
