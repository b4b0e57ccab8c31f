/*
 * Lists the stored reports and reopens the one chosen. Loading the screen runs cargar, which makes
 * one row per history entry and keeps the entry's id as text in the row's value. Choosing a row
 * runs abrir, which parses that id, looks the entry up again and passes the id to the report
 * screen through the session.
 */
#include "report/HistoryScreen.h"

#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "platform/LocalTime.h"
#include "report/Identification.h"
#include "report/ReportTextTable.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <charconv>

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kLista = "listaHistorial";
constexpr const char* kAviso = "avisoHistorial";
constexpr const char* kAbrir = "AbrirInformeHistorial";

void cargar(App& app) {
    const std::vector<HistoryEntry> entries = app.history().list();
    app.clearRows(kLista);
    for (const HistoryEntry& e : entries) {
        Row row;
        row.title =
            fill(reportText(ReportText::HistorialFila), {formatLocalDateTime(e.time), e.method});
        // An unreadable entry keeps its row, but shows the damage text instead of its summary and
        // gets no identification line.
        row.detail = e.unreadable.empty() ? e.summary : reportText(ReportText::EntradaDanada);
        if (e.record && e.unreadable.empty())
            if (const std::string id = identificationLine(e.record->identification); !id.empty())
                row.detail += "\n" + id;
        if (!e.filesFailure.empty())
            row.detail += "\n" + fill(reportText(ReportText::SinImagenNiPdf), {e.filesFailure});
        row.text = row.title + "\n" + row.detail;
        // Has to match a key in the handlers of historyScreen, which ties the row to abrir.
        row.action = kAbrir;
        row.value = std::to_string(e.id);
        app.addRow(kLista, std::move(row));
    }
    app.setText(kAviso, entries.empty() ? reportText(ReportText::HistorialVacio)
                                        : reportText(ReportText::HistorialToque));
}

// Shows the entry again from what was stored, on the report screen its print opened.
void abrir(App& app) {
    const Row* row = app.activeRow();
    if (!row)
        return;
    std::int64_t id = 0;
    const std::string& v = row->value;
    if (std::from_chars(v.data(), v.data() + v.size(), id).ec != std::errc())
        return;
    const std::optional<HistoryEntry> entry = app.history().find(id);
    // The rows are a snapshot: an entry gone since they were filled is logged, and the list is
    // rebuilt without it.
    if (!entry) {
        app.log("Historial: el informe " + v + " ya no está");
        cargar(app);
        return;
    }
    const std::string screen = reportScreenFor(entry->code);
    if (screen.empty()) {
        app.log("Historial: ningún informe tiene el código \"" + entry->code + "\"");
        return;
    }
    // The id goes into the session first, because loadScreen receives only the screen's name.
    app.session().informeHistorial = id;
    app.loadScreen(screen);
}

ScreenDef historyScreen() {
    ScreenDef def;
    def.name = screens::kHistorial;
    def.title = reportText(ReportText::HistorialTitulo);
    def.owner = "Historial";
    def.back = "VolverMenuPrincipal";
    def.elements = {
        label(kAviso, "", Style::Paragraph),
        rowList(kLista),
    };
    def.onLoad = {"CargarHistorial"};
    def.handlers["CargarHistorial"] = cargar;
    def.handlers[kAbrir] = abrir;
    def.handlers["VolverMenuPrincipal"] = opensScreen(screens::kMenuPrincipal);
    return def;
}

} // namespace

// The first calculator printing this code decides, and its print handler's name serves as the
// screen name. An unmatched code gives an empty string, which abrir logs instead of loading a
// screen.
std::string reportScreenFor(const std::string& code) {
    for (const CalculatorSpec& spec : calculatorSpecs())
        if (spec.print.reportCode && code == spec.print.reportCode)
            return spec.printHandler();
    return {};
}

void addHistoryScreen(ScreenCatalog& catalog) {
    catalog.add(screens::kHistorial, historyScreen);
}

} // namespace trinca
