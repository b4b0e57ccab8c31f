/*
 * Interprets session scripts one line at a time. ScriptSession drops blank and comment lines and
 * hands the rest to ScriptCommands, where the first word picks an action or a query. User actions
 * go through an InputDriver, the front end's or the direct one; time and restarts go to the App
 * itself, and queries print one line read from its state. A mistake in the script travels as
 * ScriptError up to runLine, which reports it with the line number.
 */
#include "ui/ScriptRunner.h"

#include "base/NumberText.h"
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/Sha256.h"
#include "ui/App.h"
#include "ui/AppInputDriver.h"

#include <charconv>
#include <cmath>
#include <fast_float/fast_float.h>
#include <istream>
#include <ostream>
#include <vector>

namespace trinca {

namespace {

// A script runs in bounded time: one command lets at most a day of frames pass.
constexpr int kMaxFrames = 5'000'000;
constexpr int kMaxWaitSeconds = 86'400;

// The one exception type that runLine turns into a message and a false result; others pass through
// it to the caller.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Scripts name files of the data folder only; anything else is a mistake in the script. The
// stores' own files are not the script's to read or overwrite: each front end keeps them in its
// own form (or, in a browser, outside the folder), so no answer about them could be the same
// everywhere.
const std::string& dataFileName(const std::string& name) {
    if (!isPlainFileName(name))
        throw ScriptError("\"" + name + "\" no es un nombre de fichero de la carpeta de datos");
    if (isStoreFileName(name))
        throw ScriptError("\"" + name +
                          "\" es un fichero del almacén de preferencias e historial; un guion no "
                          "lo lee ni lo escribe");
    // This is the caller's own string, so the reference lasts no longer than that string does.
    return name;
}

// File names on one line, or "(none)".
std::string fileList(const std::vector<std::string>& names) {
    std::string line;
    for (const auto& n : names)
        line += (line.empty() ? "" : " ") + n;
    return line.empty() ? "(none)" : line;
}

// Splits at every single blank and keeps empty words: "a  b" with two blanks gives "a", "" and
// "b". The result has at least one word, even for an empty line, which is why run can read w[0]
// unchecked.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        std::size_t blank = line.find(' ', start);
        // For the last word blank is npos, and the oversized count makes substr stop at the end of
        // the line.
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return words;
}

int parseInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be consumed, so "12x" fails as well as "x"; a value too large for int
    // fails through ec.
    if (ec != std::errc{} || p != s.data() + s.size() || s.empty())
        throw ScriptError("no es un número entero: \"" + s + "\"");
    return v;
}

double parseDecimal(const std::string& s) {
    double v = 0;
    auto [p, ec] = fast_float::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts words such as "inf" and "nan", hence the isfinite test. The decimal
    // mark is the point whatever the locale: "1,5" stops at the comma and is refused.
    if (ec != std::errc{} || p != s.data() + s.size() || s.empty() || !std::isfinite(v))
        throw ScriptError("no es un número: \"" + s + "\"");
    return v;
}

// The first n characters of a UTF-8 text.
std::string firstChars(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    std::size_t count = 0;
    while (i < s.size() && count < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of the character: "ñ" starts with 0xC3, and 0xC3 >> 5 is
        // 6, so it takes 2 bytes; a lead byte of 0xE2 gives 3.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : 4;
        i += len;
        ++count;
    }
    // A text cut in the middle of its last character would leave i past the end.
    return s.substr(0, std::min(i, s.size()));
}

const Element& queryElement(App& app, const std::string& name) {
    // Every element query passes through here, so none of them has to test for a closed
    // application or a null screen. The reference points into the shown screen, so it must be used
    // before anything changes that screen.
    if (app.closed() || !app.current())
        throw ScriptError("la aplicación está cerrada");
    const Element* e = app.current()->find(name);
    if (!e)
        throw ScriptError("la pantalla " + app.current()->def->name + " no tiene el elemento " +
                          name);
    return *e;
}

// The kind check keeps a query from printing a member that has no meaning for the element; what is
// the Spanish noun that completes the error message.
const Element& queryElement(App& app, const std::string& name, ElementKind kind, const char* what) {
    const Element& e = queryElement(app, name);
    if (e.kind != kind)
        throw ScriptError(name + " no es " + what);
    return e;
}

} // namespace

class ScriptCommands {
  public:
    // direct_ is declared before input_, so it already exists when input_ binds to it. Since
    // input_ may refer to this object's own member, the object must not be copied; ScriptSession
    // keeps it behind a pointer. The hooks are held by reference and must outlive it.
    ScriptCommands(App& app, std::ostream& out, const ScriptHooks& hooks)
        : app_(app), out_(out), hooks_(hooks), direct_(app),
          input_(hooks.input ? *hooks.input : direct_) {}

    void run(const std::string& line) {
        std::vector<std::string> w = splitWords(line);
        const std::string& cmd = w[0];
        // Counts the arguments without the command word: "select lista 2" has three words and
        // satisfies need(2). A doubled blank adds an empty word and fails here.
        auto need = [&](std::size_t n) {
            if (w.size() != n + 1)
                throw ScriptError("«" + cmd + "» espera " + std::to_string(n) + " argumentos");
        };
        try {
            if (cmd == "call") {
                need(1);
                input_.call(w[1]);
            } else if (cmd == "back") {
                need(0);
                input_.back();
            } else if (cmd == "type" || cmd == "edit") {
                if (w.size() < 2 || w[1].empty())
                    throw ScriptError("«" + cmd + "» espera un elemento");
                // The text is cut from the raw line, not from the words, so its blanks survive.
                // For "type nombre hola mundo" the prefix is 4 + 1 + 6 = 11, and the text starts
                // at 12, after the separating blank. With nothing after the name the text is
                // empty, which clears the way for entering an empty value.
                std::size_t prefix = cmd.size() + 1 + w[1].size();
                std::string text = line.size() > prefix ? line.substr(prefix + 1) : "";
                if (cmd == "type")
                    input_.type(w[1], text);
                else
                    input_.edit(w[1], text);
            } else if (cmd == "select") {
                need(2);
                input_.select(w[1], parseInt(w[2]));
            } else if (cmd == "check") {
                need(2);
                if (w[2] != "on" && w[2] != "off")
                    throw ScriptError("«check» espera on u off");
                input_.check(w[1], w[2] == "on");
            } else if (cmd == "row") {
                need(2);
                input_.row(w[1], parseInt(w[2]));
            } else if (cmd == "tilt") {
                need(3);
                Acceleration a{static_cast<float>(parseDecimal(w[1])),
                               static_cast<float>(parseDecimal(w[2])),
                               static_cast<float>(parseDecimal(w[3]))};
                // Without the hook the arguments are still checked, but the command has no effect,
                // so the same script runs on front ends that have no accelerometer input.
                if (hooks_.tilt)
                    hooks_.tilt(a);
            } else if (cmd == "frame") {
                if (w.size() > 2)
                    throw ScriptError("«frame» espera como mucho un argumento");
                // A bare "frame" advances one frame.
                int n = w.size() == 2 ? parseInt(w[1]) : 1;
                if (n < 0 || n > kMaxFrames)
                    throw ScriptError("número de fotogramas fuera de 0 a " +
                                      std::to_string(kMaxFrames));
                app_.advanceFrames(n);
            } else if (cmd == "wait") {
                need(1);
                double s = parseDecimal(w[1]);
                if (s < 0 || s > kMaxWaitSeconds)
                    throw ScriptError("tiempo fuera de 0 a " + std::to_string(kMaxWaitSeconds) +
                                      " segundos");
                // Seconds become whole microseconds: "wait 0.25" advances 250000. Rounding keeps a
                // product that falls just below a whole number from losing a microsecond.
                app_.advanceTime(std::llround(s * 1e6));
            } else if (cmd == "restart") {
                need(0);
                app_.restart();
            } else if (cmd == "photo") {
                need(1);
                // Only the name is checked here, not whether the file exists.
                input_.photo(app_.dataFolder() / dataFileName(w[1]));
            } else if (cmd == "sign") {
                need(0);
                input_.sign();
            } else if (cmd == "snapshot") {
                need(1);
                if (!hooks_.snapshot)
                    throw ScriptError("«snapshot» solo existe en la aplicación con ventana");
                if (!hooks_.snapshot(dataFileName(w[1])))
                    throw ScriptError("no se pudo escribir la imagen " + w[1]);
            } else {
                // Anything that is not an action is tried as a query, and query rejects the words
                // it does not know either.
                query(cmd, w, need);
            }
        } catch (const InputError& e) {
            // What the user could not do on the screen becomes an error of the script, with the
            // same words, so runLine has a single type to catch.
            throw ScriptError(e.what());
        }
    }

  private:
    // A template because need is a lambda of run and its type has no name. Each branch checks its
    // argument count before it reads w, and then either prints one line or throws.
    template <class Need>
    void query(const std::string& cmd, const std::vector<std::string>& w, Need need) {
        if (cmd == "screen") {
            need(0);
            // A closed application is a valid answer here, whereas the element queries treat it as
            // an error.
            print(app_.closed() || !app_.current() ? "(closed)" : app_.current()->def->name);
        } else if (cmd == "text") {
            need(1);
            const Element& e = queryElement(app_, w[1]);
            if (e.kind != ElementKind::TextField && e.kind != ElementKind::Label &&
                e.kind != ElementKind::Button)
                throw ScriptError(w[1] + " no tiene texto");
            print(escapeText(e.text));
        } else if (cmd == "selected") {
            need(1);
            print(std::to_string(
                queryElement(app_, w[1], ElementKind::DropDown, "una lista desplegable").selected));
        } else if (cmd == "checked") {
            need(1);
            print(queryElement(app_, w[1], ElementKind::CheckBox, "una casilla").checked ? "on"
                                                                                         : "off");
        } else if (cmd == "image") {
            need(1);
            const Element& e = queryElement(app_, w[1], ElementKind::Image, "una imagen");
            print(e.imageSet ? e.image : "(layout)");
        } else if (cmd == "visible") {
            need(1);
            print(queryElement(app_, w[1]).visible ? "yes" : "no");
        } else if (cmd == "onscreen") {
            need(1);
            const Element& e = queryElement(app_, w[1]);
            // A hidden element answers no without asking the hook; without a hook, visibility
            // alone decides.
            const bool seen = e.visible && (!hooks_.onscreen || hooks_.onscreen(w[1]));
            print(seen ? "yes" : "no");
        } else if (cmd == "document") {
            need(1);
            const Element& e = queryElement(app_, w[1], ElementKind::PdfViewer, "un visor de PDF");
            // With subfolder "docs", file "a.pdf" and page 3 the line reads docs/a.pdf#3.
            if (!e.document)
                print("(none)");
            else
                print(e.document->subfolder + "/" + e.document->file + "#" +
                      std::to_string(e.document->page));
        } else if (cmd == "rows") {
            need(1);
            const Element& e = queryElement(app_, w[1], ElementKind::RowList, "una lista de filas");
            if (e.rows.empty()) {
                print("(empty)");
                return;
            }
            std::string line;
            for (const auto& r : e.rows) {
                if (!line.empty())
                    line += ' ';
                // Cutting by characters and not by bytes keeps an accented letter from being split
                // at the end.
                line += firstChars(r.text, 17);
            }
            print(line);
        } else if (cmd == "pref") {
            need(1);
            // The prefix tells the stored type apart: the integer 5 prints int:5 and the text "5"
            // prints string:5. A key that was never stored prints (unset) and is no error.
            auto v = app_.prefs().find(w[1]);
            if (!v)
                print("(unset)");
            else if (auto* i = std::get_if<std::int32_t>(&*v))
                print("int:" + formatInt(*i));
            else if (auto* f = std::get_if<float>(&*v))
                print("float:" + formatFloat(*f));
            else
                print("string:" + escapeText(std::get<std::string>(*v)));
        } else if (cmd == "state") {
            need(2);
            // A front end without the state hook gives the same error as an unknown class or
            // field.
            auto v = hooks_.state ? hooks_.state(app_.session(), w[1], w[2]) : std::nullopt;
            if (!v)
                throw ScriptError("no existe el valor " + w[1] + " " + w[2]);
            print(*v);
        } else if (cmd == "shared") {
            need(0);
            // When lastShare is empty the number stands alone on the line.
            std::string line = std::to_string(app_.shareCount());
            for (const auto& f : app_.lastShare())
                line += " " + f;
            print(line);
        } else if (cmd == "browser") {
            need(0);
            print(app_.lastUrl().value_or("(none)"));
        } else if (cmd == "file") {
            need(1);
            app_.flushLog(); // the file may be the developer log
            auto bytes = readWholeFile(app_.dataFolder() / dataFileName(w[1]));
            // A file that cannot be read is an answer, "missing", so a script can check that
            // something was not written.
            print(bytes ? std::to_string(bytes->size()) + " " + sha256Hex(*bytes) : "missing");
        } else if (cmd == "captures") {
            need(0);
            print(fileList(app_.captures()));
        } else if (cmd == "pdfs") {
            need(0);
            print(fileList(app_.pdfs()));
        } else {
            throw ScriptError("orden desconocida: " + cmd);
        }
    }

    // The flush hands the answer over before the next command runs, for a reader that waits for it
    // between lines.
    void print(const std::string& line) { out_ << line << '\n' << std::flush; }

    App& app_;
    std::ostream& out_;
    const ScriptHooks& hooks_;
    AppInputDriver direct_;
    InputDriver& input_;
};

// Keeps a query's answer on one line. The backslash is doubled so that the result stays
// unambiguous: a line break gives \n, while a backslash followed by an n in the text gives \\n.
std::string escapeText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The runner keeps a reference to the member hooks_, not to the parameter, which has been moved
// from. hooks_ is declared first, so it is ready before the runner and destroyed after it.
ScriptSession::ScriptSession(App& app, std::ostream& out, ScriptHooks hooks)
    : hooks_(std::move(hooks)), runner_(std::make_unique<ScriptCommands>(app, out, hooks_)) {}

// Defined here because unique_ptr needs the complete ScriptCommands to delete it, and the header
// only declares that class.
ScriptSession::~ScriptSession() = default;

bool ScriptSession::runLine(int number, std::string line, std::ostream& err) {
    // Scripts with CRLF line ends leave a carriage return after getline, which would otherwise
    // become part of the last word.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A comment needs its # in the first column; an indented one is run as a command. Skipped
    // lines do not call afterCommand.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
        return true;
    try {
        runner_->run(line);
        // Inside the try and after run, so a command that failed with a script error does not
        // reach it.
        if (hooks_.afterCommand)
            hooks_.afterCommand();
    } catch (const ScriptError& e) {
        err << "error: line " << number << ": " << e.what() << '\n';
        return false;
    }
    return true;
}

// Stops at the first script error with status 2; what earlier lines did stays done. The session
// works on its own copy of the hooks.
int runScript(App& app, std::istream& in, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks) {
    ScriptSession session(app, out, hooks);
    std::string line;
    int number = 0;
    // Every line read is counted, blank ones and comments included, so the number in an error
    // matches the script file.
    while (std::getline(in, line))
        if (!session.runLine(++number, line, err))
            return 2;
    return 0;
}

} // namespace trinca
