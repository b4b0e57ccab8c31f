#include "report/ReportScreens.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/PrintHeader.h"
#include "platform/AtomicFile.h"
#include "platform/HistoryChain.h"
#include "platform/LocalTime.h"
#include "platform/MapPreferenceStore.h"
#include "platform/Sha256.h"
#include "report/AttachmentTexts.h"
#include "report/HandOff.h"
#include "report/HistoryScreen.h"
#include "report/Identification.h"
#include "report/ReportAttachments.h"
#include "report/ReportCalculator.h"
#include "report/ReportModel.h"
#include "report/ReportPdf.h"
#include "report/ReportSketch.h"
#include "report/ReportTextTable.h"
#include "report/SealTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trinca {

namespace {

using namespace layout;

constexpr const char* kTituloInforme = "tituloInforme";
constexpr const char* kCabecera = "cabecera";
constexpr const char* kIdentificacion = "identificacion";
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
// What could not be kept of this print: its files, its history entry.
constexpr const char* kAvisoGuardado = "avisoGuardado";

// What the screen read from "impresion" when it loaded, and the calculator that printed it, whose
// row describes the report.
constexpr const char* kQueImprimir = "queImprimir";
constexpr const char* kCalculator = "calculator";
// The history entry shown, when the report was opened from the history.
constexpr const char* kEntrada = "entrada";
// Set when that entry could not be read back whole: nothing of it is shared.
constexpr const char* kDanada = "danada";
// The print shown, as the screen completes it, and its files.
constexpr const char* kRegistro = "registro";
constexpr const char* kArchivos = "archivos";
// The history entry a fresh print was added as, for sealing it again when its record changes.
constexpr const char* kImpreso = "impreso";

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
    const bool damaged = app.screen().local<bool>(kDanada) != nullptr;
    app.setVisible(kCompartir, canShare && !damaged);
    app.setVisible(kCompartirPDF, canShare && !damaged);
    app.setVisible(kCerrar, true);
    if (reopened(app))
        app.setVisible(kBorrar, true);
    if (!damaged)
        showAttachmentControls(app, true);
}

void showTexts(App& app, const ReportDocument& doc) {
    app.setText(kTituloInforme, doc.text(ReportBlockKind::Title));
    app.setText(kCabecera, doc.text(ReportBlockKind::Header));
    app.setText(kDatosIntroducidos, doc.text(ReportBlockKind::Data));
    app.setText(kDespliegue, doc.text(ReportBlockKind::Formula));
    app.setText(kResultado, doc.text(ReportBlockKind::Result));
    for (auto [name, kind] : {std::pair{kIdentificacion, ReportBlockKind::Identification},
                              std::pair{kPalabras, ReportBlockKind::Words},
                              std::pair{kConsejos, ReportBlockKind::Advice},
                              std::pair{kNotas, ReportBlockKind::Notes}}) {
        app.setText(name, doc.text(kind));
        app.setVisible(name, !doc.text(kind).empty());
    }
}

void show(App& app, const ReportDocument& doc) {
    showTexts(app, doc);
    app.startSequence(TimedSequence{"Tiempo", {{kTiempoMicros, tiempo}}, true});
}

// Adds a line to what the screen says could not be kept, once.
void notice(App& app, const std::string& line) {
    const std::string shown = app.text(kAvisoGuardado);
    if (shown == line || shown.find(line + "\n") != std::string::npos ||
        (shown.size() > line.size() && shown.ends_with("\n" + line)))
        return;
    app.setText(kAvisoGuardado, shown.empty() ? line : shown + "\n" + line);
    app.setVisible(kAvisoGuardado, true);
}

// The files of one report shown: which history entry they belong to, and what went wrong.
struct ReportFiles {
    unsigned long screen = 0; // the screen instance that asked for them
    std::int64_t entry = 0;   // 0 while the entry is not added, or when there is none
    std::string failure;      // the first reason a file was not written
    std::string staleMark;    // the failure the entry was marked with before this showing
    int expected = 0;
    int written = 0;
};

// A file of the report could not be written: the report still shown says so, and its button
// shares nothing; a report already left has the user told. The history entry keeps the reason.
void filesFailed(App& app, ReportFiles& files, const std::vector<const char*>& buttons,
                 const std::string& reason) {
    if (files.failure.empty())
        files.failure = reason;
    const std::string message = fill(reportText(ReportText::NoSePudoGuardarInforme), {reason});
    if (app.current() && app.screenSerial() == files.screen) {
        notice(app, message);
        for (const char* b : buttons)
            app.setEnabled(b, false, fill(reportText(ReportText::NoSeCompartePorque), {reason}));
    } else {
        app.tellUser(message);
    }
    if (files.entry == 0)
        return;
    try {
        app.history().markFiles(files.entry, files.failure);
    } catch (const std::exception& e) {
        app.log(std::string("Historial: no se pudo marcar el informe sin archivos: ") + e.what());
    }
}

void fileWritten(App& app, const std::shared_ptr<ReportFiles>& files,
                 const std::vector<const char*>& buttons, const std::string& error) {
    if (!error.empty()) {
        filesFailed(app, *files, buttons, error);
        return;
    }
    // A history entry marked once is unmarked when its files are all written again.
    if (++files->written < files->expected || !files->failure.empty() || files->staleMark.empty() ||
        files->entry == 0)
        return;
    try {
        app.history().markFiles(files->entry, "");
    } catch (const std::exception& e) {
        app.log(std::string("Historial: no se pudo quitar la marca del informe: ") + e.what());
    }
}

// Writing the files is part of the print: the previous print's files go first, so that nothing
// stale is ever shared as this report, and a folder where they cannot even be removed is said at
// once. The front end tells how the capture turned out; the PDF is written next (writePdf()).
std::shared_ptr<ReportFiles> requestFiles(App& app, const std::string& code, bool withPdf) {
    auto files = std::make_shared<ReportFiles>();
    files->screen = app.screenSerial();
    struct File {
        std::string name;
        const char* button;
    };
    std::vector<File> wanted = {{imageName(code), kCompartir}};
    if (withPdf)
        wanted.push_back({pdfName(code), kCompartirPDF});
    files->expected = static_cast<int>(wanted.size());
    std::vector<const char*> unremoved;
    std::string removeFailure;
    for (const File& f : wanted) {
        std::error_code ec;
        std::filesystem::remove(dataPath(app, f.name), ec);
        if (ec) {
            app.log("No se pudo borrar " + dataPath(app, f.name) + ": " + ec.message());
            removeFailure = diskWriteReason(ec.value());
            unremoved.push_back(f.button);
        }
        std::vector<const char*> buttons = {f.button};
        app.whenFileWritten(f.name, [files, buttons](App& a, const std::string& error) {
            fileWritten(a, files, buttons, error);
        });
    }
    app.requestCapture(imageName(code), kCaptureScale);
    app.log("Captura pedida en... " + dataPath(app, imageName(code)));
    if (!removeFailure.empty())
        filesFailed(app, *files, unremoved, removeFailure);
    return files;
}

// Writes the report's PDF, or says that it could not be made.
void writePdf(App& app, ReportFiles& files, const std::string& code,
              const std::optional<std::string>& pdf) {
    if (pdf)
        app.writePdf(pdfName(code), *pdf);
    else
        filesFailed(app, files, {kCompartirPDF}, sealText(SealText::PdfNoCompuesto));
}

// The report's PDF with its seal, or nothing when it could not be made (logged).
std::optional<std::string> makePdf(App& app, const ReportDocument& doc, const ReportSeal& seal,
                                   std::int64_t time) {
    try {
        if (doc.sketch.picture.empty())
            return reportPdf(doc, seal, time);
        ReportDocument withSketch = doc;
        if (std::string why; !readSketchPicture(app.pictures(), withSketch.sketch, why))
            app.log("El PDF del informe sale sin croquis: " + why);
        return reportPdf(withSketch, seal, time);
    } catch (const std::exception& e) {
        app.log(std::string("No se pudo componer el PDF del informe: ") + e.what());
        return std::nullopt;
    }
}

std::string valueText(const PreferenceValue& v) {
    if (const auto* f = std::get_if<float>(&v))
        return formatFloat(*f);
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return std::to_string(*i);
    return std::get<std::string>(v);
}

// An entry that could not be read back whole is never shown as a report: a value that is not
// there would read as 0. It shows what could be read, says what could not, and shares nothing.
void showDamaged(App& app, const HistoryEntry& entry) {
    app.screen().locals[kDanada] = true;
    showIdentificationForm(app, {}, false);
    app.setVisible(kIdentificacion, false);
    app.setTitle(reportText(ReportText::EntradaDanada));
    app.setText(kTituloInforme, reportText(ReportText::EntradaDanada));
    std::string header;
    if (!entry.method.empty())
        header = fill(reportText(ReportText::CabeceraMetodo), {entry.method});
    if (entry.time != 0)
        header += (header.empty() ? "" : "\n") +
                  fill(reportText(ReportText::CabeceraFecha), {formatLocalDateTime(entry.time)});
    app.setText(kCabecera, header);
    std::string unreadable;
    for (const std::string& u : entry.unreadable)
        unreadable += (unreadable.empty() ? "" : ", ") + u;
    app.setText(kDatosIntroducidos, reportText(ReportText::EntradaDanadaExplicacion) + "\n" +
                                        fill(reportText(ReportText::NoSePudoLeer), {unreadable}));
    std::string values;
    for (const auto& [key, v] : entry.values)
        values += "\n" + key + " = " + valueText(v);
    app.setText(kDespliegue, entry.values.empty() ? std::string()
                                                  : reportText(ReportText::ValoresLeidos) + values);
    app.setVisible(kResultado, false);
    app.setText(kPalabras, entry.summary.empty()
                               ? std::string()
                               : fill(reportText(ReportText::ResultadoGuardado), {entry.summary}));
    app.setVisible(kPalabras, !entry.summary.empty());
    app.setVisible(kConsejos, false);
    app.setVisible(kNotas, false);
    const std::string why = fill(reportText(ReportText::NoSeCompartePorque),
                                 {reportText(ReportText::EntradaDanadaNoSeComparte)});
    app.setEnabled(kCompartir, false, why);
    app.setEnabled(kCompartirPDF, false, why);
    app.startSequence(TimedSequence{"Tiempo", {{kTiempoMicros, tiempo}}, true});
}

// The print an entry keeps: its record, or, for an entry kept before prints were records, the
// record its values hold.
PrintRecord entryRecord(const HistoryEntry& entry) {
    if (entry.record)
        return *entry.record;
    MapPreferenceStore values(entry.values);
    return recordFromHandOff(values, entry.code);
}

// A report from the history: every text from the record stored with it, nothing recomputed,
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
    if (!entry->unreadable.empty()) {
        app.log("Historial: el informe " + std::to_string(id) + " está dañado");
        showDamaged(app, *entry);
        return;
    }
    const PrintRecord record = entryRecord(*entry);
    // As it was printed: its identification is part of the record kept.
    showIdentificationForm(app, record.identification, false);
    std::optional<ReportDocument> doc;
    if (const CalculatorSpec* spec = reportCalculator(record)) {
        app.screen().locals[kCalculator] = spec;
        doc = buildReport(record, spec->print.report);
        show(app, *doc);
        showAttachments(app, Attachments::of(record), false);
        attachToDocument(app, *shownAttachments(app), *doc);
    }
    const std::shared_ptr<ReportFiles> files = requestFiles(app, entry->code, doc.has_value());
    files->entry = id;
    files->staleMark = entry->filesFailure;
    // The same bytes as when it was printed: the PDF its entry recorded.
    if (doc) {
        const ReportSeal seal{entry->number,
                              entry->recordHash.empty() ? recordHash(*entry) : entry->recordHash};
        writePdf(app, *files, entry->code, makePdf(app, *doc, seal, entry->time));
    }
    if (!files->failure.empty() && files->failure != entry->filesFailure)
        filesFailed(app, *files, {}, files->failure);
}

void cargar(App& app) {
    if (std::optional<std::int64_t> id = std::exchange(app.session().informeHistorial, {})) {
        cargarDelHistorial(app, *id);
        return;
    }
    // The print is read from its hand-off once, into the record that everything after draws
    // from: this screen, its image and PDF, and the history, which keeps it as it was.
    const std::string code = app.prefs().getString(reportkeys::kImpresion);
    app.screen().locals[kQueImprimir] = code;
    PrintRecord record = recordFromHandOff(app.prefs(), code);
    // What only the calculator knows comes with its print action's record.
    if (std::optional<PrintRecord> made = std::exchange(app.session().impresion, {})) {
        record.header = std::move(made->header);
        record.advice = std::move(made->advice);
        record.answer = std::move(made->answer);
    }
    record.croquis = sketchPicture(record);
    std::optional<ReportDocument> doc;
    const CalculatorSpec* spec = reportCalculator(record);
    if (spec) {
        record.identification = startingIdentification(app, *spec);
        app.screen().locals[kCalculator] = spec;
        doc = buildReport(record, spec->print.report);
        show(app, *doc);
    }
    showIdentificationForm(app, record.identification, spec != nullptr);
    const std::shared_ptr<ReportFiles> files = requestFiles(app, code, doc.has_value());
    app.screen().locals[kArchivos] = files;
    if (!doc)
        return;
    app.screen().locals[kRegistro] = record;
    showAttachments(app, {}, true);
    HistoryEntry entry;
    entry.time = app.platform().wallClock();
    entry.code = code;
    entry.method = record.header.metodo.empty() ? code : record.header.metodo;
    entry.summary = doc->text(ReportBlockKind::Words);
    for (const auto& advice : record.advice)
        entry.advice.push_back(advice.first);
    entry.files = {imageName(code), pdfName(code)};
    entry.record = record;
    entry.recordHash = recordHash(entry);
    // A front end that wrote a file at once has told how it went already.
    entry.filesFailure = files->failure;
    app.screen().locals[kImpreso] = entry;
    History& history = app.history();
    // The PDF is made once the entry has its number, and the entry keeps the PDF's hash.
    std::optional<std::string> pdf;
    const PdfSealer seal = [&](std::int64_t number) {
        pdf = makePdf(app, *doc, {number, entry.recordHash}, entry.time);
        return pdf ? sha256Hex(*pdf) : std::string();
    };
    try {
        files->entry = history.add(entry, seal);
    } catch (const std::exception& e) {
        // The report is shown and its files written all the same; the user is told that it
        // will not be in the history.
        const auto* why = dynamic_cast<const HistoryWriteError*>(&e);
        app.log(std::string("Historial: no se pudo guardar el informe: ") + e.what());
        notice(app, fill(reportText(ReportText::NoSePudoGuardarEnHistorial),
                         {why ? why->reason() : diskWriteReason(EIO)}));
        writePdf(app, *files, code, makePdf(app, *doc, {0, entry.recordHash}, entry.time));
        return;
    }
    writePdf(app, *files, code, pdf);
    if (const std::string notKept = history.notKeptReason(); !notKept.empty())
        notice(app, fill(reportText(ReportText::HistorialSoloEstaSesion), {notKept}));
}

// The user completed the identification: the print's record takes it, and so do the report
// shown, its files written again and its history entry; the driver and plates are remembered.
// The record changed after the print: its hash and its PDF change with it, and its history entry
// is sealed again (or, when that cannot be, the PDF carries no entry number).
void sealAgain(App& app, const PrintRecord& record, const ReportDocument& doc, std::int64_t entry,
               ReportFiles& files, const char* what, const std::string& failureNotice) {
    HistoryEntry* kept = app.screen().local<HistoryEntry>(kImpreso);
    if (!kept)
        return;
    kept->record = record;
    kept->summary = doc.text(ReportBlockKind::Words);
    const std::string hash = recordHash(*kept);
    std::optional<std::string> pdf;
    if (entry != 0) {
        try {
            app.history().updateRecord(entry, record, kept->summary, [&](std::int64_t number) {
                pdf = makePdf(app, doc, {number, hash}, kept->time);
                return pdf ? sha256Hex(*pdf) : std::string();
            });
        } catch (const std::exception& e) {
            pdf.reset();
            const auto* why = dynamic_cast<const HistoryWriteError*>(&e);
            app.log(std::string("Historial: no se pudo guardar ") + what + ": " + e.what());
            notice(app, fill(failureNotice, {why ? why->reason() : diskWriteReason(EIO)}));
        }
    }
    if (!pdf)
        pdf = makePdf(app, doc, {0, hash}, kept->time);
    writePdf(app, files, fileCode(app), pdf);
}

void finEdicionIdentificacion(App& app) {
    PrintRecord* record = app.screen().local<PrintRecord>(kRegistro);
    const CalculatorSpec* const* spec = app.screen().local<const CalculatorSpec*>(kCalculator);
    if (!record || !spec || reopened(app))
        return;
    const PrintIdentification id = typedIdentification(app);
    rememberIdentification(app, id);
    if (id == record->identification)
        return;
    record->identification = id;
    ReportDocument doc = buildReport(*record, (*spec)->print.report);
    showTexts(app, doc);
    if (const Attachments* attachments = shownAttachments(app))
        attachToDocument(app, *attachments, doc);
    auto* previous = app.screen().local<std::shared_ptr<ReportFiles>>(kArchivos);
    const std::int64_t entry = previous && *previous ? (*previous)->entry : 0;
    const std::shared_ptr<ReportFiles> files = requestFiles(app, fileCode(app), true);
    files->entry = entry;
    app.screen().locals[kArchivos] = files;
    sealAgain(app, *record, doc, entry, *files, "la identificación",
              reportText(ReportText::NoSePudoGuardarEnHistorial));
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
    stateOf(app.session(), spec->id).estasDeVuelta = true;
    app.loadScreen(spec->screenName());
}

void borrar(App& app) {
    if (const std::int64_t* id = app.screen().local<std::int64_t>(kEntrada)) {
        const bool removed = app.history().remove(*id);
        if (const Attachments* a = shownAttachments(app); a && removed)
            removeAttachmentFiles(app, *a);
    }
    app.loadScreen(screens::kHistorial);
}

// The photos or the signature changed: the PDF is written again with them, and the image stays
// the report as it was printed.
void printAgain(App& app, const Attachments& attachments) {
    PrintRecord* record = app.screen().local<PrintRecord>(kRegistro);
    const CalculatorSpec* const* spec = app.screen().local<const CalculatorSpec*>(kCalculator);
    if (!record || !spec || reopened(app))
        return;
    attachments.keepIn(*record);
    ReportDocument doc = buildReport(*record, (*spec)->print.report);
    attachToDocument(app, attachments, doc);
    auto* previous = app.screen().local<std::shared_ptr<ReportFiles>>(kArchivos);
    const std::int64_t entry = previous && *previous ? (*previous)->entry : 0;
    auto files = std::make_shared<ReportFiles>();
    files->screen = app.screenSerial();
    files->expected = 1;
    files->entry = entry;
    const std::string name = pdfName(fileCode(app));
    app.whenFileWritten(name, [files](App& a, const std::string& error) {
        fileWritten(a, files, {kCompartirPDF}, error);
    });
    sealAgain(app, *record, doc, entry, *files, "las fotos o la firma",
              attachmentText(AttachmentText::AdjuntosNoGuardados));
}

Element hiddenButton(const char* name, const std::string& text, const char* action,
                     Style style = Style::Primary) {
    Element b = button(name, text, action, style);
    b.visible = false;
    return b;
}

Element hiddenLabel(const char* name) {
    Element l = label(name, "", Style::Paragraph);
    l.visible = false;
    return l;
}

ScreenDef reportScreen(const std::string& name) {
    ScreenDef def;
    def.name = name;
    def.title = reportText(ReportText::InformeTitulo);
    def.owner = "ImpresionCalculosFinal";
    def.back = "Cerrar";
    def.elements = {
        // First, where the user reads it at once.
        hiddenLabel(kAvisoGuardado),
        label(kTituloInforme, "", Style::Heading),
        label(kCabecera, "", Style::Paragraph),
        hiddenLabel(kIdentificacion),
        label(kDatosIntroducidos, "", Style::Paragraph),
        label(kDespliegue, "", Style::Paragraph),
        label(kResultado, reportText(ReportText::Resultado), Style::Result),
        label(kPalabras, "", Style::Result),
        label(kConsejos, "", Style::Paragraph),
        label(kNotas, "", Style::Paragraph),
    };
    for (Element& e : attachmentElements())
        def.elements.push_back(std::move(e));
    // Before sharing, the user may say who and what the print is about.
    addIdentificationForm(def, "FinEdicionIdentificacion");
    // One prominent action, the document; the image beside it, second.
    for (Element e : {
             hiddenButton(kCompartirPDF, reportText(ReportText::CompartirPDF), "CompartirPDF"),
             hiddenButton(kCompartir, reportText(ReportText::Compartir), "CompartirCalculo",
                          Style::Secondary),
             hiddenButton(kCerrar, reportText(ReportText::Cerrar), "Cerrar", Style::Link),
             hiddenButton(kBorrar, reportText(ReportText::BorrarDelHistorial), "BorrarInforme",
                          Style::Link),
         })
        def.elements.push_back(std::move(e));
    def.onLoad = {"Cargar"};
    def.handlers["FinEdicionIdentificacion"] = finEdicionIdentificacion;
    def.handlers["Cargar"] = cargar;
    def.handlers["CompartirCalculo"] = compartirCalculo;
    def.handlers["CompartirPDF"] = compartirPDF;
    def.handlers["Cerrar"] = cerrar;
    def.handlers["BorrarInforme"] = borrar;
    addAttachmentHandlers(def, {.changed = printAgain, .notice = notice});
    return def;
}

} // namespace

void addReportScreens(ScreenCatalog& catalog) {
    // One screen per report, however many calculators print it.
    std::vector<std::string> added;
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        const std::string name = spec.printHandler();
        if (name.empty() || std::find(added.begin(), added.end(), name) != added.end())
            continue;
        added.push_back(name);
        catalog.add(name, [name] { return reportScreen(name); });
    }
    addHistoryScreen(catalog);
}

} // namespace trinca
