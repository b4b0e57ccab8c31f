// Start-up to the first drawn frame: `trinca` (running a one-line script, which draws its first
// frame and ends) against the minimal Qt Widgets window, a program of its own; beside them the
// same first screen built by hand with plain widgets, the application's theme and texts and
// nothing else, which tells Qt's own share. Each is a fresh process; runs alternate. Also tells
// how many shared libraries each program loads at start. Then the same to the first image on an
// X server (FirstImageOnX.h).
#include "BenchStats.h"
#include "FirstImageOnX.h"

#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace trinca::bench;

namespace {

struct Run {
    double ms = -1;
    long peakKb = -1;
};

Run spawnQuiet(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {ms(std::chrono::steady_clock::now() - t0), usage.ru_maxrss};
}

// The dynamic loader lists what it would load and stops.
int sharedLibraries(const std::string& program) {
    const std::string command = "LD_TRACE_LOADED_OBJECTS=1 '" + program + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    int lines = 0;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe))
        if (std::string(buf).find("=>") != std::string::npos)
            ++lines;
    ::pclose(pipe);
    return lines;
}

} // namespace

int firstImagesOnX(int runs, std::vector<std::vector<std::string>> programs);

int benchStartup(const char*, int runs) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir;
    const std::string data = dir.filePath("datos").toStdString();
    const std::string script = dir.filePath("primer-fotograma.script").toStdString();
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("screen\n", f);
        std::fclose(f);
    }
    const std::vector<std::string> minimal = {TRINCA_MINIMAL_WINDOW};
    const std::vector<std::string> trinca = {TRINCA_APP, "--script", script, "--data", data};
    const std::vector<std::string> byHand = {TRINCA_FIRST_SCREEN_BY_HAND};
    const std::vector<std::string>* programs[] = {&minimal, &trinca, &byHand};
    // The first run of each fills the page cache; an installed application finds its store.
    for (const auto* program : programs)
        spawnQuiet(*program);
    Samples time[3], peak[3];
    for (int r = 0; r < runs; ++r)
        for (int side = 0; side < 3; ++side) {
            const Run run = spawnQuiet(*programs[side]);
            if (run.ms < 0) {
                std::fprintf(stderr, "a start-up run failed\n");
                return 1;
            }
            time[side].add(run.ms);
            peak[side].add(run.peakKb / 1024.0);
        }
    std::printf("arranque hasta el primer fotograma sin pantalla (offscreen), %d ejecuciones "
                "alternadas (mediana [min – max])\n",
                runs);
    printRow("ventana Qt mínima", time[0], "ms");
    printRow("primera pantalla hecha a mano", time[2], "ms");
    printRow("trinca", time[1], "ms");
    std::printf("  %-34s %8.2f x   (objetivo <= 1.10 x)\n", "trinca / hecha a mano",
                time[1].median() / time[2].median());
    std::printf("  %-34s %8.2f x\n", "trinca / ventana mínima",
                time[1].median() / time[0].median());
    std::printf("  %-34s %8.2f x\n", "hecha a mano / ventana mínima",
                time[2].median() / time[0].median());
    printRow("memoria máxima, ventana mínima", peak[0], "MB");
    printRow("memoria máxima, trinca", peak[1], "MB");
    printRow("memoria máxima, hecha a mano", peak[2], "MB");
    std::printf("  bibliotecas compartidas al arrancar: ventana mínima %d, trinca %d, hecha a mano "
                "%d\n",
                sharedLibraries(TRINCA_MINIMAL_WINDOW), sharedLibraries(TRINCA_APP),
                sharedLibraries(TRINCA_FIRST_SCREEN_BY_HAND));
    return firstImagesOnX(runs, {minimal, byHand, {TRINCA_APP, "--data", data}});
}

// The same three to the first image on an X server, and beside them the desktop calculators
// that are installed.
int firstImagesOnX(int runs, std::vector<std::vector<std::string>> programs) {
    XServer x;
    if (!x.usable()) {
        std::printf("primera imagen en un servidor X: no hay Xvfb, se omite\n");
        return 0;
    }
    std::vector<std::string> names = {"ventana Qt mínima", "primera pantalla hecha a mano",
                                      "trinca"};
    for (const char* other : {"/usr/bin/speedcrunch", "/usr/bin/kcalc"})
        if (::access(other, X_OK) == 0) {
            programs.push_back({other});
            names.push_back(std::string(other).substr(9));
        }
    std::vector<Samples> time(programs.size());
    for (const auto& program : programs)
        x.firstImage(program);
    for (int r = 0; r < runs; ++r)
        for (std::size_t side = 0; side < programs.size(); ++side) {
            const double t = x.firstImage(programs[side]);
            if (t < 0) {
                std::fprintf(stderr, "a run on the X server showed nothing: %s\n",
                             programs[side][0].c_str());
                return 1;
            }
            time[side].add(t);
        }
    std::printf("primera imagen en un servidor X (Xvfb), %d ejecuciones alternadas (mediana [min – "
                "max])\n",
                runs);
    for (std::size_t side = 0; side < programs.size(); ++side)
        printRow(names[side].c_str(), time[side], "ms");
    std::printf("  %-34s %8.2f x   (objetivo <= 1.10 x)\n", "trinca / hecha a mano",
                time[2].median() / time[1].median());
    std::printf("  %-34s %8.2f x\n", "trinca / ventana mínima",
                time[2].median() / time[0].median());
    if (programs.size() == 3)
        std::printf("  speedcrunch y kcalc no están instalados: se omiten\n");
    return 0;
}
