#include "report/ReportScreens.h"

#include "app/ScreenNames.h"
#include "calculators/CalculatorTable.h"
#include "report/ReportKeys.h"
#include "report/ReportTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kDatosIntroducidos = "datosIntroducidos";
constexpr const char* kDespliegue = "despliegue";
constexpr const char* kResultado = "resultado";
constexpr const char* kCompartir = "compartir";
constexpr const char* kCerrar = "cerrar";

// What the screen read from "impresion" when it loaded, and the layout that code chose.
constexpr const char* kQueImprimir = "queImprimir";
constexpr const char* kLayout = "layout";

constexpr long long kTiempoMicros = 2'000'000;
constexpr int kCaptureScale = 4;

std::string imageName(const std::string& code) {
    return "impresion" + code + ".png";
}

std::string imagePath(const App& app, const std::string& code) {
    return app.dataFolder().string() + "/" + imageName(code);
}

// Runs every 2 seconds while the report is shown. The buttons start hidden so that the capture
// taken on loading shows the report alone.
void tiempo(App& app) {
    app.log("Fin...");
    const BuildKind kind = app.platform().buildKind();
    app.setVisible(kCompartir, kind != BuildKind::Windows && kind != BuildKind::MacOS);
    app.setVisible(kCerrar, true);
}

void cargar(App& app) {
    const std::string code = app.prefs().getString(reportkeys::kImpresion);
    app.screen().locals[kQueImprimir] = code;
    if (std::optional<ReportLayout> layout = reportLayout(app.prefs(), code)) {
        app.screen().locals[kLayout] = *layout;
        const ReportTexts t = reportTexts(app.prefs(), *layout);
        app.setText(kDatosIntroducidos, t.datos);
        app.setText(kDespliegue, t.despliegue);
        app.setText(kResultado, app.text(kResultado) + t.resultado);
        app.startSequence(TimedSequence{"Tiempo", {{kTiempoMicros, tiempo}}, true});
    }
    app.requestCapture(imageName(code), kCaptureScale);
    app.log("Guardado en... " + imagePath(app, code));
}

void compartirCalculo(App& app) {
    const std::string path = imagePath(app, app.prefs().getString(reportkeys::kImpresion));
    app.log("archivo... " + path);
    app.log("videoPath = " + path);
    app.share({path});
}

void cerrar(App& app) {
    const ReportLayout* layout = app.screen().local<ReportLayout>(kLayout);
    if (!layout)
        return;
    Calc id = Calc::AmarresASEV;
    switch (*layout) {
    case ReportLayout::APR:
        id = Calc::AmarresAPR;
        break;
    case ReportLayout::ADD:
        id = Calc::AmarresADD;
        break;
    case ReportLayout::AEB:
        id = Calc::AmarresAEB;
        break;
    case ReportLayout::AS:
        id = Calc::AmarresASEV;
        break;
    case ReportLayout::ASEVL:
        id = Calc::AmarresASEVL;
        break;
    case ReportLayout::ASED:
        id = Calc::Amarres;
        break;
    case ReportLayout::ADR:
        id = Calc::AmarresADR;
        break;
    }
    // The report closes to its calculator by name, whatever method code the menu last stored.
    app.session()[id].estasDeVuelta = true;
    app.loadScreen(calculatorSpec(id).screenName());
}

ScreenDef reportScreen(const char* name) {
    ScreenDef def;
    def.name = name;
    def.title = "Informe de cálculo";
    def.owner = "ImpresionCalculosFinal";
    Element compartir = button(kCompartir, "Compartir", "CompartirCalculo");
    compartir.visible = false;
    Element cerrarBoton = button(kCerrar, "Cerrar", "Cerrar", Style::Secondary);
    cerrarBoton.visible = false;
    def.elements = {
        label(kDatosIntroducidos, "", Style::Paragraph),
        label(kDespliegue, "", Style::Paragraph),
        label(kResultado, "RESULTADO: ", Style::Result),
        compartir,
        cerrarBoton,
    };
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = cargar;
    def.handlers["CompartirCalculo"] = compartirCalculo;
    def.handlers["Cerrar"] = cerrar;
    return def;
}

} // namespace

void addReportScreens(ScreenCatalog& catalog) {
    for (const char* name : {screens::kImpresionADD, screens::kImpresionAEB, screens::kImpresionAPR,
                             screens::kImpresionAS})
        catalog.add(reportScreen(name));
}

} // namespace trinca
