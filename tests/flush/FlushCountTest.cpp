// How many times a user action flushes to disk. This program defines fsync and fdatasync itself,
// so every flush of the process, SQLite's included, passes through the counter below.
#include "TestApp.h"

#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
std::atomic<int> flushes{0};

template <class F> F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    ++flushes;
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    ++flushes;
    return real(fd);
}

namespace trinca {
namespace {

using test::TestApp;

// The flushes of what `action` does, told on the test's output as well.
int flushesOf(const char* what, const std::function<void()>& action) {
    const int before = flushes;
    action();
    const int n = flushes - before;
    std::printf("  %-40s %d flushes\n", what, n);
    return n;
}

// The store's writes of one action are one commit: one flush of its log, two when the log
// starts afresh. A file written whole (the copy of a sheet, a report's PDF) adds its own two, the
// file's and its folder's. Typing only changes what the calculator holds for this run, and a write
// of what the store already holds is no write.
TEST(FlushCount, AUserActionFlushesAtMostTwiceForTheStore) {
    TestApp app;
    app.toCalculator("AbrirPantallaADD");
    EXPECT_LE(flushesOf("one ADD calculation", [&] { app->userCall("CalcularAmarresADD"); }), 2);
    // Pressing again with the same inputs stores the same result: nothing to commit.
    EXPECT_EQ(flushesOf("100 ADD calculations, inputs unchanged",
                        [&] {
                            for (int i = 0; i < 100; ++i)
                                app->userCall("CalcularAmarresADD");
                        }),
              0);
    EXPECT_EQ(flushesOf("100 typed values",
                        [&] {
                            for (int i = 0; i < 100; ++i)
                                app->userType("InputMasa", std::to_string(1000 + i));
                        }),
              0);

    app->userCall("VolverMenuAmarresPro");
    app->userCall("AbrirPantallaASEV");
    app->userType("InputMasa", "1500");
    EXPECT_LE(
        flushesOf("ImpresionAS, the report's load included", [&] { app->userCall("ImpresionAS"); }),
        4);
    EXPECT_EQ(flushesOf("the report's timed steps", [&] { app->advanceTime(3'000'000); }), 0);

    std::filesystem::copy(TRINCA_TEST_DOCUMENTS, app.data() / "documentos",
                          std::filesystem::copy_options::recursive);
    app->loadScreen("MenuPrincipal");
    app->userCall("OpcionFichas");
    EXPECT_LE(
        flushesOf("a catalogue row touch (sheet copied)", [&] { app->userRow("opciones", 16); }),
        4);
    EXPECT_EQ(app.screen(), "PDF_Ficha");
}

} // namespace
} // namespace trinca

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

// Straight from the calculator's defaults to the report: the print is the run's first write.
int firstPrintOfARun(const std::filesystem::path& data, const char* what) {
    std::unique_ptr<TestApp> started;
    flushesOf("  its start", [&] { started = std::make_unique<TestApp>(data); });
    TestApp& app = *started;
    app.toCalculator("AbrirPantallaADD");
    return flushesOf(what, [&] { app->userCall("ImpresionADD"); });
}

// Whatever the files of the store hold when a run starts, its first print costs what every
// other does: one flush of the preferences' log and one of the history's, and the two of its PDF
// written whole.
TEST(FlushCount, TheFirstPrintOfARunFlushesAtMostFourTimes) {
    TempDir dir;
    EXPECT_LE(firstPrintOfARun(dir.path(), "first print on a fresh folder"), 4);
    EXPECT_LE(firstPrintOfARun(dir.path(), "first print of the second run"), 4);
    EXPECT_LE(firstPrintOfARun(dir.path(), "first print of the third run"), 4);
}

// A run that only looks, from its start to its end, flushes nothing: the stores' logs, already
// folded back into their files, are not folded back again as they close.
TEST(FlushCount, ARunThatWritesNothingFlushesNothing) {
    TempDir dir;
    {
        TestApp first(dir.path());
        first.toCalculator("AbrirPantallaADD");
        first->userCall("ImpresionADD");
    }
    for (const char* run : {"a run that only starts", "a run that opens the history"})
        EXPECT_EQ(flushesOf(run,
                            [&] {
                                TestApp t(dir.path());
                                if (std::string(run).find("history") != std::string::npos)
                                    t->loadScreen("Historial");
                            }),
                  0);
}

} // namespace
} // namespace trinca
