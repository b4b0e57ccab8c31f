// The web page's entry points: the page starts the application, asks for the current screen as
// JSON and forwards the user's touches; a test driver feeds session scripts a line at a time.
#include "Json.h"
#include "WebDocumentsFolder.h"
#include "WebRuntime.h"
#include "app/Appearance.h"
#include "app/Composition.h"
#include "calculators/CalculatorTable.h"
#include "ui/AppInputDriver.h"
#include "ui/InputDriver.h"
#include "ui/ScriptRunner.h"
#include "ui/WindowTexts.h"

#include <emscripten.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

using namespace trinca;

namespace {

const char* kindName(ElementKind kind) {
    switch (kind) {
    case ElementKind::TextField:
        return "field";
    case ElementKind::DropDown:
        return "dropdown";
    case ElementKind::CheckBox:
        return "checkbox";
    case ElementKind::Label:
        return "label";
    case ElementKind::Image:
        return "image";
    case ElementKind::Button:
        return "button";
    case ElementKind::RowList:
        return "rows";
    case ElementKind::PdfViewer:
        return "pdf";
    case ElementKind::SignaturePad:
        return "signature";
    }
    return "label";
}

std::string bit(bool b) {
    return b ? "true" : "false";
}

// Whether a button takes an angle from the accelerometer: the page asks for the sensor first
// where the browser wants a touch for that.
bool readsTilt(const Element& e) {
    if (e.kind != ElementKind::Button)
        return false;
    for (const CalculatorSpec& spec : calculatorSpecs())
        for (const TiltCaptureSpec& t : spec.tiltCaptures)
            if (e.action == t.handler())
                return true;
    return false;
}

// Writes one JSON object's members into `out`, each appended in place.
class JsonMembers {
  public:
    explicit JsonMembers(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonMembers() { out_ += '}'; }
    JsonMembers(const JsonMembers&) = delete;
    JsonMembers& operator=(const JsonMembers&) = delete;

    // The member's name and colon; its value is the caller's to append.
    std::string& key(const char* name) {
        if (!first_)
            out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
        return out_;
    }
    // A member named by a text of the application's, escaped as any text.
    std::string& key(const std::string& name) {
        if (!first_)
            out_ += ',';
        first_ = false;
        appendJsonString(out_, name);
        out_ += ':';
        return out_;
    }
    void text(const char* name, const std::string& value) { appendJsonString(key(name), value); }
    // A word of the format's own, which needs no escaping.
    void word(const char* name, const char* value) {
        std::string& out = key(name);
        out += '"';
        out += value;
        out += '"';
    }
    void raw(const char* name, const char* value) { key(name) += value; }
    void flag(const char* name, bool value) { raw(name, value ? "true" : "false"); }
    void number(const char* name, long long value) { key(name) += std::to_string(value); }

  private:
    std::string& out_;
    bool first_ = true;
};

void appendElementJson(std::string& j, const Element& e) {
    JsonMembers m(j);
    m.text("name", e.name);
    m.word("kind", kindName(e.kind));
    m.word("style", styleClassName(e.style));
    m.text("caption", e.caption);
    m.text("text", e.text);
    m.flag("visible", e.visible);
    m.flag("enabled", e.enabled);
    m.text("hint", e.hint);
    m.text("error", e.error);
    m.flag("numeric", e.numeric);
    m.flag("checked", e.checked);
    m.number("selected", e.selected);
    m.text("image", e.imageSet ? e.image : e.layoutImage);
    m.raw("options", "[");
    for (std::size_t i = 0; i < e.options.size(); ++i) {
        if (i)
            j += ',';
        appendJsonString(j, e.options[i]);
    }
    j += ']';
    m.raw("rows", "[");
    for (std::size_t i = 0; i < e.rows.size(); ++i) {
        if (i)
            j += ',';
        JsonMembers row(j);
        row.text("text", e.rows[i].text);
        row.text("title", e.rows[i].title);
        row.text("detail", e.rows[i].detail);
    }
    j += ']';
    m.text("detail", e.detail);
    m.text("icon", e.icon);
    m.flag("docked", e.docked);
    m.text("helpFor", e.helpFor);
    m.text("fold", e.fold);
    m.flag("tilt", readsTilt(e));
    m.flag("photo", e.photo);
    m.flag("dataFile", e.dataFile);
    m.text("signature", signatureText(e.signature));
    if (e.document) {
        JsonMembers d(m.key("document"));
        d.text("subfolder", e.document->subfolder);
        d.text("file", e.document->file);
        d.number("page", e.document->page);
    } else {
        m.raw("document", "null");
    }
}

// What the page was last sent of the current screen, element by element, so that the next
// query sends only the elements that changed.
struct SentScreen {
    unsigned long serial = 0;
    std::vector<std::string> elements;
};

// The current screen as JSON, where an element the page was already sent as it is now comes
// as null: after a press most of a screen is as it was, and the page then parses and draws only
// what changed. A new screen, or one with other elements, comes whole.
std::string screenJson(App& app, SentScreen& sent) {
    const ScreenInstance* s = app.current();
    std::string j;
    {
        JsonMembers m(j);
        m.number("revision", static_cast<long long>(app.revision()));
        m.number("serial", static_cast<long long>(app.screenSerial()));
        m.flag("closed", app.closed() || !s);
        m.flag("highContrast", appearance(app).highContrast);
        if (s) {
            const bool timed = !s->def->perFrame.empty() || !s->sequences.empty();
            m.text("name", s->def->name);
            m.text("title", s->shownTitle());
            m.flag("back", app.canGoBack());
            m.flag("timed", timed);
            {
                JsonMembers folds(m.key("folds"));
                for (const auto& [id, title] : s->def->folds)
                    appendJsonString(folds.key(id), title);
            }
            const bool known =
                sent.serial == app.screenSerial() && sent.elements.size() == s->elements.size();
            sent.serial = app.screenSerial();
            sent.elements.resize(s->elements.size());
            m.raw("elements", "[");
            std::string one;
            for (std::size_t i = 0; i < s->elements.size(); ++i) {
                if (i)
                    j += ',';
                one.clear();
                appendElementJson(one, s->elements[i]);
                if (known && sent.elements[i] == one) {
                    j += "null";
                    continue;
                }
                j += one;
                sent.elements[i] = one;
            }
            j += ']';
        } else {
            sent.elements.clear();
        }
    }
    return j;
}

// Whether the page shows the element's node whole, without scrolling.
// clang-format off
EM_JS(int, elementInSight, (const char* name), {
    const wanted = UTF8ToString(name);
    const node = [...document.querySelectorAll("[data-element]")]
        .find((n) => n.dataset.element === wanted);
    if (!node || !node.offsetParent && getComputedStyle(node).position !== "fixed")
        return 0;
    // An empty label has no height; where it stands is what counts.
    const r = node.getBoundingClientRect();
    // The title bar and the bar at the bottom cover what scrolls under them (a bar beside the
    // form, in a window wider than tall, covers none of it).
    const top = document.getElementById("barraTitulo").getBoundingClientRect().bottom;
    const bar = document.getElementById("barraResultado");
    const beside = bar && bar.getBoundingClientRect().left > 0;
    const bottom = bar && !beside && !bar.contains(node) ? bar.getBoundingClientRect().top : innerHeight;
    const inside = r.top >= top - 0.5 && r.left >= -0.5 && r.bottom <= bottom + 0.5 &&
                   r.right <= innerWidth + 0.5;
    return inside ? 1 : 0;
});
// clang-format on

// A script's user actions become real touches on the page: when the current screen shows the
// element, the action is handed back to the driver, which taps or types on it; what no user
// could do goes to the core, which refuses it with the words every front end uses.
class PageInputDriver final : public InputDriver {
  public:
    explicit PageInputDriver(App& app) : app_(app) {}

    std::string takePending() { return std::exchange(pending_, "null"); }

    void call(const std::string& handler) override {
        if (const ScreenInstance* s = app_.current())
            for (const Element& e : s->elements)
                if (e.kind == ElementKind::Button && e.action == handler && e.visible &&
                    e.enabled) {
                    hand("click", e.name, "");
                    return;
                }
        app_.userCall(handler);
    }
    void type(const std::string& name, const std::string& text) override {
        if (shown(name, ElementKind::TextField))
            hand("type", name, ",\"text\":" + jsonString(text));
        else
            app_.userType(name, text);
    }
    void edit(const std::string& name, const std::string& text) override {
        if (shown(name, ElementKind::TextField))
            hand("edit", name, ",\"text\":" + jsonString(text));
        else
            app_.userEdit(name, text);
    }
    void select(const std::string& name, int index) override {
        const Element* e = shown(name, ElementKind::DropDown);
        if (e && index >= 0 && index < static_cast<int>(e->options.size())) {
            if (e->selected != index)
                hand("select", name, ",\"index\":" + std::to_string(index));
            return;
        }
        app_.userSelect(name, index);
    }
    void check(const std::string& name, bool on) override {
        const Element* e = shown(name, ElementKind::CheckBox);
        if (!e) {
            app_.userCheck(name, on);
            return;
        }
        if (e->checked != on)
            hand("check", name, "");
    }
    void back() override {
        if (!app_.closed() && app_.canGoBack())
            hand("back", "", "");
        else
            app_.userBack();
    }
    void row(const std::string& name, int oneBased) override {
        const Element* e = shown(name, ElementKind::RowList);
        if (e && oneBased >= 1 && oneBased <= static_cast<int>(e->rows.size()))
            hand("row", name, ",\"row\":" + std::to_string(oneBased));
        else
            app_.userRow(name, oneBased);
    }

    // The driver puts the file into the page's file input; a file the core would refuse is
    // refused here in the core's words, as the page's input would go on after it.
    void photo(const std::filesystem::path& file) override {
        if (const ScreenInstance* s = app_.current(); s && !app_.closed())
            for (const Element& e : s->elements)
                if (e.kind == ElementKind::Button && e.photo && e.visible && e.enabled) {
                    app_.checkPhotoFile(file);
                    hand("photo", e.name, ",\"file\":" + jsonString(file.filename().string()));
                    return;
                }
        app_.userPhotoFile(file);
    }
    // The driver draws the stroke with the mouse, from point to point of the pad's units.
    void sign() override {
        const std::string pad = app_.signaturePad();
        if (pad.empty()) {
            AppInputDriver(app_).sign();
            return;
        }
        Signature s;
        s.strokes.push_back(testSignatureStroke());
        hand("sign", pad, ",\"stroke\":" + jsonString(signatureText(s)));
    }

  private:
    const Element* shown(const std::string& name, ElementKind kind) const {
        const ScreenInstance* s = app_.current();
        const Element* e = s && !app_.closed() ? s->find(name) : nullptr;
        return e && e->kind == kind && e->visible && e->enabled ? e : nullptr;
    }
    void hand(const char* what, const std::string& name, const std::string& more) {
        pending_ =
            std::string("{\"do\":\"") + what + "\",\"element\":" + jsonString(name) + more + "}";
    }

    App& app_;
    std::string pending_ = "null";
};

struct Page {
    std::unique_ptr<WebRuntime> runtime;
    std::unique_ptr<PageInputDriver> driver;
    std::ostringstream scriptOut;
    std::unique_ptr<ScriptSession> script;
    std::string snapshot;
    std::string reply;
    SentScreen sent;
};

Page& page() {
    static Page p;
    return p;
}

App& app() {
    return page().runtime->app();
}

// A touch the page showed but the core no longer has (a screen that changed under the finger) is
// dropped with a log line, as in the desktop window.
template <class F> void forward(F&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        app().log(std::string("Entrada descartada: ") + e.what());
    }
}

} // namespace

// Where the page keeps the documents it fetched, for handlers that need their bytes at once.
constexpr const char* kLocalDocuments = "/documentos";
// The pictures the site serves beside the page, and where those the core read are kept.
constexpr const char* kPicturesUrl = "imagenes";
constexpr const char* kLocalPictures = "/imagenes";

extern "C" {

// Starts the application over the data folder of the WebAssembly file system; `documents` is
// the site's list of documents, one relative path a line, served under `documentsUrl`; the build
// kind is what the application believes it runs on ("windows", "macos" or anything else). The
// developer log goes to its file in the data folder, and to the console only when `echoLog` is
// set: a console line costs the press it is written in more than the rest of the press.
EMSCRIPTEN_KEEPALIVE void trinca_start(const char* dataFolder, const char* documentsUrl,
                                       const char* documents, int accelerometer,
                                       const char* buildKind, int echoLog) {
    std::set<std::string> files;
    std::istringstream list(documents);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            files.insert(line);
    WebRuntimeOptions options;
    options.dataFolder = dataFolder;
    options.documents =
        std::make_unique<WebDocumentsFolder>(documentsUrl, kLocalDocuments, std::move(files));
    options.pictures = std::make_unique<WebDocumentsFolder>(kPicturesUrl, kLocalPictures);
    options.logFile = true;
    options.echoLog = echoLog != 0;
    const std::string kind = buildKind;
    options.buildKind = kind == "windows" ? BuildKind::Windows
                        : kind == "macos" ? BuildKind::MacOS
                                          : BuildKind::Other;
    Page& p = page();
    p.script.reset();
    p.driver.reset();
    p.sent = {};
    p.runtime = std::make_unique<WebRuntime>(std::move(options));
    p.runtime->platform().setAccelerometerAvailable(accelerometer != 0);
    p.runtime->app().start();
}

// The current screen: whole with `whole` set, else with the elements the page already has as
// they are now given as null (see screenJson).
EMSCRIPTEN_KEEPALIVE const char* trinca_screen(int whole) {
    Page& p = page();
    if (whole)
        p.sent = {};
    p.reply = screenJson(app(), p.sent);
    return p.reply.c_str();
}

// The window's texts by name: the page draws its own tools with the core's words.
EMSCRIPTEN_KEEPALIVE const char* trinca_window_texts() {
    static const std::string json = [] {
        std::string out;
        for (const auto& [name, text] : windowTexts())
            out += (out.empty() ? "{" : ",") + jsonString(std::string(name)) + ":" +
                   jsonString(std::string(text));
        return out + "}";
    }();
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE double trinca_revision() {
    return static_cast<double>(app().revision());
}

// A tap on a button: the action it is bound to now.
EMSCRIPTEN_KEEPALIVE void trinca_click(const char* name) {
    forward([&] {
        const Element* e = app().current() ? app().current()->find(name) : nullptr;
        if (!e || e->kind != ElementKind::Button)
            throw InputError(std::string(name) + " no es un botón");
        app().userCall(e->action);
    });
}

// How writing a file the core asked for (the report's capture) turned out: `error` "" when the
// file is whole in the data folder, else why not, for the user.
EMSCRIPTEN_KEEPALIVE void trinca_file_written(const char* path, const char* error) {
    forward([&] { app().fileWritten(path, error); });
}

// The device's position the core asked for, in degrees, or why there is none.
EMSCRIPTEN_KEEPALIVE void trinca_position_found(double latitude, double longitude) {
    forward([&] { app().positionFound(latitude, longitude); });
}

EMSCRIPTEN_KEEPALIVE void trinca_position_failed(const char* why) {
    forward([&] { app().positionFailed(why); });
}

EMSCRIPTEN_KEEPALIVE void trinca_edit(const char* name, const char* text) {
    forward([&] { app().userEdit(name, text); });
}

// Enter in the field.
EMSCRIPTEN_KEEPALIVE void trinca_end_edit(const char* name) {
    forward([&] { app().userEndEdit(name); });
}

// The field lost the focus; the core knows whether its editing has ended already.
EMSCRIPTEN_KEEPALIVE void trinca_leave(const char* name) {
    app().userLeave(name);
}

EMSCRIPTEN_KEEPALIVE void trinca_select(const char* name, int index) {
    forward([&] { app().userSelect(name, index); });
}

EMSCRIPTEN_KEEPALIVE void trinca_check(const char* name, int on) {
    forward([&] { app().userCheck(name, on != 0); });
}

EMSCRIPTEN_KEEPALIVE void trinca_row(const char* name, int oneBased) {
    forward([&] { app().userRow(name, oneBased); });
}

// A picture from the camera or the file chooser: `size` bytes at `bytes`.
EMSCRIPTEN_KEEPALIVE void trinca_photo(const char* bytes, int size) {
    forward([&] { app().userPhoto(std::string_view(bytes, size < 0 ? 0 : std::size_t(size))); });
}

// A stroke drawn on signature pad `name`, in the pad's units as the stored form writes them.
EMSCRIPTEN_KEEPALIVE void trinca_sign(const char* name, const char* stroke) {
    forward([&] {
        const Signature s = parseSignature(stroke);
        if (!s.empty())
            app().userSign(name, s.strokes.front());
    });
}

// The title bar's back arrow or the phone's back gesture.
EMSCRIPTEN_KEEPALIVE void trinca_back() {
    forward([] { app().userBack(); });
}

EMSCRIPTEN_KEEPALIVE void trinca_advance(double micros) {
    app().advanceTime(static_cast<long long>(micros < 1 ? 1 : micros));
}

EMSCRIPTEN_KEEPALIVE void trinca_acceleration(float x, float y, float z) {
    page().runtime->platform().setAcceleration({x, y, z});
}

EMSCRIPTEN_KEEPALIVE void trinca_script_begin() {
    Page& p = page();
    p.driver = std::make_unique<PageInputDriver>(app());
    p.scriptOut.str("");
    ScriptHooks hooks = applicationScriptHooks();
    hooks.input = p.driver.get();
    hooks.tilt = [](Acceleration a) { page().runtime->platform().setAcceleration(a); };
    hooks.snapshot = [](const std::string& file) {
        page().snapshot = file;
        return true;
    };
    hooks.onscreen = [](const std::string& name) { return elementInSight(name.c_str()) != 0; };
    p.script = std::make_unique<ScriptSession>(app(), p.scriptOut, hooks);
}

// Runs one script line: {"ok", "out" (what the queries printed), "err", "action" (the touch the
// driver must make, or null), "snapshot" (a picture to take, or null)}.
EMSCRIPTEN_KEEPALIVE const char* trinca_script_line(int number, const char* line) {
    Page& p = page();
    std::ostringstream err;
    p.scriptOut.str("");
    p.snapshot.clear();
    const bool ok = p.script->runLine(number, line, err);
    p.reply = "{\"ok\":" + bit(ok) + ",\"out\":" + jsonString(p.scriptOut.str()) +
              ",\"err\":" + jsonString(err.str()) + ",\"action\":" + p.driver->takePending() +
              ",\"snapshot\":" + (p.snapshot.empty() ? "null" : jsonString(p.snapshot)) + "}";
    return p.reply.c_str();
}

} // extern "C"
