// Loads every screen of the catalogue in turn and writes a picture of the window for each into
// a folder, for looking at them all: trinca_screen_tour FOLDER [DOCUMENTS [WxH]].
#include "gui/MainWindow.h"
#include "gui/QtRuntime.h"
#include "gui/Theme.h"

#include <QApplication>
#include <QDir>
#include <iostream>

using namespace trinca;

// Drives one window through the catalogue in a single process: load a screen, draw it, save it,
// print its name. Pictures are named after the screen asked for, even when loading it leads to
// another.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: trinca_screen_tour CARPETA [DOCUMENTOS [ANCHOxALTO]]\n";
        return 2;
    }
    // Qt picks its platform when QApplication is built, so this comes first; a value already in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    QDir out(argv[1]);
    out.mkpath(".");
    QtRuntimeOptions options{(out.absolutePath() + "/datos").toStdString(),
                             argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path(),
                             BuildKind::Other};
    options.external = false;
    QtRuntime runtime(options);
    QSize size;
    // "412x900" gives 412 by 900; text that does not split into two parts leaves the size invalid,
    // as with no argument.
    if (argc > 3) {
        const QStringList wh = QString(argv[3]).split('x');
        if (wh.size() == 2)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    MainWindow window(runtime, true, size);
    window.show();
    runtime.app().start();
    for (const std::string& name : runtime.app().catalog().names()) {
        runtime.app().loadScreen(name);
        window.refresh();
        QCoreApplication::processEvents();
        window.refresh();
        const ScreenInstance* s = runtime.app().current();
        std::string shown = s ? s->def->name : "(closed)";
        window.snapshot(out.filePath(QString::fromStdString(name) + ".png"));
        std::cout << name << (shown == name ? "" : " -> " + shown) << "\n";
        // A screen that closed the application leaves no current one, so it is restarted for the
        // next name.
        if (!s) {
            runtime.app().restart();
            window.refresh();
        }
    }
    window.captures().waitAll();
    return 0;
}
