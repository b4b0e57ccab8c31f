#include "documents/TechnicalSheetScreens.h"

#include "app/Settings.h"
#include "calculators/CalculatorTable.h"
#include "calculators/NumberText.h"
#include "calculators/ReturnToCalculator.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kImage = "ImagenFicha";
// Every class links sheets 0 to 7, even where fewer images are built in.
constexpr int kLinkedSheets = 8;

struct SheetFiles {
    const char* fileCode;
    int images;
};

SheetFiles sheetFiles(Calc id) {
    switch (id) {
    case Calc::Amarres:
        return {"ASED", 8};
    case Calc::AmarresADD:
        return {"ADD", 5};
    case Calc::AmarresADR:
        return {"ADR", 5};
    case Calc::AmarresAEB:
        return {"AEB", 8};
    case Calc::AmarresAPR:
        return {"APR", 8};
    case Calc::AmarresASEV:
    case Calc::AmarresASEVL:
        // No sheet carries the code ASEVL: the longitudinal method shows the AS sheets.
        return {"ASEV", 8};
    }
    return {"ASED", 8};
}

std::string sheetName(const SheetFiles& files, int index) {
    return std::string("ficha_") + files.fileCode + "_" + formatTwoDigits(index);
}

} // namespace

ScreenDef technicalSheetScreen(const CalculatorSpec& calculator, std::string cliente) {
    ScreenDef def;
    def.name = calculator.fichaScreen;
    def.title = "Ficha técnica";
    def.owner = "FichasTecnicas" + calculator.className.substr(std::string("Amarres").size());
    def.back = "CerrarPantalla";
    def.elements = {
        image(kImage, "fichas_tecnicas/ficha"),
        button("BotonDescargar", "Descargar la ficha en PDF", "DescargarPDF", Style::Secondary),
        button("BotonCerrar", "Volver al cálculo", "CerrarPantalla"),
    };
    const Calc id = calculator.id;
    const std::string code = calculator.code;
    const SheetFiles files = sheetFiles(id);
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = [id, code, files, cliente](App& app) {
        if (!cliente.empty())
            app.session().cliente[static_cast<std::size_t>(id)] = cliente;
        app.element(kImage);
        if (app.session().pantalla != code)
            return;
        int index = app.session()[id].seleccionTipoCarga;
        if (index >= 0 && index < files.images)
            app.setImage(kImage, "fichas_tecnicas/" + sheetName(files, index));
    };
    def.handlers["DescargarPDF"] = [id, files](App& app) {
        int index = app.session()[id].seleccionTipoCarga;
        if (index < 0 || index >= kLinkedSheets)
            return;
        app.openUrl(Settings::sitioFabricante() + "/wp-content/uploads/fichas/" +
                    app.session().cliente[static_cast<std::size_t>(id)] + "/" +
                    sheetName(files, index) + ".pdf");
    };
    def.handlers["CerrarPantalla"] = [id](App& app) { returnToCalculator(app, id); };
    return def;
}

} // namespace trinca
