/*
 * Builds the screen that shows a calculator's technical sheet and offers its PDF. Loading stores
 * the client code, if one was given, and then picks the image from the load type held in the
 * session; the download handler reads both again when pressed, so its link follows the session's
 * present values.
 */
#include "documents/TechnicalSheetScreens.h"

#include "base/NumberText.h"
#include "base/Settings.h"
#include "calculators/CalculatorTable.h"
#include "calculators/ReturnToCalculator.h"
#include "documents/DocumentTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kImage = "ImagenFicha";
// Every class links sheets 0 to 7, even where fewer images are built in.
constexpr int kLinkedSheets = 8;

std::string sheetName(const CalculatorSpec& calculator, int index) {
    return "ficha_" + calculator.sheetCode + "_" + formatTwoDigits(index);
}

} // namespace

ScreenDef technicalSheetScreen(const CalculatorSpec& calculator, std::string cliente) {
    ScreenDef def;
    def.name = calculator.sheetScreen();
    def.title = documentText(DocumentText::FichaTecnica);
    def.owner = calculator.sheetOwner();
    def.back = "CerrarPantalla";
    def.elements = {
        image(kImage, "fichas_tecnicas/ficha"),
        button("BotonDescargar", documentText(DocumentText::DescargarFicha), "DescargarPDF",
               Style::Secondary),
        button("BotonCerrar", documentText(DocumentText::VolverAlCalculo), "CerrarPantalla"),
    };
    const CalculatorSpec* spec = &calculator; // rows live as long as the run
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = [spec, cliente](App& app) {
        // Done before the screen check below, so the code is stored even when the image is left
        // alone.
        if (!cliente.empty())
            clienteOf(app.session(), spec->id) = cliente;
        app.element(kImage);
        if (app.session().pantalla != spec->code)
            return;
        // The generic image stays when the index has no picture of its own: with sheetImages at 3,
        // index 2 has one and index 3 does not.
        int index = stateOf(app.session(), spec->id).seleccionTipoCarga;
        if (index >= 0 && index < spec->sheetImages)
            app.setImage(kImage, "fichas_tecnicas/" + sheetName(*spec, index));
    };
    def.handlers["DescargarPDF"] = [spec](App& app) {
        // Bounded by kLinkedSheets and not by sheetImages, so index 5 opens a link even with three
        // images built in; a negative index or 8 does nothing.
        int index = stateOf(app.session(), spec->id).seleccionTipoCarga;
        if (index < 0 || index >= kLinkedSheets)
            return;
        app.openUrl(Settings::sitioFabricante() + "/wp-content/uploads/fichas/" +
                    clienteOf(app.session(), spec->id) + "/" + sheetName(*spec, index) + ".pdf");
    };
    const Calc id = calculator.id;
    def.handlers["CerrarPantalla"] = [id](App& app) { returnToCalculator(app, id); };
    return def;
}

} // namespace trinca
