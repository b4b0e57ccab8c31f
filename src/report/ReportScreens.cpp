#include "report/ReportScreens.h"

#include "base/ReportKeys.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/PrintHeader.h"
#include "platform/MapPreferenceStore.h"
#include "platform/RecordingPreferenceStore.h"
#include "report/HistoryScreen.h"
#include "report/ReportModel.h"
#include "report/ReportTextTable.h"
#include "report/ReportTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kTituloInforme = "tituloInforme";
constexpr const char* kCabecera = "cabecera";
constexpr const char* kDatosIntroducidos = "datosIntroducidos";
constexpr const char* kDespliegue = "despliegue";
constexpr const char* kResultado = "resultado";
constexpr const char* kPalabras = "resultadoEnPalabras";
constexpr const char* kConsejos = "consejos";
constexpr const char* kNotas = "notas";
constexpr const char* kCompartir = "compartir";
constexpr const char* kCompartirPDF = "compartirPDF";
constexpr const char* kCerrar = "cerrar";
constexpr const char* kBorrar = "borrarInforme";

// What the screen read from "impresion" when it loaded, the calculator that printed it and the
// layout that calculator chose.
constexpr const char* kQueImprimir = "queImprimir";
constexpr const char* kCalculator = "calculator";
constexpr const char* kLayout = "layout";
// The history entry shown, when the report was opened from the history.
constexpr const char* kEntrada = "entrada";

constexpr long long kTiempoMicros = 2'000'000;
constexpr int kCaptureScale = 4;

std::string imageName(const std::string& code) {
    return "impresion" + code + ".png";
}

std::string pdfName(const std::string& code) {
    return "impresion" + code + ".pdf";
}

bool reopened(App& app) {
    return app.screen().local<std::int64_t>(kEntrada) != nullptr;
}

// The code the files of the report shown are named after: a report from the history keeps its
// own, a fresh one reads the store as it is now.
std::string fileCode(App& app) {
    if (reopened(app))
        if (const std::string* code = app.screen().local<std::string>(kQueImprimir))
            return *code;
    return app.prefs().getString(reportkeys::kImpresion);
}

std::string dataPath(const App& app, const std::string& name) {
    return app.dataFolder().string() + "/" + name;
}

// Runs every 2 seconds while the report is shown. The buttons start hidden so that the capture
// taken on loading shows the report alone.
void tiempo(App& app) {
    app.log("Fin...");
    const BuildKind kind = app.platform().buildKind();
    const bool canShare = kind != BuildKind::Windows && kind != BuildKind::MacOS;
    app.setVisible(kCompartir, canShare);
    app.setVisible(kCompartirPDF, canShare);
    app.setVisible(kCerrar, true);
    if (reopened(app))
        app.setVisible(kBorrar, true);
}

void show(App& app, const ReportDocument& doc) {
    app.setText(kTituloInforme, doc.text(ReportBlockKind::Title));
    app.setText(kCabecera, doc.text(ReportBlockKind::Header));
    app.setText(kDatosIntroducidos, doc.text(ReportBlockKind::Data));
    app.setText(kDespliegue, doc.text(ReportBlockKind::Formula));
    app.setText(kResultado, doc.text(ReportBlockKind::Result));
    for (auto [name, kind] : {std::pair{kPalabras, ReportBlockKind::Words},
                              std::pair{kConsejos, ReportBlockKind::Advice},
                              std::pair{kNotas, ReportBlockKind::Notes}}) {
        app.setText(name, doc.text(kind));
        app.setVisible(name, !doc.text(kind).empty());
    }
    app.startSequence(TimedSequence{"Tiempo", {{kTiempoMicros, tiempo}}, true});
}

void requestFiles(App& app, const std::string& code, const ReportDocument* doc) {
    app.requestCapture(imageName(code), kCaptureScale);
    app.log("Guardado en... " + dataPath(app, imageName(code)));
    if (doc)
        app.requestPdf(pdfName(code), *doc);
}

// A report from the history: every text from the values stored with it, nothing recomputed,
// and no new entry.
void cargarDelHistorial(App& app, std::int64_t id) {
    const std::optional<HistoryEntry> entry = app.history().find(id);
    if (!entry) {
        app.log("Historial: el informe " + std::to_string(id) + " ya no está");
        app.loadScreen(screens::kHistorial);
        return;
    }
    app.screen().locals[kEntrada] = id;
    app.screen().locals[kQueImprimir] = entry->code;
    MapPreferenceStore values(entry->values);
    std::optional<ReportDocument> doc;
    if (const CalculatorSpec* spec = reportCalculator(values, entry->code)) {
        app.screen().locals[kCalculator] = spec;
        app.screen().locals[kLayout] = spec->print.layout;
        doc = buildReport(values, spec->print.layout);
        show(app, *doc);
    }
    requestFiles(app, entry->code, doc ? &*doc : nullptr);
}

void cargar(App& app) {
    if (std::optional<std::int64_t> id = std::exchange(app.session().informeHistorial, {})) {
        cargarDelHistorial(app, *id);
        return;
    }
    // Everything the report reads is kept, so that the history can show it again as it was.
    RecordingPreferenceStore values(app.prefs());
    const std::string code = values.getString(reportkeys::kImpresion);
    app.screen().locals[kQueImprimir] = code;
    std::optional<ReportDocument> doc;
    if (const CalculatorSpec* spec = reportCalculator(values, code)) {
        app.screen().locals[kCalculator] = spec;
        app.screen().locals[kLayout] = spec->print.layout;
        doc = buildReport(values, spec->print.layout);
        show(app, *doc);
    }
    requestFiles(app, code, doc ? &*doc : nullptr);
    if (!doc)
        return;
    HistoryEntry entry;
    entry.time = app.platform().wallClock();
    entry.code = code;
    entry.method = values.getString(reportkeys::kMetodoInforme);
    if (entry.method.empty())
        entry.method = code;
    entry.summary = doc->text(ReportBlockKind::Words);
    for (const auto& advice : storedAdvice(values.getString(reportkeys::kAvisosInforme)))
        entry.advice.push_back(advice.first);
    entry.files = {imageName(code), pdfName(code)};
    entry.values = values.recorded();
    try {
        app.history().add(entry);
    } catch (const std::exception& e) {
        // The report is shown and its files written all the same.
        app.log(std::string("Historial: no se pudo guardar el informe: ") + e.what());
    }
}

void compartirCalculo(App& app) {
    const std::string path = dataPath(app, imageName(fileCode(app)));
    app.log("archivo... " + path);
    app.log("videoPath = " + path);
    app.share({path});
}

void compartirPDF(App& app) {
    const std::string path = dataPath(app, pdfName(fileCode(app)));
    app.log("archivo... " + path);
    app.share({path});
}

void cerrar(App& app) {
    if (reopened(app)) {
        app.loadScreen(screens::kHistorial);
        return;
    }
    const CalculatorSpec* const* printed = app.screen().local<const CalculatorSpec*>(kCalculator);
    if (!printed)
        return;
    const CalculatorSpec* spec = *printed;
    // The report closes to its calculator by name, whatever method code the menu last stored.
    app.session()[spec->id].estasDeVuelta = true;
    app.loadScreen(spec->screenName());
}

void borrar(App& app) {
    if (const std::int64_t* id = app.screen().local<std::int64_t>(kEntrada))
        app.history().remove(*id);
    app.loadScreen(screens::kHistorial);
}

Element hiddenButton(const char* name, const std::string& text, const char* action,
                     Style style = Style::Primary) {
    Element b = button(name, text, action, style);
    b.visible = false;
    return b;
}

ScreenDef reportScreen(const char* name) {
    ScreenDef def;
    def.name = name;
    def.title = reportText(ReportText::InformeTitulo);
    def.owner = "ImpresionCalculosFinal";
    def.elements = {
        label(kTituloInforme, "", Style::Heading),
        label(kCabecera, "", Style::Paragraph),
        label(kDatosIntroducidos, "", Style::Paragraph),
        label(kDespliegue, "", Style::Paragraph),
        label(kResultado, reportText(ReportText::Resultado), Style::Result),
        label(kPalabras, "", Style::Result),
        label(kConsejos, "", Style::Paragraph),
        label(kNotas, "", Style::Paragraph),
        hiddenButton(kCompartir, reportText(ReportText::Compartir), "CompartirCalculo"),
        hiddenButton(kCompartirPDF, reportText(ReportText::CompartirPDF), "CompartirPDF"),
        hiddenButton(kCerrar, reportText(ReportText::Cerrar), "Cerrar", Style::Secondary),
        hiddenButton(kBorrar, reportText(ReportText::BorrarDelHistorial), "BorrarInforme",
                     Style::Link),
    };
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = cargar;
    def.handlers["CompartirCalculo"] = compartirCalculo;
    def.handlers["CompartirPDF"] = compartirPDF;
    def.handlers["Cerrar"] = cerrar;
    def.handlers["BorrarInforme"] = borrar;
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
        const char* name = spec.print.screen;
        catalog.add(name, [name] { return reportScreen(name); });
    }
    addHistoryScreen(catalog);
}

} // namespace trinca
