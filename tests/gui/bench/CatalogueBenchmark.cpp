// Timed run, printed (not a test): the user-interface thread's time for one keystroke in the
// sheet catalogue's search field, from the key press to the laid-out window, on the phone-sized
// window. The keystrokes type and erase words that narrow the list to a few rows, to none and
// back to all forty, so that rows come and go.
// Run: trinca_catalogue_benchmark [KEYSTROKES] (400 when no argument).
#include "gui/MainWindow.h"
#include "gui/QtRuntime.h"
#include "gui/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace trinca;

namespace {

double ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void press(QWidget* w, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int keystrokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    QApplication qapp(argc, argv);
    Theme::apply(qapp);
    QTemporaryDir data;
    QtRuntimeOptions options{data.path().toStdString(), {}, BuildKind::Other, false, false};
    QtRuntime runtime(options);
    MainWindow window(runtime, true);
    window.show();
    App& app = runtime.app();
    app.start();
    window.refresh();
    for (const char* h : {"AbrirMenuPrincipal", "OpcionFichas"}) {
        app.userCall(h);
        window.refresh();
    }
    QCoreApplication::processEvents();
    auto* search = window.findChild<QLineEdit*>("textoBusqueda");
    if (!search || app.current()->def->name != "BusquedaFichas") {
        std::fprintf(stderr, "no se llegó al buscador de fichas\n");
        return 1;
    }
    search->setFocus();

    // Each word is typed key by key and then erased key by key.
    const std::vector<QString> words = {"camión", "tubo", "zzz", "pallets", "me-0"};
    std::vector<double> times;
    times.reserve(std::size_t(keystrokes));
    std::size_t word = 0;
    int position = 0;
    bool erasing = false;
    while (int(times.size()) < keystrokes) {
        const QString& w = words[word % words.size()];
        auto start = std::chrono::steady_clock::now();
        if (!erasing)
            press(search, 0, w.mid(position, 1));
        else
            press(search, Qt::Key_Backspace, QString());
        // The posted layout requests are part of the keystroke's cost.
        QCoreApplication::processEvents();
        times.push_back(ms(std::chrono::steady_clock::now() - start));
        if (!erasing && ++position == w.size())
            erasing = true;
        else if (erasing && --position == 0) {
            erasing = false;
            ++word;
        }
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    auto at = [&](double q) { return times[std::size_t(q * double(times.size() - 1))]; };
    std::printf("catalogue keystroke (%d keystrokes, %dx%d window)\n", keystrokes, window.width(),
                window.height());
    std::printf("  median %.2f ms   mean %.2f ms   p90 %.2f ms   max %.2f ms\n", at(0.5),
                sum / double(times.size()), at(0.9), times.back());
    return 0;
}
