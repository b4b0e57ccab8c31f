// Timed runs, printed side by side (not a test):
//   capture: a 1080 × 2340 report window captured at 4× — time the user-interface thread is
//            held, time until the PNG is complete, memory above the idle application — against
//            QImage::save of the same picture drawn whole.
//   startup: process start to the first drawn frame of `trinca` against a minimal Qt Widgets
//            window, with the peak memory of each.
// Run: trinca_capture_benchmark [capture|startup] (both when no argument).
#include "gui/CaptureWriter.h"
#include "gui/MainWindow.h"
#include "gui/QtRuntime.h"
#include "gui/Theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace trinca;

namespace {

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// Makes the next VmHWM reading the peak from now on.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

QWidget* reportWindow() {
    auto* w = new QWidget;
    w->setObjectName("ventana");
    auto* layout = new QVBoxLayout(w);
    auto add = [&](const QString& text, const char* style) {
        auto* l = new QLabel(text, w);
        l->setWordWrap(true);
        l->setProperty("estilo", style);
        layout->addWidget(l);
    };
    add("Informe de cálculo", "titulo");
    for (int i = 0; i < 6; ++i) {
        add("DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1500\nμ = rozamiento = 0.45\nα = 70\nβ = 70",
            "parrafo");
        add("FR ≥ (1500 * 9,81 * (0,8 – (0.45 * 0,75 * 1))) / (2 * (cos(70) * cos(70) + 0.45 * "
            "0,75 * sen(70)) / 10 = 783.8415",
            "parrafo");
        add("RESULTADO: 2000 daN", "resultado");
    }
    layout->addStretch(1);
    w->resize(1080, 2340);
    w->show();
    return w;
}

int benchCapture(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    QTemporaryDir dir;
    QWidget* window = reportWindow();
    QCoreApplication::processEvents();
    const long idleKb = statusKb("VmRSS:");

    // Ours: record on this thread, draw and encode in bands on a worker.
    resetPeak();
    CaptureWriter writer;
    const QString ours = dir.filePath("ours.png");
    auto t0 = std::chrono::steady_clock::now();
    writer.capture(window, ours, 4);
    auto t1 = std::chrono::steady_clock::now();
    writer.waitAll();
    auto t2 = std::chrono::steady_clock::now();
    const long peakKb = statusKb("VmHWM:");

    // Qt's way: the whole 4× picture in one image, then QImage::save.
    QImage whole(window->size() * 4, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter p(&whole);
        p.scale(4, 4);
        window->render(&p);
    }
    auto t3 = std::chrono::steady_clock::now();
    whole.save(dir.filePath("qt.png"), "PNG");
    auto t4 = std::chrono::steady_clock::now();

    QImageReader::setAllocationLimit(0);
    QImage check(ours);
    std::printf("captura %dx%d a 4x -> %dx%d (%.1f MP)\n", window->width(), window->height(),
                check.width(), check.height(), check.width() * double(check.height()) / 1e6);
    std::printf("  hilo de interfaz bloqueado: %8.1f ms   (objetivo <= 150 ms)\n", ms(t1 - t0));
    std::printf("  PNG completo (bandas):      %8.1f ms\n", ms(t2 - t0));
    std::printf("  QImage::save de Qt:         %8.1f ms   (objetivo: nuestro <= %.1f ms)\n",
                ms(t4 - t3), ms(t4 - t3) / 4);
    std::printf("  memoria sobre la inactiva:  %8.1f MB   (objetivo <= 64 MB)\n",
                (peakKb - idleKb) / 1024.0);
    std::printf("  tamaño: nuestro %lld KB, Qt %lld KB\n", QFileInfo(ours).size() / 1024,
                QFileInfo(dir.filePath("qt.png")).size() / 1024);
    delete window;
    return 0;
}

// Child modes: show a window and exit at its first drawn frame.
class FirstFrame : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

int childMinimal(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(412, 915);
    FirstFrame f;
    w.installEventFilter(&f);
    w.show();
    return app.exec();
}

int childTrinca(int argc, char** argv) {
    QApplication app(argc, argv);
    Theme::apply(app);
    // The data folder of an installed application already holds its store.
    QtRuntimeOptions options{
        qEnvironmentVariable("TRINCA_BENCH_DATA").toStdString(), {}, BuildKind::Other};
    options.external = false;
    QtRuntime runtime(options);
    MainWindow window(runtime, false);
    FirstFrame f;
    window.installEventFilter(&f);
    window.show();
    runtime.app().start();
    window.refresh();
    return app.exec();
}

struct Run {
    double ms;
    long peakKb;
};

Run spawnSelf(const char* self, const char* mode) {
    char* args[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0)
        return {-1, -1};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {ms(std::chrono::steady_clock::now() - t0), usage.ru_maxrss};
}

int benchStartup(const char* self) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("TRINCA_BENCH_DATA", data.path().toUtf8());
    constexpr int kRuns = 7;
    Run best[2] = {{1e9, 0}, {1e9, 0}};
    const char* modes[2] = {"--hijo-minimo", "--hijo-trinca"};
    for (int r = 0; r < kRuns; ++r)
        for (int m = 0; m < 2; ++m) {
            Run run = spawnSelf(self, modes[m]);
            if (run.ms < best[m].ms)
                best[m] = run;
        }
    std::printf("arranque hasta el primer fotograma (mejor de %d)\n", kRuns);
    std::printf("  ventana Qt mínima: %7.1f ms, memoria máxima %6.1f MB\n", best[0].ms,
                best[0].peakKb / 1024.0);
    std::printf("  trinca:            %7.1f ms, memoria máxima %6.1f MB   (%.2f x; objetivo <= "
                "1.5 x)\n",
                best[1].ms, best[1].peakKb / 1024.0, best[1].ms / best[0].ms);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--hijo-minimo")
        return childMinimal(argc, argv);
    if (mode == "--hijo-trinca")
        return childTrinca(argc, argv);
    if (mode == "startup")
        return benchStartup(argv[0]);
    if (mode == "capture")
        return benchCapture(argc, argv);
    benchStartup(argv[0]);
    return benchCapture(argc, argv);
}
