#include "TestApp.h"
#include "app/Core.h"
#include "app/RuntimeOptions.h"
#include "platform/AtomicFile.h"
#include "platform/DeveloperLog.h"
#include "platform/FileNames.h"
#include "ui/ScriptRunner.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;
namespace fs = std::filesystem;

std::uintmax_t sizeOf(const fs::path& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

TEST(DeveloperLogFile, RotatesAtItsCapKeepingOneOldFileAcrossRestarts) {
    TempDir dir;
    const fs::path file = dir.path() / "trinca.log";
    const std::string line(999, 'x'); // 1000 bytes with its line break
    {
        DeveloperLog log(file, false);
        for (int i = 0; i < 1500; ++i)
            log.write(line);
    }
    EXPECT_LE(sizeOf(file), DeveloperLog::kRotateBytes);
    EXPECT_GT(sizeOf(DeveloperLog::oldFile(file)), DeveloperLog::kRotateBytes - 1000);
    // A later run goes on from the size it finds, and the oldest lines are dropped.
    {
        DeveloperLog log(file, false);
        for (int i = 0; i < 2500; ++i)
            log.write(std::to_string(i % 10) + line.substr(1));
    }
    EXPECT_LE(sizeOf(file), DeveloperLog::kRotateBytes);
    EXPECT_LE(sizeOf(DeveloperLog::oldFile(file)), DeveloperLog::kRotateBytes);
    EXPECT_EQ(readWholeFile(DeveloperLog::oldFile(file))->find(line), std::string::npos);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path() == file || e.path() == DeveloperLog::oldFile(file)) << e.path();

    // One huge line is cut, at a whole character.
    fs::remove(file);
    DeveloperLog log(file, false);
    std::string huge = "ñ" + std::string(3 * DeveloperLog::kMaxLineBytes, 'a');
    huge[DeveloperLog::kMaxLineBytes - 1] = '\xC3';
    huge[DeveloperLog::kMaxLineBytes] = '\xB1';
    log.write(huge);
    log.flush();
    const std::string written = *readWholeFile(file);
    EXPECT_LT(written.size(), DeveloperLog::kMaxLineBytes + 40);
    EXPECT_NE(written.find("… (" + std::to_string(huge.size()) + " bytes)\n"), std::string::npos);
    EXPECT_EQ(written.find("\xC3…"), std::string::npos);
}

TEST(DeveloperLogFile, ASearchIsLoggedOnceAKeystrokeNotOnceAnEntry) {
    TestApp t;
    t->loadScreen("BusquedaFichas");
    const auto before = sizeOf(t.data() / "trinca.log");
    const std::string pasted(200 * 1024, 'q');
    for (int i = 0; i < 5; ++i)
        t->userEdit("textoBusqueda", pasted + char('a' + i));
    // Five keystrokes, each a few cut lines, not forty copies of the text each.
    EXPECT_LT(sizeOf(t.data() / "trinca.log") - before, 5 * (DeveloperLog::kMaxLineBytes + 500));
}

// Lines are held while an action runs: what reads the file from outside, after the action or
// after the log is closed, sees every line, in order.
TEST(DeveloperLogFile, HeldLinesReachTheFileWhenTheActionEndsAndWhenTheLogCloses) {
    TestApp t;
    t->loadScreen("BusquedaFichas");
    t->userEdit("textoBusqueda", "camión");
    const std::string afterAction = *readWholeFile(t.data() / "trinca.log");
    EXPECT_NE(afterAction.find("TextoBusqueda = camión\nElementos de copia = "), std::string::npos);

    TempDir dir;
    const fs::path file = dir.path() / "log.txt";
    {
        DeveloperLog log(file, false);
        log.write("uno");
        log.write("dos");
    }
    EXPECT_EQ(readWholeFile(file), "uno\ndos\n");
}

TEST(DataFolderStart, TemporaryFilesLeftByAKilledRunAreRemovedOnceStale) {
    TempDir dir;
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    auto make = [&](const std::string& name, bool stale) {
        writeFileAtomic(dir.path() / name, "resto");
        if (stale)
            fs::last_write_time(dir.path() / name, old);
    };
    make("FQN-ME-016-QNA-VI.pdf.tmp-Ab3xZ9", true);
    make("impresionADD.png.tmp-000000", true);
    make("aviso_legal_qn.pdf.tmp-q1w2e3", false); // another instance may be writing it
    make("notas.tmp-12345", true);                // not a name the program makes
    make("FQN-ME-016-QNA-VI.pdf", true);
    fs::create_directory(dir.path() / "carpeta.tmp-abcdef");
    fs::create_directory(dir.path() / "sub");
    make("sub/x.pdf.tmp-abcdef", true);

    TestApp t(dir.path());
    std::set<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        left.insert(fs::relative(e.path(), dir.path()).string());
    for (const char* gone : {"FQN-ME-016-QNA-VI.pdf.tmp-Ab3xZ9", "impresionADD.png.tmp-000000"})
        EXPECT_FALSE(left.count(gone)) << gone;
    for (const char* kept : {"aviso_legal_qn.pdf.tmp-q1w2e3", "notas.tmp-12345",
                             "FQN-ME-016-QNA-VI.pdf", "carpeta.tmp-abcdef", "sub/x.pdf.tmp-abcdef"})
        EXPECT_TRUE(left.count(kept)) << kept;
    EXPECT_NE(t.log().find("FQN-ME-016-QNA-VI.pdf.tmp-Ab3xZ9"), std::string::npos);
}

// The data folder removed while the application runs is made again before the next action
// writes: the preferences and the history written before and after it are in the new folder on
// the next start, the log goes on there, and the user is told once each time.
TEST(DataFolderRemoved, IsMadeAgainWithWhatTheStoresHeldAndTheUserIsToldOnce) {
    TempDir dir;
    const fs::path data = dir.path() / "datos";
    {
        TestApp t(data);
        t->userCheck("toggle", true); // the start screen's "do not show again"
        t.toCalculator("AbrirPantallaADD");
        t->userType("InputMasa", "1234");
        t->userCall("ImpresionADD");
        t->advanceTime(2'100'000);
        t->userCall("Cerrar");

        fs::remove_all(data);
        t->userType("InputMasa", "4321");
        ASSERT_TRUE(fs::is_directory(data));
        ASSERT_EQ(t->toldUser().size(), 1u);
        EXPECT_NE(t->toldUser()[0].find("se ha vuelto a crear"), std::string::npos)
            << t->toldUser()[0];
        t->userCall("ImpresionADD");
        t->advanceTime(2'100'000);
        t->userCall("Cerrar");
        EXPECT_EQ(t->toldUser().size(), 1u);
        EXPECT_NE(t.log().find("había desaparecido"), std::string::npos);

        fs::remove_all(data); // once more: told again
        t->userType("InputMasa", "999");
        EXPECT_EQ(t->toldUser().size(), 2u);
    }
    TestApp t(data);
    EXPECT_EQ(t.screen(), "MenuPrincipal");             // the start screen remembered its check box
    EXPECT_EQ(t->prefs().getFloat("masaADD"), 4321.0f); // printed after the first removal
    t->userCall("AbrirHistorial");
    EXPECT_EQ(t->element("listaHistorial").rows.size(), 2u);
    EXPECT_TRUE(t->toldUser().empty());
}

// A run that has not used its history yet when the folder is removed still brings the history
// back, with what earlier runs printed.
TEST(DataFolderRemoved, BringsBackAHistoryNotYetUsedInTheRun) {
    TempDir dir;
    const fs::path data = dir.path() / "datos";
    {
        TestApp t(data);
        t.toCalculator("AbrirPantallaADD");
        for (const char* masa : {"1234", "2345"}) {
            t->userType("InputMasa", masa);
            t->userCall("ImpresionADD");
            t->advanceTime(2'100'000);
            t->userCall("Cerrar");
        }
    }
    {
        TestApp t(data);
        fs::remove_all(data);
        t->userCall("AbrirMenuPrincipal");
        ASSERT_EQ(t->toldUser().size(), 1u);
        EXPECT_NE(t->toldUser()[0].find("se ha vuelto a crear"), std::string::npos)
            << t->toldUser()[0];
        t->userCall("AbrirHistorial");
        EXPECT_EQ(t->element("listaHistorial").rows.size(), 2u);
    }
    TestApp t(data);
    t->userCall("AbrirMenuPrincipal");
    t->userCall("AbrirHistorial");
    EXPECT_EQ(t->element("listaHistorial").rows.size(), 2u);
}

// The data folder is written to: the shared reading of every front end's command line refuses
// the root, the current folder by an empty name, and an option taken for a folder.
TEST(DataFolderOption, RefusesTheRootTheEmptyNameAndOptionLikeWords) {
    struct Case {
        std::vector<std::string> args;
        const char* says; // empty when the words are taken
    };
    const std::vector<Case> cases = {
        {{"--data", "/"}, "raíz del sistema"},
        {{"--data", "//"}, "raíz del sistema"},
        {{"--data", "/tmp/.."}, "raíz del sistema"},
        {{"--data", ""}, "nombre vacío"},
        {{"--data", "-"}, "--data espera una carpeta, no «-»"},
        {{"--data", "--verbose"}, "--data espera una carpeta, no «--verbose»"},
        {{"--documents", "--data"}, "--documents espera una carpeta, no «--data»"},
        {{"--data", "./-datos"}, ""},
        {{"--data", "/tmp/datos"}, ""},
        {{"--data", "datos"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " «" + c.args[1] + "»");
        RuntimeOptions o;
        std::size_t i = 0;
        try {
            EXPECT_TRUE(takeRuntimeOption(c.args, i, o));
            EXPECT_STREQ(c.says, "");
            EXPECT_EQ(o.dataFolder, c.args[1]);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_STRNE(c.says, "") << e.what();
        }
    }
}

// A script names files of the data folder only.
TEST(ScriptDataFiles, NamesOutsideTheDataFolderStoreFilesAndFailedPicturesAreScriptErrors) {
    struct Case {
        std::string line;
        int status;
    };
    const std::vector<Case> cases = {
        {"file /etc/hostname", 2},
        {"file ../trinca.log", 2},
        {"file sub/x", 2},
        {"file ..", 2},
        {"file trinca.log", 0},
        {"file nada.pdf", 0},
        // The stores' own files, whichever front end keeps which of them.
        {"file preferencias.sqlite", 2},
        {"file preferencias.sqlite-wal", 2},
        {"file preferencias.sqlite-journal", 2},
        {"file Preferencias.SQLite", 2},
        {"file historial.sqlite", 2},
        {"file historial.sqlite-shm", 2},
        {"file preferencias.json", 2},
        {"file preferencias.json.lock", 2},
        {"file preferencias.json.tmp-Ab3xZ9", 2},
        {"file preferencias.sqlite.damaged-20260101T000000Z", 2},
        {"file preferencias.sqlite.pdf.txt", 2},
        {"file preferencias.sqlitex", 0},
        {"file mis-preferencias.json", 0},
        {"snapshot preferencias.sqlite", 2},
        {"snapshot ../../x.png", 2},
        {"snapshot /tmp/x.png", 2},
        {"snapshot no-se-puede.png", 2},
        {"snapshot bien.png", 0},
    };
    TestApp t;
    t->prefs().setInt("masaADD", 1234); // the store's file is there to be read
    std::vector<std::string> pictures;
    ScriptHooks hooks;
    hooks.snapshot = [&](const std::string& name) {
        pictures.push_back(name);
        return name != "no-se-puede.png";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::istringstream in(c.line + "\n");
        std::ostringstream out, err;
        EXPECT_EQ(runScript(t.app(), in, out, err, hooks), c.status) << err.str();
        if (c.status == 2) {
            EXPECT_TRUE(out.str().empty());
            EXPECT_TRUE(err.str().starts_with("error: line 1: ")) << err.str();
        }
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"no-se-puede.png", "bien.png"}));
    EXPECT_TRUE(isStoreFileName(Core::kStoreFile));
    EXPECT_TRUE(isStoreFileName(Core::kHistoryFile));
}

} // namespace
} // namespace trinca
