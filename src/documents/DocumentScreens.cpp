#include "documents/DocumentScreens.h"

#include "app/ScreenNames.h"
#include "app/Settings.h"
#include "calculators/CalculatorTable.h"
#include "calculators/ReturnToCalculator.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

Handler opener(const std::string& screen) {
    return [screen](App& app) { app.loadScreen(screen); };
}

struct SheetSpec {
    const char* fileCode; // ASEVL shows the AS sheets
    int images;
};

SheetSpec sheetSpec(Calc id) {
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
        return {"ASEV", 8};
    }
    return {"ASED", 8};
}

ScreenDef fichaScreen(const CalculatorSpec& spec) {
    ScreenDef def;
    def.name = spec.fichaScreen;
    def.title = "Ficha técnica";
    def.owner = "FichasTecnicas" + spec.className.substr(7);
    def.back = "CerrarPantalla";
    def.elements = {
        image("ImagenFicha", "fichas_tecnicas/ficha"),
        button("BotonDescargar", "Descargar la ficha en PDF", "DescargarPDF", Style::Secondary),
        button("BotonCerrar", "Volver al cálculo", "CerrarPantalla"),
    };
    Calc id = spec.id;
    std::string code = spec.code;
    SheetSpec sheet = sheetSpec(id);
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = [id, code, sheet](App& app) {
        app.element("ImagenFicha");
        if (app.session().pantalla != code)
            return;
        int index = app.session()[id].seleccionTipoCarga;
        if (index >= 0 && index < sheet.images)
            app.setImage("ImagenFicha", std::string("fichas_tecnicas/ficha_") + sheet.fileCode +
                                            "_" + twoDigits(index));
    };
    def.handlers["DescargarPDF"] = [id, sheet](App& app) {
        int index = app.session()[id].seleccionTipoCarga;
        if (index < 0 || index > 7)
            return;
        std::string file =
            std::string("/ficha_") + sheet.fileCode + "_" + twoDigits(index) + ".pdf";
        app.openUrl(Settings::sitioFabricante() + "/wp-content/uploads/fichas/" +
                    app.session().cliente[static_cast<std::size_t>(id)] + file);
    };
    def.handlers["CerrarPantalla"] = [id](App& app) { returnToCalculator(app, id); };
    return def;
}

ScreenDef catalogueScreen() {
    ScreenDef def;
    def.name = screens::kBusquedaFichas;
    def.title = "Fichas de estiba";
    def.owner = "ListTest";
    def.back = "Cerrar";
    Element search = field("textoBusqueda", "Buscar", "", false);
    search.onTextChanged = "CambioTexto";
    def.elements = {
        search,
        rowList("opciones"),
        pdfViewer("m_Viewer"),
        button("BotonUltimaFicha", "Última ficha abierta", "AbrirCompartirFicha", Style::Secondary),
        button("BotonCerrar", "Volver al menú", "Cerrar", Style::Link),
    };
    def.handlers["Cerrar"] = opener(screens::kMenuPrincipal);
    def.handlers["AbrirCompartirFicha"] = opener(screens::kPdfFicha);
    def.handlers["CambioTexto"] = [](App&) {};
    return def;
}

ScreenDef fichaPdfScreen() {
    ScreenDef def;
    def.name = screens::kPdfFicha;
    def.title = "Ficha de estiba";
    def.owner = "PDF_CompartirFicha";
    def.back = "Cerrar";
    def.elements = {
        pdfViewer("PDFViewer"),
        button("BotonCompartir", "Compartir", "CompartirPDF"),
        button("BotonCerrar", "Volver a las fichas", "Cerrar", Style::Link),
    };
    def.handlers["Cerrar"] = opener(screens::kBusquedaFichas);
    def.handlers["CompartirPDF"] = [](App&) {};
    return def;
}

ScreenDef fixedPdfScreen(const char* name, const char* title, const char* shareHandler,
                         const char* closeHandler) {
    ScreenDef def;
    def.name = name;
    def.title = title;
    def.owner = "PDF_script";
    def.back = closeHandler;
    def.elements = {
        pdfViewer("PDFViewer"),
        button("BotonCompartir", "Compartir", shareHandler),
        button("BotonCerrar", "Volver", closeHandler, Style::Link),
    };
    def.handlers["Cerrar"] = opener(screens::kMenuPrincipal);
    def.handlers["CerrarAmarres"] = opener(screens::kSeleccionAmarres);
    def.handlers["OnShare"] = [](App& app) { app.log("User shared recording!"); };
    def.handlers[shareHandler] = [](App&) {};
    return def;
}

} // namespace

void addDocumentScreens(ScreenCatalog& catalog) {
    for (const auto& spec : calculatorSpecs())
        catalog.add(fichaScreen(spec));
    catalog.add(catalogueScreen());
    catalog.add(fichaPdfScreen());
    catalog.add(fixedPdfScreen(screens::kPdfAvisoLegal, "Aviso legal", "CompartirPDF", "Cerrar"));
    catalog.add(fixedPdfScreen(screens::kPdfGuia, "Guía de sujeción de cargas",
                               "CompartirPDF_GuiaQuesna", "Cerrar"));
    catalog.add(fixedPdfScreen(screens::kPdfBloqueo, "Amarre con bloqueo", "CompartirPDF_Bloqueo",
                               "CerrarAmarres"));
}

} // namespace trinca
