#include "documents/CatalogueScreen.h"

#include "base/ScreenNames.h"
#include "documents/DocumentTexts.h"
#include "documents/SheetCatalogue.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <string>
#include <vector>

namespace trinca {

namespace {

using namespace layout;
using Opciones = std::vector<std::string>;

constexpr const char* kSearch = "textoBusqueda";
constexpr const char* kRows = "opciones";
constexpr const char* kViewer = "m_Viewer";
constexpr const char* kRowClick = "ClicButton";
constexpr const char* kLastSheet = "BotonUltimaFicha";
constexpr const char* kNoMatch = "TextoSinResultados";

// The entries the rows show, kept with the screen so that leaving it forgets the search.
Opciones& opciones(App& app) {
    auto& locals = app.screen().locals;
    auto it = locals.find(kRows);
    if (it == locals.end())
        it = locals.emplace(kRows, Opciones{}).first;
    return std::any_cast<Opciones&>(it->second);
}

void inicializarLista(App& app) {
    Opciones& list = opciones(app);
    for (std::string_view entry : catalogueEntries())
        list.emplace_back(entry);
}

void rellenarLista(App& app) {
    const Opciones& list = opciones(app);
    // One line for the whole list: it is made again at every keystroke.
    app.log("Filas = " + std::to_string(list.size()));
    for (const std::string& entry : list)
        app.addRow(kRows, Row{entry, kRowClick, std::string(sheetTitle(entry)),
                              std::string(sheetCode(entry))});
    // Saying that nothing matches is clearer than an empty space.
    app.setVisible(kNoMatch, list.empty());
}

// The codes of the entries, on one line.
std::string codes(const Opciones& list) {
    std::string s;
    for (const std::string& entry : list)
        s += (s.empty() ? "" : " ") + std::string(sheetCode(entry));
    return s;
}

void removeItems(App& app) {
    app.log("Filas a borrar = " + std::to_string(app.element(kRows).rows.size()));
    app.clearRows(kRows);
}

void cambioTexto(App& app) {
    const std::string search = app.text(kSearch);
    // The search is logged once a keystroke, not once a catalogue entry: a pasted page of text
    // would otherwise write it forty times over.
    app.log("TextoBusqueda = " + search);
    const std::vector<std::size_t> found = searchCatalogue(search);
    Opciones result;
    result.reserve(found.size());
    for (std::size_t i : found)
        result.emplace_back(catalogueEntries()[i]);
    app.log("Elementos de copia = " + std::to_string(result.size()) + ": " + codes(result));
    opciones(app) = std::move(result);
    removeItems(app);
    rellenarLista(app);
}

// The click every row carries: the row's code names its document.
void clicButton(App& app) {
    const Row* row = app.activeRow();
    if (!row)
        throw HandlerFailure("no hay ninguna fila pulsada");
    app.log("Selección de archivo.");
    app.log("Texto... " + row->text);
    std::string file = sheetFileName(row->text);
    app.log("Substring... " + file.substr(0, file.size() - 4));
    app.prefs().setString("pdf", file);
    app.loadScreen(screens::kPdfFicha);
}

} // namespace

ScreenDef catalogueScreen() {
    ScreenDef def;
    def.name = screens::kBusquedaFichas;
    def.title = documentText(DocumentText::FichasDeEstiba);
    def.owner = "ListTest";
    def.back = "Cerrar";
    Element search = field(kSearch, documentText(DocumentText::Buscar), "", false);
    search.onTextChanged = "CambioTexto";
    // A developer's check of the viewer: no button shows it to users.
    Element viewer = pdfViewer(kViewer);
    viewer.visible = false;
    // Offered once a sheet has been opened: before that it would open an empty viewer.
    Element lastSheet = button(kLastSheet, documentText(DocumentText::UltimaFicha),
                               "AbrirCompartirFicha", Style::Secondary);
    lastSheet.visible = false;
    Element noMatch =
        label(kNoMatch, documentText(DocumentText::SinCoincidencias), Style::Paragraph);
    noMatch.visible = false;
    def.elements = {
        search,
        lastSheet,
        noMatch,
        rowList(kRows),
        viewer,
        button("BotonCerrar", documentText(DocumentText::VolverAlMenu), "Cerrar", Style::Link),
    };
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = [](App& app) {
        app.log("Iniciando...");
        app.setVisible(kLastSheet, !app.prefs().getString("pdf").empty());
        inicializarLista(app);
        rellenarLista(app);
    };
    def.handlers["InicializarLista"] = inicializarLista;
    def.handlers["RellenarLista"] = rellenarLista;
    def.handlers["RemoveItems"] = removeItems;
    def.handlers["CambioTexto"] = cambioTexto;
    def.handlers["Cerrar"] = opensScreen(screens::kMenuPrincipal);
    def.handlers["AbrirCompartirFicha"] = opensScreen(screens::kPdfFicha);
    def.handlers["ClicButton2"] = [](App& app) {
        app.log("Pulsado 2...");
        app.log(std::string("Botón... ") + screens::kBusquedaFichas);
        app.showDocument(kViewer, PdfDocument{"Test", "FQN-ME-016-QNA-VI.pdf", 0});
    };
    def.handlers[kRowClick] = clicButton;
    return def;
}

} // namespace trinca
