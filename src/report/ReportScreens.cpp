#include "report/ReportScreens.h"

#include "base/ReportKeys.h"
#include "calculators/CalculatorTable.h"
#include "report/ReportTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kDatosIntroducidos = "datosIntroducidos";
constexpr const char* kDespliegue = "despliegue";
constexpr const char* kResultado = "resultado";
constexpr const char* kCompartir = "compartir";
constexpr const char* kCerrar = "cerrar";

// What the screen read from "impresion" when it loaded, the calculator that printed it and the
// layout that calculator chose.
constexpr const char* kQueImprimir = "queImprimir";
constexpr const char* kCalculator = "calculator";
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
    if (const CalculatorSpec* spec = reportCalculator(app.prefs(), code)) {
        const ReportLayout layout = spec->print.layout;
        app.screen().locals[kCalculator] = spec;
        app.screen().locals[kLayout] = layout;
        const ReportTexts t = reportTexts(app.prefs(), layout);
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
    const CalculatorSpec* const* printed = app.screen().local<const CalculatorSpec*>(kCalculator);
    if (!printed)
        return;
    const CalculatorSpec* spec = *printed;
    // The report closes to its calculator by name, whatever method code the menu last stored.
    app.session()[spec->id].estasDeVuelta = true;
    app.loadScreen(spec->screenName());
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
    // One screen per report, however many calculators print it.
    std::vector<std::string> added;
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (!spec.print.reportCode ||
            std::find(added.begin(), added.end(), spec.print.screen) != added.end())
            continue;
        added.push_back(spec.print.screen);
        catalog.add(reportScreen(spec.print.screen));
    }
}

} // namespace trinca
