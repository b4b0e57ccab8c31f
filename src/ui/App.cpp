/*
 * Runs the application as a series of user actions on one current screen. An entry point such as
 * userCall() checks the request, ends the editing of another field and calls invoke(), which finds
 * the screen's handler and hands it to dispatch(). The outermost dispatch() makes the work one
 * preference transaction through asOneAction() and then loads the screens queued in pending_;
 * calls made while depth_ is above 0 run inline. Each screen loaded raises instanceId_, and code
 * that has run a handler compares it to learn whether its screen is still there. Clock time and
 * timed sequences advance through runFrame().
 */
#include "ui/App.h"

#include "base/TextTable.h"
#include "ui/AppTexts.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

namespace trinca {

namespace {
// A screen whose load action loads another, and so on, stops after this many in one go.
constexpr int kMaxChainedLoads = 64;

const char* kindName(ElementKind kind) {
    switch (kind) {
    case ElementKind::TextField:
        return "campo de texto";
    case ElementKind::DropDown:
        return "lista desplegable";
    case ElementKind::CheckBox:
        return "casilla";
    case ElementKind::Label:
        return "etiqueta";
    case ElementKind::Image:
        return "imagen";
    case ElementKind::Button:
        return "botón";
    case ElementKind::RowList:
        return "lista de filas";
    case ElementKind::PdfViewer:
        return "visor de PDF";
    case ElementKind::SignaturePad:
        return "panel de firma";
    }
    return "elemento";
}

// The writes of one user action, and of the screen loads that follow it, are one transaction,
// committed when the action is over: one durable commit per action rather than one per value.
class ActionBatch {
  public:
    explicit ActionBatch(PreferenceStore& prefs) : prefs_(prefs) { prefs_.beginBatch(); }
    // The commit also happens when the work leaves by an exception, so what was written before a
    // failure is kept, not rolled back.
    ~ActionBatch() { prefs_.commitBatch(); }
    ActionBatch(const ActionBatch&) = delete;
    ActionBatch& operator=(const ActionBatch&) = delete;

  private:
    PreferenceStore& prefs_;
};
} // namespace

// The catalog and the services are held by reference and must outlive the App. session_ stays null
// until start(), so session() must not be called before it.
App::App(const ScreenCatalog& catalog, Services services, std::string startScreen)
    : catalog_(catalog), services_(services), startScreen_(std::move(startScreen)) {}

// Clears the state of the run but lets instanceId_ and now_ go on counting, so a screen serial
// kept from the earlier run does not match a screen of the new one.
void App::start() {
    session_ = std::make_unique<Session>();
    current_.reset();
    editing_.reset();
    lastEnded_.reset();
    pending_.clear();
    // What a front end still writes for the run that ended is logged, and nothing more.
    fileListeners_.clear();
    closed_ = false;
    toldUnsaved_ = false;
    touched();
    asOneAction([&] {
        loadScreen(startScreen_);
        // Needed when start() is called from a running handler: loadScreen() then only queues the
        // screen. At depth 0 loadScreen() has already loaded it and the queue is empty here.
        processPendingLoads();
    });
}

void App::restart() {
    start();
}

// ---------------------------------------------------------------- dispatcher

void App::dispatch(const std::string& label, const Handler& handler) {
    // A handler started by another, as setSelected() does, joins the action already open: its
    // writes fall in the same batch, and the screens it queues wait for the outer handler to
    // return.
    if (depth_ > 0) {
        runHandler(label, handler);
        return;
    }
    // depth_ is back at 0 while the queued screens load, so their onLoad actions also take this
    // path and open a batch within the batch. The inner processPendingLoads() returns at once
    // because loading_ is set.
    asOneAction([&] {
        runHandler(label, handler);
        processPendingLoads();
    });
}

void App::asOneAction(const std::function<void()>& work) {
    keepDataFolder();
    {
        // The inner scope closes the batch before reportUnsavedWrites() asks for a failure;
        // otherwise one raised by the commit itself would be noticed only after the next action.
        ActionBatch batch(services_.prefs);
        work();
    }
    reportUnsavedWrites();
    // The action's trace lines go to the file in one write, now that it is over.
    flushLog();
}

// Catches the failure here, so when the handler was started by another one, the outer handler
// carries on after its call. Changes made before the throw stay.
void App::runHandler(const std::string& label, const Handler& handler) {
    ++depth_;
    try {
        handler(*this);
    } catch (const std::exception& e) {
        log("Error en " + label + ": " + e.what());
        // A failure's line is on disk at once, whatever the rest of the action does.
        flushLog();
    }
    --depth_;
    touched();
}

// A cleaning tool or a hand may remove the data folder while the application runs; the stores'
// files are then gone with everything written after. Looked at before each action writes: the
// folder is made again, the stores and the log move into it, and the user is told, once each
// time it happens (the next actions find the folder there).
void App::keepDataFolder() {
    const std::filesystem::path& folder = services_.dataFolder;
    std::error_code ec;
    // Goes on only when the path is reported missing. An empty path, a folder that is there, or
    // another error such as denied access leaves everything as it is.
    if (folder.empty() || std::filesystem::is_directory(folder, ec) ||
        ec != std::errc::no_such_file_or_directory)
        return;
    // create_directories() returns false without an error when the folder has come back in the
    // meantime; that counts as remade too.
    bool remade = std::filesystem::create_directories(folder, ec) || !ec;
    services_.log.reopen();
    log("La carpeta de datos " + folder.string() + " había desaparecido" +
        (remade ? "" : "; no se puede crear otra vez: " + ec.message()));
    // A store that fails to move clears remade, so the history is not tried after the preferences
    // have failed, and the user gets the CarpetaPerdida message instead of CarpetaRehecha.
    auto move = [&](auto& store) {
        try {
            if (remade)
                store.folderRemade();
        } catch (const std::exception& e) {
            log(e.what());
            remade = false;
        }
    };
    move(services_.prefs);
    if (services_.history)
        move(*services_.history);
    const std::string message = fill(
        appText(remade ? AppText::CarpetaRehecha : AppText::CarpetaPerdida), {folder.string()});
    log(message);
    flushLog();
    toldUser_.push_back(message);
    touched();
    services_.platform.tellUser(message);
}

void App::reportUnsavedWrites() {
    // Asked after every action, so that a full disk is not reported again with each touch.
    const auto failure = services_.prefs.takeWriteFailure();
    // The failure is taken above even when nothing is told. toldUnsaved_ is cleared by start(), so
    // a new run can tell it once more.
    if (!failure || toldUnsaved_)
        return;
    toldUnsaved_ = true;
    tellUser(fill(appText(AppText::NoSePudoGuardar), {*failure}));
}

void App::invoke(const std::string& handler) {
    if (!current_)
        return;
    const auto& handlers = current_->def->handlers;
    auto it = handlers.find(handler);
    // A name the screen does not define is logged, not thrown, so the caller carries on as if the
    // action had done nothing.
    if (it == handlers.end()) {
        log("Error: la pantalla " + current_->def->name + " no tiene la acción " + handler);
        return;
    }
    Handler h = it->second; // the map outlives the call, but the screen may change under it
    dispatch(handler, h);
}

// Called from a handler, this only queues the name, and the current screen and its elements stay
// valid until the handler returns. Called outside one, it loads at once as an action of its own.
void App::loadScreen(const std::string& name) {
    pending_.push_back(name);
    if (depth_ == 0)
        asOneAction([&] { processPendingLoads(); });
}

void App::processPendingLoads() {
    // The loop further up the stack picks up whatever was queued meanwhile. Loading here as well
    // would replace the screen in the middle of its onLoad actions.
    if (loading_)
        return;
    loading_ = true;
    int loads = 0;
    while (!pending_.empty() && !closed_) {
        std::string name = pending_.front();
        pending_.erase(pending_.begin());
        // Names that are not in the catalog count as well. A screen that loads itself is shown 64
        // times; the 65th request is logged and the queue emptied.
        if (++loads > kMaxChainedLoads) {
            log("Error: demasiadas cargas de pantalla seguidas; se detiene en " + name);
            pending_.clear();
            break;
        }
        const ScreenDef* def = catalog_.find(name);
        if (!def) {
            log("Error: no existe la pantalla \"" + name + "\"");
            continue;
        }
        // Destroys the previous instance, with its sequences and every Element reference taken
        // from it. The elements are then copied from the definition, so changes made on an earlier
        // showing do not come back.
        current_.emplace();
        current_->def = def;
        current_->elements = def->elements;
        // The new serial also makes editing_ stale: editingField() turns empty and the old field's
        // end-of-editing action does not run.
        ++instanceId_;
        touched();
        // An action that calls loadScreen() does not cut this list short: the next screen waits in
        // pending_ until the remaining actions have run. quit() does cut it short.
        for (const auto& action : def->onLoad) {
            unsigned long id = instanceId_;
            invoke(action);
            if (id != instanceId_ || closed_)
                break;
        }
    }
    loading_ = false;
}

// ---------------------------------------------------------------- elements

Element* App::findElement(const std::string& name) {
    return current_ ? current_->find(name) : nullptr;
}

Element& App::element(const std::string& name) {
    Element* e = findElement(name);
    if (!e)
        throw HandlerFailure("no se encuentra el elemento \"" + name + "\"");
    return *e;
}

ScreenInstance& App::screen() {
    if (!current_)
        throw HandlerFailure("no hay pantalla");
    return *current_;
}

void App::setText(const std::string& name, const std::string& text) {
    element(name).text = text;
    touched();
}

void App::setSelected(const std::string& name, int index) {
    Element& e = element(name);
    // Besides saving a redraw, this ends the recursion when the change action sets the same list
    // to the same index. The index is stored without being checked against the options.
    if (e.selected == index)
        return;
    e.selected = index;
    touched();
    if (!e.action.empty())
        invoke(e.action);
}

void App::setOptions(const std::string& name, std::vector<std::string> options, int selected) {
    Element& e = element(name);
    if (e.options == options && e.selected == selected)
        return;
    e.options = std::move(options);
    e.selected = selected;
    touched();
}

void App::setChecked(const std::string& name, bool on) {
    Element& e = element(name);
    if (e.checked == on)
        return;
    e.checked = on;
    touched();
    if (!e.action.empty())
        invoke(e.action);
}

void App::setImage(const std::string& name, const std::string& path) {
    Element& e = element(name);
    e.image = path;
    // Raised for an empty path too, which keeps an image set to nothing apart from one never set.
    e.imageSet = true;
    touched();
}

void App::setVisible(const std::string& name, bool visible) {
    element(name).visible = visible;
    touched();
}

void App::setError(const std::string& name, const std::string& error) {
    Element& e = element(name);
    if (e.error == error)
        return;
    e.error = error;
    touched();
}

void App::setTitle(const std::string& title) {
    screen().title = title;
    touched();
}

void App::setEnabled(const std::string& name, bool enabled, const std::string& hint) {
    Element& e = element(name);
    e.enabled = enabled;
    e.hint = enabled ? std::string() : hint;
    touched();
}

void App::clearRows(const std::string& name) {
    element(name).rows.clear();
    touched();
}

void App::addRow(const std::string& name, Row row) {
    element(name).rows.push_back(std::move(row));
    touched();
}

void App::showDocument(const std::string& name, PdfDocument doc) {
    element(name).document = std::move(doc);
    touched();
}

void App::startSequence(TimedSequence sequence) {
    // runFrame() reads steps[next] without checking, so a sequence without steps must not get in.
    if (sequence.steps.empty())
        return;
    sequence.next = 0;
    // The first step waits too: started at 100000 with a wait of 50000, it is due at 150000.
    sequence.resumeAt = now_ + sequence.steps.front().waitMicros;
    screen().sequences.push_back(std::move(sequence));
}

// ---------------------------------------------------------------- platform requests

void App::openUrl(const std::string& url) {
    lastUrl_ = url;
    touched();
    services_.platform.openUrl(url);
}

void App::share(const std::vector<std::string>& paths) {
    // Counted and recorded before the platform is asked, so a share that fails is included in
    // shareCount() and lastShare().
    ++shareCount_;
    lastShare_.clear();
    for (const auto& p : paths)
        lastShare_.push_back(std::filesystem::path(p).filename().string());
    touched();
    try {
        services_.platform.share(paths);
    } catch (const std::exception& e) {
        throw HandlerFailure(std::string("no se pudo compartir: ") + e.what());
    }
}

void App::requestCapture(const std::string& fileName, int scale) {
    captures_.push_back(fileName + "@" + std::to_string(scale));
    touched();
    services_.platform.requestCapture((services_.dataFolder / fileName).string(), scale);
}

void App::requestPdf(const std::string& fileName, const ReportDocument& report) {
    pdfs_.push_back(fileName);
    touched();
    services_.platform.requestPdf((services_.dataFolder / fileName).string(), report);
}

void App::fileWritten(const std::string& path, const std::string& error) {
    log(error.empty() ? "Guardado en... " + path : "No se pudo guardar " + path + ": " + error);
    const std::string name = std::filesystem::path(path).filename().string();
    // Listeners are found by the bare file name, whatever folder the front end reports. A queue
    // that has been used up stays in the map, hence the test for an empty one.
    auto it = fileListeners_.find(name);
    if (it == fileListeners_.end() || it->second.empty()) {
        // Outside any action, so nothing else writes the held line soon.
        flushLog();
        return;
    }
    // Taken off the queue before it runs, so a listener that calls whenFileWritten() for the same
    // file waits for the next outcome and is not the one removed.
    FileListener then = std::move(it->second.front());
    it->second.pop_front();
    touched();
    dispatch("ArchivoEscrito", [&](App& app) { then(app, error); });
}

void App::requestPosition(PositionListener then) {
    // Stored before the platform is asked, so an answer given during the call already finds it.
    positionListener_ = std::move(then);
    services_.platform.requestPosition();
}

void App::positionFound(double latitude, double longitude) {
    // The exchange empties the member before the listener runs: a second answer to the same
    // request is ignored, and the listener may itself ask for a position again.
    if (PositionListener then = std::exchange(positionListener_, {})) {
        touched();
        dispatch("PosicionEncontrada", [&](App& app) {
            then(app, Position{latitude, longitude}, std::string());
        });
    }
}

void App::positionFailed(const std::string& why) {
    log("Sin posición: " + why);
    if (PositionListener then = std::exchange(positionListener_, {})) {
        touched();
        dispatch("PosicionEncontrada", [&](App& app) { then(app, std::nullopt, why); });
    }
}

void App::whenFileWritten(const std::string& fileName, FileListener then) {
    // A front end that never writes files (the headless one) tells nothing: the oldest are let
    // go, so that they do not pile up.
    constexpr std::size_t kMostWaiting = 8;
    std::deque<FileListener>& waiting = fileListeners_[fileName];
    // Each call adds one listener, so testing for equality is enough to hold the queue at eight;
    // the ninth pushes out the first.
    if (waiting.size() == kMostWaiting)
        waiting.pop_front();
    waiting.push_back(std::move(then));
}

void App::tellUser(const std::string& message) {
    log(message);
    flushLog(); // on disk before the user, who may report it, is told
    toldUser_.push_back(message);
    touched();
    services_.platform.tellUser(message);
}

void App::quit() {
    // closed_ stops the loading loop and the frame loops, and makes the user entry points refuse.
    // Resetting the screen invalidates the Element references held by the handler that called
    // this.
    closed_ = true;
    current_.reset();
    pending_.clear();
    touched();
    services_.platform.quit();
}

// ---------------------------------------------------------------- user entry points

Element& App::userElement(const std::string& name, ElementKind kind) {
    if (closed_ || !current_)
        throw InputError("la aplicación está cerrada");
    Element* e = current_->find(name);
    if (!e)
        throw InputError("la pantalla " + current_->def->name + " no tiene el elemento " + name);
    if (e->kind != kind)
        throw InputError(name + " no es un " + kindName(kind));
    return *e;
}

void App::userCall(const std::string& handler) {
    if (closed_ || !current_)
        throw InputError("la aplicación está cerrada");
    bool bound = false;
    bool tappable = false;
    for (const auto& e : current_->elements) {
        // A photo button waits for a picture: a tap alone does nothing.
        if (e.kind == ElementKind::Button && !e.photo && e.action == handler) {
            bound = true;
            // Several buttons may share one action. With one hidden and another visible and
            // enabled, the call is accepted.
            tappable = tappable || (e.visible && e.enabled);
        }
    }
    if (!bound)
        throw InputError("la pantalla " + current_->def->name + " no tiene un botón para " +
                         handler);
    if (!tappable)
        throw InputError("el botón de " + handler + " no se puede pulsar ahora");
    // When the end-of-editing action has changed the screen, the handler is not run: invoke()
    // would look its name up on a screen the user did not tap.
    if (leaveEditing())
        invoke(handler);
}

namespace {

// The picture's bytes made ready, or the user told why not and InputError thrown.
template <class Work> auto orRefused(App& app, Work&& work) {
    try {
        return work();
    } catch (const PhotoError& e) {
        const std::string message = fill(appText(AppText::ImagenNoValida), {e.what()});
        app.tellUser(message);
        throw InputError(message);
    }
}

} // namespace

void App::userPhoto(std::string_view bytes) {
    if (closed_ || !current_)
        throw InputError("la aplicación está cerrada");
    const Element* button = nullptr;
    for (const auto& e : current_->elements)
        if (e.kind == ElementKind::Button && e.photo && !button)
            button = &e;
    if (!button)
        throw InputError("la pantalla " + current_->def->name + " no tiene un botón de foto");
    if (!button->visible || !button->enabled)
        throw InputError("el botón de foto no se puede pulsar ahora" +
                         (button->hint.empty() ? std::string() : ": " + button->hint));
    // Copied because button points into the current screen's elements, which the actions run below
    // may destroy.
    const std::string action = button->action;
    // Prepared before the editing ends, so a refused picture leaves the field being edited as it
    // was.
    PreparedPhoto photo = orRefused(*this, [&] { return preparePhoto(bytes); });
    if (!leaveEditing())
        return;
    // Points to a local, so it must be cleared before returning. invoke() also loads the screens
    // the action queued, so their onLoad actions still see the photo.
    activePhoto_ = &photo;
    invoke(action);
    activePhoto_ = nullptr;
}

void App::userPhotoFile(const std::filesystem::path& file) {
    // The file is read before userPhoto() looks at the screen, and the bytes live until that call
    // has returned.
    userPhoto(orRefused(*this, [&] { return readPhotoFile(file); }));
}

void App::checkPhotoFile(const std::filesystem::path& file) {
    orRefused(*this, [&] { return preparePhoto(readPhotoFile(file)); });
}

std::string App::signaturePad() const {
    if (closed_ || !current_)
        return {};
    for (const auto& e : current_->elements)
        if (e.kind == ElementKind::SignaturePad && e.visible && e.enabled)
            return e.name;
    return {};
}

void App::userSign(const std::string& name, const SignatureStroke& stroke) {
    Element& pad = userElement(name, ElementKind::SignaturePad);
    if (!pad.visible || !pad.enabled)
        throw InputError("el panel de firma " + name + " no se puede usar ahora");
    if (!leaveEditing())
        return;
    Element& e = userElement(name, ElementKind::SignaturePad);
    // A stroke that add() turns down causes no redraw and runs no action.
    if (!e.signature.add(stroke))
        return;
    touched();
    if (!e.action.empty())
        invoke(e.action);
}

void App::setSignature(const std::string& name, Signature signature) {
    Element& e = element(name);
    e.signature = std::move(signature);
    touched();
}

bool App::canGoBack() const {
    return !closed_ && current_ && !current_->def->back.empty();
}

void App::userBack() {
    if (closed_ || !current_)
        throw InputError("la aplicación está cerrada");
    if (current_->def->back.empty())
        throw InputError("la pantalla " + current_->def->name + " no tiene acción de volver");
    if (leaveEditing())
        invoke(current_->def->back);
}

std::string App::editingField() const {
    // A field edited on screen serial 3 is no longer reported once instanceId_ is 4, even if the
    // new screen has a field of the same name.
    return editing_ && editing_->screen == instanceId_ && current_ && !closed_ ? editing_->name
                                                                               : std::string();
}

bool App::leaveEditing(const std::string& keep) {
    // Must be a copy: endEditing() takes the name by reference and resets editing_ before using
    // it.
    const std::string name = editingField();
    if (name.empty() || name == keep)
        return true;
    const unsigned long screen = instanceId_;
    endEditing(name, " (se deja el campo)");
    // At depth 0 endEditing() returns after the queued screens have loaded, so the serial already
    // shows a change of screen that its action asked for.
    return !closed_ && current_ && instanceId_ == screen;
}

void App::endEditing(const std::string& name, std::string_view how) {
    // Both members are updated before the action runs, so a focus-out arriving during it finds the
    // editing already over and does not start the action twice.
    editing_.reset();
    lastEnded_ = FieldOnScreen{name, instanceId_};
    const Element* e = findElement(name);
    if (!e || e->onEndEdit.empty())
        return;
    log("Fin de edición de " + name + std::string(how));
    // The name is copied because the element that holds it may be destroyed while the action runs.
    invoke(std::string(e->onEndEdit));
}

void App::userEdit(const std::string& name, const std::string& text) {
    // Checked first so that a wrong name is refused before another field's editing is ended.
    userElement(name, ElementKind::TextField);
    if (!leaveEditing(name))
        return;
    Element& e = userElement(name, ElementKind::TextField);
    e.text = text;
    editing_ = FieldOnScreen{name, instanceId_};
    touched();
    if (!e.onTextChanged.empty())
        invoke(e.onTextChanged);
}

void App::userEndEdit(const std::string& name) {
    userElement(name, ElementKind::TextField);
    // Another field's editing is ended first. This field's own is kept by leaveEditing() and ended
    // below, which also runs the action when the field was not being edited.
    if (leaveEditing(name))
        endEditing(name, "");
}

void App::userLeave(const std::string& name) {
    // editingField() returns an empty string when nothing is edited; without the second test an
    // empty name would match it.
    if (editingField() == name && !name.empty()) {
        endEditing(name, " (pierde el foco)");
        return;
    }
    // The window or the page tells of a field that the user's next action has already ended.
    if (lastEnded_ && lastEnded_->is(name, instanceId_) && current_ && !closed_) {
        lastEnded_.reset();
        log("Fin de edición de " + name + " ya atendida");
        flushLog();
    }
}

void App::userType(const std::string& name, const std::string& text) {
    userEdit(name, text);
    // The text-changed action may have changed the screen.
    if (findElement(name))
        userEndEdit(name);
}

void App::userSelect(const std::string& name, int index) {
    Element& e = userElement(name, ElementKind::DropDown);
    if (index < 0 || index >= static_cast<int>(e.options.size()))
        throw InputError(name + " no tiene la entrada " + std::to_string(index));
    // Choosing the entry already chosen is no action (no front end touches the list for it).
    if (e.selected == index || !leaveEditing())
        return;
    // The list was validated above and the screen is the same one, so it still holds the entry.
    Element& now = userElement(name, ElementKind::DropDown);
    // The end-of-editing action may have chosen this very entry; choosing it again would run the
    // change action a second time.
    if (now.selected == index)
        return;
    now.selected = index;
    touched();
    if (!now.action.empty())
        invoke(now.action);
}

void App::userCheck(const std::string& name, bool on) {
    // The state is compared first, so a request that changes nothing does not end the editing of a
    // field.
    if (userElement(name, ElementKind::CheckBox).checked == on || !leaveEditing())
        return;
    Element& e = userElement(name, ElementKind::CheckBox);
    if (e.checked == on)
        return;
    e.checked = on;
    touched();
    if (!e.action.empty())
        invoke(e.action);
}

void App::userRow(const std::string& name, int oneBased) {
    Element& e = userElement(name, ElementKind::RowList);
    if (oneBased < 1 || oneBased > static_cast<int>(e.rows.size()))
        throw InputError(name + " no tiene la fila " + std::to_string(oneBased));
    if (!leaveEditing())
        return;
    // The end of editing may have rebuilt the rows: the touch is on the row now at that place.
    const auto& rows = userElement(name, ElementKind::RowList).rows;
    if (oneBased > static_cast<int>(rows.size()))
        return;
    // The handler may rebuild the rows; it works on a copy of the touched one.
    Row row = rows[static_cast<std::size_t>(oneBased - 1)];
    activeRow_ = &row;
    invoke(row.action);
    activeRow_ = nullptr;
}

// ---------------------------------------------------------------- frames and time

void App::runFrame(long long micros) {
    // The clock moves even when no screen is shown.
    now_ += micros;
    if (!current_)
        return;
    unsigned long id = instanceId_;
    for (const auto& h : current_->def->perFrame) {
        invoke(h);
        if (id != instanceId_ || !current_)
            return;
    }
    // Goes by index because an action may start a sequence and make the vector reallocate. One
    // started during the frame is reached in the same pass.
    for (std::size_t i = 0; current_ && id == instanceId_ && i < current_->sequences.size(); ++i) {
        // Steps without a wait run one after another in the same frame. A repeating sequence needs
        // a wait above zero somewhere, or an action that leaves the screen, for this loop to end.
        while (current_ && id == instanceId_ && i < current_->sequences.size()) {
            TimedSequence& seq = current_->sequences[i];
            if (now_ < seq.resumeAt)
                break;
            // Action and name are copied, and seq is brought up to date before the dispatch; seq
            // must not be used after it, since the action may grow the vector or drop the screen.
            Handler action = seq.steps[seq.next].action;
            std::string label = seq.name;
            ++seq.next;
            bool finished = false;
            if (seq.next == seq.steps.size()) {
                if (seq.repeat)
                    seq.next = 0;
                else
                    finished = true;
            }
            // The next wait counts from this frame, not from when the step was due. With 20000 a
            // frame, a step due at 130000 runs at 140000, and a following wait of 30000 ends at
            // 170000.
            if (!finished)
                seq.resumeAt = now_ + seq.steps[seq.next].waitMicros;
            else
                seq.resumeAt = std::numeric_limits<long long>::max();
            // A step without an action serves as a pause.
            if (action)
                dispatch(label, action);
        }
    }
    if (current_ && id == instanceId_) {
        auto& seqs = current_->sequences;
        // Finished sequences carry the largest time as their mark, which also keeps them from
        // running again. They are removed only now, since erasing inside the loop would shift the
        // indexes.
        std::erase_if(seqs, [](const TimedSequence& s) {
            return s.resumeAt == std::numeric_limits<long long>::max();
        });
    }
    touched();
}

void App::advanceFrames(int count) {
    for (int i = 0; i < count && !closed_; ++i)
        runFrame(kFrameMicros);
}

void App::advanceTime(long long micros) {
    long long end = now_ + micros;
    // The last frame may come sooner than a whole frame period, so no more time passes than asked.
    while (now_ < end && !closed_)
        runFrame(std::min(kFrameMicros, end - now_));
    // No frames run once the application is closed, so the clock is moved to the end of the time
    // asked for.
    if (closed_)
        now_ = end;
}

} // namespace trinca
