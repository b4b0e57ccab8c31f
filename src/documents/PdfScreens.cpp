/*
 * Builds the screens that show a PDF and share a copy of it. The chosen sheet's screen runs
 * cargarFicha on load: it checks the stored file name, shows the document, copies it out and notes
 * the outcome in the screen's locals, which compartirFicha reads when sharing is asked for. The
 * fixed documents go through fixedPdfScreen, whose share handlers copy on every press and need
 * nothing from loading. Buttons and back actions refer to handlers by string, so those names must
 * match the keys in the screen's handlers.
 */
#include "documents/PdfScreens.h"

#include "base/ScreenNames.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentTexts.h"
#include "documents/SheetCatalogue.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <string>
#include <vector>

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kViewer = "PDFViewer";
constexpr const char* kShareButton = "BotonCompartir";
constexpr const char* kNoSheet = "TextoSinFicha";
constexpr const char* kFileName = "nombreArchivo";
constexpr const char* kCopied = "copiaHecha";

constexpr const char* kAvisoLegalQn = "aviso_legal_qn.pdf";
constexpr const char* kAvisoLegalQuesno = "aviso_legal_quesno.pdf";
constexpr const char* kGuiaQuesna = "guia_quesna.pdf";
constexpr const char* kAmarreBloqueo = "amarre_bloqueo.pdf";

// ---------------------------------------------------------------- PDF_CompartirFicha

void cargarFicha(App& app) {
    auto& locals = app.screen().locals;
    // Cleared before any early return, so a failed load leaves compartirFicha with nothing to
    // share rather than the values of an earlier one.
    locals[kFileName] = std::string();
    locals[kCopied] = false;
    std::string file = app.prefs().getString("pdf");
    // The name comes from the persistent store and becomes part of two paths: anything but a
    // document of the folder counts as no selection.
    const bool isPdf = file.size() > 4 && file.compare(file.size() - 4, 4, ".pdf") == 0;
    // An empty name skips the log, as having chosen nothing is no error. The suffix test asks for
    // more than four characters, so size() - 4 cannot wrap and a bare ".pdf" is refused; "X.PDF"
    // is refused too, since case counts.
    if (!file.empty() && !(isPlainFileName(file) && isPdf && app.documents().exists(file))) {
        app.log("La ficha guardada no es un documento de la aplicación: " + file);
        file.clear();
    }
    if (file.empty()) {
        // An empty viewer with page buttons would only say the same less clearly.
        app.setVisible(kNoSheet, true);
        app.setVisible(kViewer, false);
        return;
    }
    locals[kFileName] = file;
    // The title bar names the sheet as the catalogue does.
    for (std::string_view entry : catalogueEntries())
        if (sheetFileName(entry) == file)
            app.setTitle(std::string(sheetTitle(entry)));
    app.log("Selección de archivo.");
    app.showDocument(kViewer, PdfDocument{"", file, 0});
    // If the copy fails the sheet stays on view, but kCopied stays false and the share button is
    // not revealed.
    if (!copyOutDocument(app, file))
        return;
    app.screen().locals[kCopied] = true;
    app.setVisible(kShareButton, true);
}

void compartirFicha(App& app) {
    // Either pointer may be null when loading has not set its value; that counts as having no
    // copy.
    const bool* copied = app.screen().local<bool>(kCopied);
    const std::string* file = app.screen().local<std::string>(kFileName);
    if (!copied || !*copied || !file || file->empty()) {
        app.log("No hay ninguna ficha copiada que compartir");
        return;
    }
    // Reuses the copy made on loading, found by joining the data folder and the checked name;
    // unlike compartirFijo it does not copy again.
    shareDocumentCopy(app, app.dataFolder() / *file);
}

// ---------------------------------------------------------------- PDF_script

Handler compartirFijo(const char* file) {
    // The lambda keeps the pointer, not the text, so the name must outlive the handler; the
    // constants passed here do.
    return [file](App& app) {
        // Every press copies again, so the shared file is always the shipped one.
        auto copy = copyOutDocument(app, file);
        if (!copy)
            return;
        app.log("archivo... " + copy->string());
        shareDocumentCopy(app, *copy);
    };
}

// Puts the viewer first and the given buttons after it in their order. Each fixed screen receives
// the same handlers, and its buttons and back value select among them by name; a caller that uses
// another name must add that handler itself, as legalNoticePdfScreen does with CerrarAvisoLegal.
ScreenDef fixedPdfScreen(const char* name, const std::string& title, const char* document,
                         std::vector<Element> buttons, const char* back) {
    ScreenDef def;
    def.name = name;
    def.title = title;
    def.owner = "PDF_script";
    def.back = back;
    Element viewer = pdfViewer(kViewer);
    viewer.document = PdfDocument{"", document, 0};
    def.elements.push_back(std::move(viewer));
    for (auto& b : buttons)
        def.elements.push_back(std::move(b));
    // The keys do not follow the file names: plain CompartirPDF shares kAvisoLegalQn, while
    // CompartirPDF_QN shares kAvisoLegalQuesno.
    def.handlers["CompartirPDF"] = compartirFijo(kAvisoLegalQn);
    def.handlers["CompartirPDF_QN"] = compartirFijo(kAvisoLegalQuesno);
    def.handlers["CompartirPDF_GuiaQuesna"] = compartirFijo(kGuiaQuesna);
    def.handlers["CompartirPDF_Bloqueo"] = compartirFijo(kAmarreBloqueo);
    def.handlers["Cerrar"] = opensScreen(screens::kMenuPrincipal);
    def.handlers["CerrarAmarres"] = opensScreen(screens::kSeleccionAmarres);
    def.handlers["OnShare"] = [](App& app) { app.log("User shared recording!"); };
    return def;
}

} // namespace

ScreenDef sheetPdfScreen() {
    ScreenDef def;
    def.name = screens::kPdfFicha;
    def.title = documentText(DocumentText::FichaDeEstiba);
    def.owner = "PDF_CompartirFicha";
    def.back = "Cerrar";
    Element noSheet = label(kNoSheet, documentText(DocumentText::SinFicha), Style::Paragraph);
    // This text and the share button both start hidden; cargarFicha reveals one or the other, or
    // neither when the copy fails.
    noSheet.visible = false;
    // Offered only once there is a copy to share.
    Element share =
        button(kShareButton, documentText(DocumentText::CompartirFicha), "CompartirPDF");
    share.visible = false;
    def.elements = {
        noSheet,
        pdfViewer(kViewer),
        share,
        button("BotonCerrar", documentText(DocumentText::VolverAFichas), "Cerrar", Style::Link),
    };
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = cargarFicha;
    def.handlers["CompartirPDF"] = compartirFicha;
    def.handlers["Cerrar"] = opensScreen(screens::kBusquedaFichas);
    return def;
}

ScreenDef legalNoticePdfScreen() {
    // Two documents, each named for what it is; the viewer shows one and offers the other.
    Element showPrivacy = button("BotonVerPrivacidad", documentText(DocumentText::VerPrivacidad),
                                 "VerPrivacidad", Style::Secondary);
    Element showTerms = button("BotonVerCondiciones", documentText(DocumentText::VerCondiciones),
                               "VerCondiciones", Style::Secondary);
    // The viewer opens on kAvisoLegalQn, the document this button leads to, so the button waits
    // until the other one is shown.
    showTerms.visible = false;
    ScreenDef def = fixedPdfScreen(
        screens::kPdfAvisoLegal, documentText(DocumentText::AvisoLegal), kAvisoLegalQn,
        {showPrivacy, showTerms,
         button("BotonCompartir", documentText(DocumentText::CompartirAvisoLegal), "CompartirPDF"),
         button("BotonCompartirOtro", documentText(DocumentText::CompartirOtroAvisoLegal),
                "CompartirPDF_QN", Style::Secondary),
         button("BotonCerrar", documentText(DocumentText::VolverAlMenu), "Cerrar", Style::Link)},
        "CerrarAvisoLegal");
    // Makes a handler that shows one file and leaves visible just the button for the other:
    // VerPrivacidad passes true, which hides BotonVerPrivacidad and reveals BotonVerCondiciones.
    auto show = [](const char* file, bool privacy) {
        return [file, privacy](App& app) {
            app.showDocument(kViewer, PdfDocument{"", file, 0});
            app.setVisible("BotonVerPrivacidad", !privacy);
            app.setVisible("BotonVerCondiciones", privacy);
        };
    };
    def.handlers["VerPrivacidad"] = show(kAvisoLegalQuesno, true);
    def.handlers["VerCondiciones"] = show(kAvisoLegalQn, false);
    // The legal notice reached from the main menu goes back there from its title bar too.
    def.handlers["CerrarAvisoLegal"] = opensScreen(screens::kMenuPrincipal);
    return def;
}

ScreenDef guidePdfScreen() {
    return fixedPdfScreen(
        screens::kPdfGuia, documentText(DocumentText::Guia), kGuiaQuesna,
        {button("BotonCompartir", documentText(DocumentText::CompartirGuia),
                "CompartirPDF_GuiaQuesna"),
         button("BotonCerrar", documentText(DocumentText::VolverAlMenu), "Cerrar", Style::Link)},
        "Cerrar");
}

// The closing button and the title bar both use CerrarAmarres, so they lead to kSeleccionAmarres
// and not to the main menu.
ScreenDef blockingPdfScreen() {
    return fixedPdfScreen(screens::kPdfBloqueo, documentText(DocumentText::AmarreConBloqueo),
                          kAmarreBloqueo,
                          {button("BotonCompartir", documentText(DocumentText::CompartirDocumento),
                                  "CompartirPDF_Bloqueo"),
                           button("BotonCerrar", documentText(DocumentText::VolverAMetodos),
                                  "CerrarAmarres", Style::Link)},
                          "CerrarAmarres");
}

} // namespace trinca
