// Timed runs, printed side by side (not a test). Both sides do the same work: a 1080 × 2340
// report window drawn at 4× into a PNG file that is written durably (synced, then renamed).
//   ours: CaptureWriter (the window recorded on this thread, drawn and encoded in bands by
//         workers, streamed to the file);
//   Qt:   the window drawn whole into one QImage, then QImage::save through QSaveFile.
// Warm runs share one process, after one run of each side; cold runs are each the first capture
// of a fresh process. Runs alternate between the sides.
// Run: trinca_capture_benchmark [capture|startup] [RUNS] (both when not given; 11 runs of the
// capture, 31 of the start-up).
#include "BenchStats.h"
#include "gui/CaptureWriter.h"
#include "gui/Theme.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>

using namespace trinca;
using namespace trinca::bench;

namespace {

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

constexpr int kScale = 4;

struct Result {
    double blockedMs = 0; // the user-interface thread, ours only
    double totalMs = 0;   // until the file is complete and synced
    double peakMb = 0;    // above the memory in use just before
    double cpuMs = 0;     // of every thread of the process
};

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

Result runOurs(QWidget* window, const QString& path) {
    CaptureWriter writer;
    const long idleKb = statusKb("VmRSS:");
    resetPeak();
    const double cpu0 = cpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    writer.capture(window, path, kScale);
    const auto t1 = std::chrono::steady_clock::now();
    writer.waitAll();
    const auto t2 = std::chrono::steady_clock::now();
    return {ms(t1 - t0), ms(t2 - t0), (statusKb("VmHWM:") - idleKb) / 1024.0, cpuMs() - cpu0};
}

Result runQt(QWidget* window, const QString& path) {
    const long idleKb = statusKb("VmRSS:");
    resetPeak();
    const double cpu0 = cpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    {
        QImage whole(window->size() * kScale, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
            p.scale(kScale, kScale);
            window->render(&p);
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !whole.save(&file, "PNG") || !file.commit())
            std::fprintf(stderr, "QImage::save failed\n");
    }
    const auto t1 = std::chrono::steady_clock::now();
    return {0, ms(t1 - t0), (statusKb("VmHWM:") - idleKb) / 1024.0, cpuMs() - cpu0};
}

// A fresh process: the window, then one capture by the side asked for.
int coldChild(int argc, char** argv, bool ours) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::apply(app);
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window(reportWindow());
    QCoreApplication::processEvents();
    const QString path = dir.filePath("captura.png");
    const Result r = ours ? runOurs(window.get(), path) : runQt(window.get(), path);
    std::printf("%f %f %f %f %lld\n", r.blockedMs, r.totalMs, r.peakMb, r.cpuMs,
                QFileInfo(path).size());
    return 0;
}

bool coldRun(const char* self, bool ours, Result& r) {
    const std::string command =
        std::string("'") + self + "' " + (ours ? "--frio-nuestro" : "--frio-qt") + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    long long bytes = 0;
    const bool ok = std::fscanf(pipe, "%lf %lf %lf %lf %lld", &r.blockedMs, &r.totalMs, &r.peakMb,
                                &r.cpuMs, &bytes) == 5;
    return ::pclose(pipe) == 0 && ok;
}

struct Side {
    Samples blocked, total, peak, cpu;
    void add(const Result& r) {
        blocked.add(r.blockedMs);
        total.add(r.totalMs);
        peak.add(r.peakMb);
        cpu.add(r.cpuMs);
    }
};

void report(const char* title, const Side& ours, const Side& qt, double goal) {
    std::printf("%s\n", title);
    printRow("PNG completo, nuestro", ours.total, "ms");
    printRow("dibujo + QImage::save de Qt", qt.total, "ms");
    const double ratio = ours.total.median() / qt.total.median();
    std::printf("  %-34s %8.3f     (1/%.1f; objetivo <= 1/%.0f)\n", "razón de medianas", ratio,
                1 / ratio, goal);
    printRow("tiempo de CPU, nuestro", ours.cpu, "ms");
    printRow("tiempo de CPU, Qt", qt.cpu, "ms");
    printRow("hilo de interfaz bloqueado", ours.blocked, "ms");
    printRow("memoria sobre la previa, nuestro", ours.peak, "MB");
    printRow("memoria sobre la previa, Qt", qt.peak, "MB");
}

} // namespace

int benchCapture(int argc, char** argv, int runs) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Side coldOurs, coldQt;
    for (int i = 0; i < runs; ++i)
        for (bool ours : {true, false}) {
            Result r;
            if (!coldRun(argv[0], ours, r)) {
                std::fprintf(stderr, "a cold run failed\n");
                return 1;
            }
            (ours ? coldOurs : coldQt).add(r);
        }

    QApplication app(argc, argv);
    Theme::apply(app);
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window(reportWindow());
    QCoreApplication::processEvents();
    const QString ours = dir.filePath("nuestro.png"), qt = dir.filePath("qt.png");
    runOurs(window.get(), ours);
    runQt(window.get(), qt);
    Side warmOurs, warmQt;
    for (int i = 0; i < runs; ++i) {
        warmOurs.add(runOurs(window.get(), ours));
        warmQt.add(runQt(window.get(), qt));
    }

    QImageReader::setAllocationLimit(0);
    const QImage check(ours);
    std::printf("captura %dx%d a %dx -> %dx%d (%.1f MP), %d hilos ideales, %d ejecuciones "
                "alternadas por lado\n",
                window->width(), window->height(), kScale, check.width(), check.height(),
                check.width() * double(check.height()) / 1e6, QThread::idealThreadCount(), runs);
    report("en caliente (mediana [min – max]):", warmOurs, warmQt, 8);
    report("en frío, la primera captura de un proceso:", coldOurs, coldQt, 5);
    std::printf("  tamaño: nuestro %lld KB, Qt %lld KB\n", QFileInfo(ours).size() / 1024,
                QFileInfo(qt).size() / 1024);
    return 0;
}

int benchStartup(const char* self, int runs);

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--frio-nuestro" || mode == "--frio-qt")
        return coldChild(argc, argv, mode == "--frio-nuestro");
    const int given = argc > 2 ? std::max(1, std::atoi(argv[2])) : 0;
    const int captureRuns = given ? given : 11;
    // A start-up is a few tens of milliseconds on a machine that also does other work: the
    // median of 31 moves much less from one run of the benchmark to the next.
    const int startupRuns = given ? given : 31;
    if (mode == "startup")
        return benchStartup(argv[0], startupRuns);
    if (mode == "capture")
        return benchCapture(argc, argv, captureRuns);
    if (int rc = benchStartup(argv[0], startupRuns))
        return rc;
    return benchCapture(argc, argv, captureRuns);
}
