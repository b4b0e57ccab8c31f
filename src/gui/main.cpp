// trinca: the application with a window. `trinca --script FILE` runs a session script through
// the widgets, as `trinca-cli script` does through the core.
#include "app/Appearance.h"
#include "app/CommandLine.h"
#include "app/CommandLineTexts.h"
#include "app/RuntimeOptions.h"
#include "base/TextTable.h"
#include "gui/MainWindow.h"
#include "gui/NoDisplay.h"
#include "gui/QtRuntime.h"
#include "gui/Theme.h"
#include "gui/WindowScript.h"
#include "platform/Version.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <charconv>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

using namespace trinca;

namespace {

const char* const kHelp = R"(Uso:
  trinca [--data CARPETA] [--documents CARPETA] [--build-kind windows|macos|other] [--verbose]
         [--size ANCHOxALTO] [--color-scheme light|dark]
      Abre la aplicación.
      --data        carpeta de datos con escritura; guarda también las preferencias
      --documents   carpeta de documentos de solo lectura (por omisión, los de la aplicación)
      --build-kind  tipo de compilación que la aplicación cree ser
      --verbose     copia las líneas de depuración en la salida de errores
      --size        tamaño de la ventana en píxeles (412x915 si no se dice)
      --color-scheme  tema claro u oscuro, en lugar del que dice el sistema

  trinca --script FICHERO|- [las mismas opciones]
      Ejecuta un guion de acciones de usuario sobre la ventana (sin pantalla si no hay una) y
      escribe lo que preguntan sus consultas, como «trinca-cli script».

  trinca --help | --version
      Escribe esta ayuda, o el nombre y la versión del programa.
)";

struct Arguments {
    RuntimeOptions runtime; // empty folders: the user's data folder, the installed documents
    std::string script;
    QSize size;
    std::optional<bool> dark; // the colour scheme asked for instead of the system's
    bool help = false;
    bool version = false;
};

// "WxH" in pixels, each from 1 to 10000.
QSize parseSize(const std::string& text) {
    auto x = text.find('x');
    auto number = [&](std::string_view s) {
        int v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc{} || p != s.data() + s.size() || v < 1 || v > 10000)
            throw std::runtime_error(commandLineText(CommandLineText::TamanoVentana));
        return v;
    };
    if (x == std::string::npos)
        number("");
    std::string_view all(text);
    return {number(all.substr(0, x)), number(all.substr(x + 1))};
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw std::runtime_error(
                    fill(commandLineText(CommandLineText::NecesitaValor), {arg}));
            return args[++i];
        };
        if (takeRuntimeOption(args, i, a.runtime)) {
            continue;
        } else if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--version") {
            a.version = true;
        } else if (arg == "--script") {
            a.script = value();
        } else if (arg == "--size") {
            a.size = parseSize(value());
        } else if (arg == "--color-scheme") {
            const std::string scheme = value();
            if (scheme != "light" && scheme != "dark")
                throw std::runtime_error(commandLineText(CommandLineText::EsquemaColor));
            a.dark = scheme == "dark";
        } else if (arg.rfind("-platform", 0) == 0 || arg.rfind("-style", 0) == 0) {
            ++i; // Qt's own options, already taken by QApplication
        } else {
            throw std::runtime_error(
                fill(commandLineText(CommandLineText::OpcionDesconocida), {arg}));
        }
    }
    return a;
}

// The offscreen platform warns about every window it cannot resize to its hints; a script's
// error output should hold only what matters.
QtMessageHandler previousHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("propagateSizeHints") || message.startsWith("QStandardPaths:"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Only qtbase_es: it holds every text of Qt the window shows, and qt_es is a list of catalogues
// that would read qtbase_es a second time.
void loadTranslations(QApplication& app) {
    auto* t = new QTranslator(&app);
    if (t->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(t);
    else
        delete t;
}

// What the first frame does not need waits until it is out, so that it does not delay what the
// user waits for: Qt's own texts in Spanish, which only its dialogs and menus show, and the
// window's icon, looked up in the icon theme and drawn for the window manager.
class AfterFirstFrame : public QObject {
  public:
    explicit AfterFirstFrame(std::function<void()> work) : work_(std::move(work)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && work_) {
            QTimer::singleShot(0, this, [this, work = std::move(work_)] {
                qApp->removeEventFilter(this);
                work();
            });
            work_ = nullptr;
        }
        return false;
    }

  private:
    std::function<void()> work_;
};

int runScriptFile(MainWindow& window, QtRuntime& runtime, const std::string& file) {
    std::ifstream stream;
    std::istream* script = nullptr;
    try {
        script = &openScript(file, stream);
    } catch (const std::exception& e) {
        std::cerr << "trinca: " << e.what() << "\n";
        return 2;
    }
    return runWindowScript(window, runtime, *script, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    try {
        args = parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "trinca: " << e.what() << "\n"
                  << fill(commandLineText(CommandLineText::Pruebe), {"trinca"}) << "\n";
        return 2;
    }
    if (args.help) {
        std::cout << kHelp;
        return 0;
    }
    if (args.version) {
        std::cout << kVersionLine << "\n";
        return 0;
    }
    const bool scripted = !args.script.empty();
    // A script needs no display.
    if (scripted && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (scripted)
        previousHandler = qInstallMessageHandler(quietOffscreen);
    std::optional<NoDisplayGuard> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName("trinca");
    QApplication::setApplicationDisplayName("Trinca");
    // The desktop entry and the icon an installed application has, named alike.
    QApplication::setDesktopFileName(TRINCA_APP_ID);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Without a display there is no window manager to show the icon to.
    const bool onDisplay = QGuiApplication::platformName() != "offscreen";
    AfterFirstFrame afterFirstFrame([&app, onDisplay] {
        loadTranslations(app);
        if (onDisplay)
            QApplication::setWindowIcon(QIcon::fromTheme(TRINCA_APP_ID));
    });
    app.installEventFilter(&afterFirstFrame);
    const bool dark = args.dark.value_or(Theme::systemPrefersDark(app));

    const RuntimeOptions& o = args.runtime;
    QtRuntime runtime(
        QtRuntimeOptions{o.dataFolder, o.documentsFolder, o.buildKind, o.verbose, !scripted});
    const Theme::Look look{dark, appearance(runtime.app()).highContrast};
    Theme::apply(app, look);
    int status = 0;
    {
        MainWindow window(runtime, scripted, args.size);
        window.setLook(look);
        if (!args.dark)
            window.followSystemScheme([&app] { return Theme::systemPrefersDark(app); });
        window.show();
        runtime.app().start();
        window.refresh();
        if (scripted) {
            status = runScriptFile(window, runtime, args.script);
            window.captures().waitAll();
        } else {
            status = app.exec();
        }
    }
    // Objects Qt hands to deleteLater() while the window goes (gesture scrollers, page
    // renderers' threads) would otherwise outlive the event loop and never be freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
