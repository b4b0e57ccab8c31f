/*
 * Keeps a report's photos and signature in step between the screen, the data folder and the report
 * itself. The screen's locals hold one Attachments value; the handlers for adding a photo, signing
 * and clearing change it, call refresh to redraw from it and then tell the caller through
 * hooks.changed. The elements from attachmentElements must be on the screen, and showAttachments
 * must have stored a value, before the handlers can do their work. Photos live as files in the
 * data folder and are held here by name; attachToDocument reads them when a report is filled.
 */
#include "report/ReportAttachments.h"

#include "base/TextTable.h"
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/Photo.h"
#include "report/AttachmentTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace trinca {

namespace {

constexpr const char* kTituloFotos = "tituloFotos";
constexpr const char* kAgregarFoto = "agregarFoto";
constexpr const char* kFirma = "firma";
constexpr const char* kBorrarFirma = "borrarFirma";

// Keys of the screen's locals, where the attachments and the two flags that govern their controls
// are kept.
constexpr const char* kAdjuntos = "adjuntos";
constexpr const char* kEditable = "adjuntosEditable";
constexpr const char* kControles = "adjuntosControles";

bool flag(App& app, const char* key) {
    const bool* b = app.screen().local<bool>(key);
    return b && *b;
}

std::string photoElement(std::size_t index) {
    return "foto" + std::to_string(index + 1);
}

// The first name foto-N.jpg that nothing in the data folder bears: a photo never replaces
// another report's, and the same folder gives the same name in every front end.
std::string freePhotoName(const App& app) {
    for (int n = 1;; ++n) {
        const std::string name = "foto-" + std::to_string(n) + ".jpg";
        std::error_code ec;
        // Looks at the name itself without following links, so a dangling link also counts as
        // taken. An error ends the search instead of trying numbers forever.
        const auto status = std::filesystem::symlink_status(app.dataFolder() / name, ec);
        if (ec || !std::filesystem::exists(status))
            return name;
    }
}

// What the screen shows follows the attachments it holds.
void refresh(App& app) {
    const Attachments* a = shownAttachments(app);
    if (!a)
        return;
    const bool editable = flag(app, kEditable);
    const bool controls = editable && flag(app, kControles);
    // Every slot is written each time, so those past the last photo lose their old image.
    for (std::size_t i = 0; i < Attachments::kMaxPhotos; ++i) {
        const std::string name = photoElement(i);
        Element& e = app.element(name);
        const bool has = i < a->photos.size();
        e.image = has ? a->photos[i] : std::string();
        e.imageSet = has;
        app.setVisible(name, has);
    }
    app.setText(kTituloFotos,
                fill(attachmentText(AttachmentText::FotosTitulo),
                     {std::to_string(a->photos.size()), std::to_string(Attachments::kMaxPhotos)}));
    app.setVisible(kTituloFotos, controls || !a->photos.empty());
    app.setVisible(kAgregarFoto, controls);
    const bool full = a->photos.size() >= Attachments::kMaxPhotos;
    app.setEnabled(kAgregarFoto, !full,
                   full ? attachmentText(AttachmentText::YaHayCuatroFotos) : std::string());
    app.setSignature(kFirma, a->signature);
    // A signature on a read-only report stays visible, but its pad is disabled.
    app.setEnabled(kFirma, editable);
    app.setVisible(kFirma, controls || !a->signature.empty());
    app.setVisible(kBorrarFirma, controls && !a->signature.empty());
}

void agregarFoto(App& app, const AttachmentHooks& hooks) {
    const PreparedPhoto* photo = app.activePhoto();
    Attachments* a = app.screen().local<Attachments>(kAdjuntos);
    if (!photo || !a)
        return;
    if (a->photos.size() >= Attachments::kMaxPhotos) {
        app.tellUser(attachmentText(AttachmentText::YaHayCuatroFotos));
        return;
    }
    const std::string name = freePhotoName(app);
    try {
        // The name joins the list only once the file is written, so a failed write leaves the
        // attachments as they were and hooks.changed is not called.
        writeFileAtomic(app.dataFolder() / name, photo->jpeg);
    } catch (const std::exception& e) {
        app.log("No se pudo guardar la foto " + name + ": " + e.what());
        hooks.notice(app,
                     fill(attachmentText(AttachmentText::FotoNoGuardada), {writeFailureReason(e)}));
        return;
    }
    app.log("Foto guardada en... " + (app.dataFolder() / name).string() + " (" +
            std::to_string(photo->width) + " × " + std::to_string(photo->height) + ")");
    a->photos.push_back(name);
    refresh(app);
    hooks.changed(app, *a);
}

void firmar(App& app, const AttachmentHooks& hooks) {
    Attachments* a = app.screen().local<Attachments>(kAdjuntos);
    if (!a)
        return;
    a->signature = app.element(kFirma).signature;
    refresh(app);
    hooks.changed(app, *a);
}

void borrarFirma(App& app, const AttachmentHooks& hooks) {
    Attachments* a = app.screen().local<Attachments>(kAdjuntos);
    if (!a || a->signature.empty())
        return;
    a->signature = {};
    refresh(app);
    hooks.changed(app, *a);
}

} // namespace

// Names that fail the test or come after the limit is reached are dropped without notice, and a
// later keepIn writes the shorter list back. Whether the files exist is not looked at here.
Attachments Attachments::of(const PrintRecord& record) {
    Attachments a;
    for (const std::string& name : record.fotos)
        // Only a name of the data folder: a stored record never points anywhere else.
        if (a.photos.size() < kMaxPhotos && isPlainFileName(name) && !isStoreFileName(name))
            a.photos.push_back(name);
    a.signature = parseSignature(record.firma);
    return a;
}

void Attachments::keepIn(PrintRecord& record) const {
    record.fotos = photos;
    record.firma = signatureText(signature);
}

// The action names given here must match the keys in addAttachmentHandlers. Each element starts
// hidden, until refresh decides what to show.
std::vector<Element> attachmentElements() {
    using namespace layout;
    std::vector<Element> out;
    Element title = label(kTituloFotos, "", Style::Caption);
    title.visible = false;
    out.push_back(title);
    // The slots are fixed in number and made up front, since refresh finds them by name and only
    // fills or hides them.
    for (std::size_t i = 0; i < Attachments::kMaxPhotos; ++i) {
        Element photo = image(photoElement(i), "");
        photo.dataFile = true;
        photo.caption =
            fill(attachmentText(AttachmentText::FotoDeInforme), {std::to_string(i + 1)});
        photo.visible = false;
        out.push_back(photo);
    }
    Element add = button(kAgregarFoto, attachmentText(AttachmentText::AgregarFoto), "AgregarFoto",
                         Style::Secondary);
    add.photo = true;
    add.detail = attachmentText(AttachmentText::AgregarFotoDetalle);
    add.visible = false;
    out.push_back(add);
    Element pad;
    pad.name = kFirma;
    pad.kind = ElementKind::SignaturePad;
    pad.caption = attachmentText(AttachmentText::FirmaTitulo);
    pad.action = "Firmar";
    pad.visible = false;
    out.push_back(pad);
    Element clear = button(kBorrarFirma, attachmentText(AttachmentText::BorrarFirma), "BorrarFirma",
                           Style::Link);
    clear.visible = false;
    out.push_back(clear);
    return out;
}

// Each handler keeps its own copy of the hooks, so the caller's object need not outlive this call.
void addAttachmentHandlers(ScreenDef& def, AttachmentHooks hooks) {
    def.handlers["AgregarFoto"] = [hooks](App& app) { agregarFoto(app, hooks); };
    def.handlers["Firmar"] = [hooks](App& app) { firmar(app, hooks); };
    def.handlers["BorrarFirma"] = [hooks](App& app) { borrarFirma(app, hooks); };
}

// Both locals are set before refresh, which reads them together; the flag for the controls keeps
// its earlier value.
void showAttachments(App& app, Attachments attachments, bool editable) {
    app.screen().locals[kAdjuntos] = std::move(attachments);
    app.screen().locals[kEditable] = editable;
    refresh(app);
}

const Attachments* shownAttachments(App& app) {
    return app.screen().local<Attachments>(kAdjuntos);
}

// May come before showAttachments: the flag is kept, and refresh does nothing until there are
// attachments.
void showAttachmentControls(App& app, bool shown) {
    app.screen().locals[kControles] = shown;
    refresh(app);
}

void attachToDocument(App& app, const Attachments& attachments, ReportDocument& doc) {
    // Cleared first, so a second call does not add the photos twice.
    doc.photos.clear();
    for (const std::string& name : attachments.photos) {
        std::optional<std::string> bytes = readWholeFile(app.dataFolder() / name);
        ReportPhoto photo;
        int components = 0;
        // The size comes from the file's own header. A photo that fails here is left out and the
        // report goes on with the rest.
        if (!bytes || !jpegInfo(*bytes, photo.width, photo.height, components)) {
            app.log("Informe: la foto " + name + " ya no está o no se puede leer");
            continue;
        }
        photo.file = name;
        photo.jpeg = std::move(*bytes);
        doc.photos.push_back(std::move(photo));
    }
    doc.signature = attachments.signature;
}

void removeAttachmentFiles(App& app, const Attachments& attachments) {
    for (const std::string& name : attachments.photos) {
        // With an error code nothing is thrown, so one failure does not keep the other files from
        // being removed. A file already gone is no error.
        std::error_code ec;
        std::filesystem::remove(app.dataFolder() / name, ec);
        if (ec)
            app.log("No se pudo borrar " + (app.dataFolder() / name).string() + ": " +
                    ec.message());
    }
}

} // namespace trinca
