// The history in a file of its own: moved out of the preferences' file, damage to one file never
// costing the other, a history that cannot take an entry said at that print, and entries that
// cannot be read back whole shown as damaged.
#include "SqlShell.h"
#include "TestApp.h"
#include "platform/SqlitePreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace trinca {
namespace {

namespace fs = std::filesystem;
using test::sql;
using test::TempDir;
using test::TestApp;

std::int64_t count(const fs::path& file, const std::string& query) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::int64_t n = -1;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

std::vector<std::string> rowTexts(TestApp& t) {
    std::vector<std::string> out;
    for (const Row& r : t->element("listaHistorial").rows)
        out.push_back(r.text);
    return out;
}

void printADD(TestApp& t, const std::string& masa) {
    if (t.screen() != "ScreenADD_QN") {
        if (t.screen() != "StartNueva")
            t->loadScreen("MenuPrincipal");
        t.toCalculator("AbrirPantallaADD");
    }
    t->userType("InputMasa", masa);
    t->userCall("ImpresionADD");
}

void openHistory(TestApp& t) {
    t->loadScreen("Historial");
}

bool hasAside(const fs::path& dir, const std::string& name) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(name + ".damaged-"))
            return true;
    return false;
}

// Writes garbage over the page that holds the root of `table`, with the log gone, as damage on
// disk does.
void garbleRootPage(const fs::path& file, const std::string& table) {
    const std::int64_t page =
        count(file, "SELECT rootpage FROM sqlite_schema WHERE name = '" + table + "'");
    const std::int64_t size = count(file, "PRAGMA page_size");
    ASSERT_GT(page, 1);
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp((page - 1) * size);
    const std::string junk(static_cast<std::size_t>(size), '\x5a');
    f.write(junk.data(), std::streamsize(junk.size()));
}

void cutInHalf(const fs::path& file) {
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
    fs::resize_file(file, fs::file_size(file) / 2);
}

// The layout before the history had its own file: its two tables in the preferences' file.
void writeOldLayout(const fs::path& prefs) {
    {
        SqlitePreferenceStore store(prefs, {});
        store.setFloat("masaADD", 1234.0f);
    }
    sql(prefs, "CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
               "code TEXT NOT NULL, method TEXT NOT NULL, summary TEXT NOT NULL, advice TEXT NOT "
               "NULL, files TEXT NOT NULL);"
               "CREATE TABLE history_values(entry INTEGER NOT NULL, position INTEGER NOT NULL, key "
               "TEXT NOT NULL, kind INTEGER NOT NULL, value, PRIMARY KEY(entry, position));"
               "INSERT INTO history VALUES(7, 1700000000, 'ADD', 'Amarre directo diagonal', "
               "'Se necesitan 4 trincas', '', 'impresionADD.png\nimpresionADD.pdf');"
               // 3000.0f and 0.45f as their bit patterns, as the history keeps floats.
               "INSERT INTO history_values VALUES(7, 0, 'impresion', 2, 'ADD'), (7, 1, "
               "'masaADD', 1, 1161527296), (7, 2, 'rozamientoADD', 1, 1055286886);");
}

TEST(HistoryFile, TheOldHistoryIsMovedOutOfThePreferencesAtTheFirstStart) {
    TempDir dir;
    const fs::path prefs = dir.path() / "preferencias.sqlite";
    writeOldLayout(prefs);
    {
        TestApp t(dir.path());
        EXPECT_EQ(t->prefs().getFloat("masaADD"), 1234.0f);
        openHistory(t);
        ASSERT_EQ(rowTexts(t).size(), 1u);
        t->userRow("listaHistorial", 1);
        EXPECT_EQ(t.screen(), "ImpresionADD");
        EXPECT_NE(t.text("datosIntroducidos").find("m = masa(kg) = 3000\nµ = rozamiento = 0.45\n"),
                  std::string::npos)
            << t.text("datosIntroducidos");
        EXPECT_NE(t.log().find("history: moved 1 entries"), std::string::npos);
        // A new print follows the moved one.
        printADD(t, "5000");
    }
    EXPECT_EQ(count(prefs, "SELECT COUNT(*) FROM sqlite_schema WHERE name LIKE 'history%'"), 0);
    EXPECT_EQ(count(dir.path() / "historial.sqlite", "SELECT MAX(id) FROM history"), 8);
    TestApp t(dir.path());
    openHistory(t);
    EXPECT_EQ(rowTexts(t).size(), 2u);
}

// Damage to either file, or to the old history tables still in the preferences' file, costs the
// other file nothing: the damaged one is set aside and started afresh.
TEST(HistoryFile, DamageToOneFileNeverCostsTheOther) {
    struct Case {
        const char* name;
        const char* damaged; // the file that is damaged
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"history cut in half", "historial.sqlite", cutInHalf},
        {"garbage in the root page of history", "historial.sqlite",
         [](const fs::path& f) { garbleRootPage(f, "history"); }},
        {"garbage in the root page of history_values", "historial.sqlite",
         [](const fs::path& f) { garbleRootPage(f, "history_values"); }},
        {"preferences cut in half", "preferencias.sqlite", cutInHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            TestApp t(dir.path());
            for (int i = 0; i < 30; ++i) {
                printADD(t, std::to_string(1000 + i));
                t->advanceTime(2'100'000);
                t->userCall("Cerrar");
            }
        }
        c.damage(dir.path() / c.damaged);
        TestApp t(dir.path());
        const bool historyDamaged = std::string(c.damaged) == "historial.sqlite";
        // The history's file is looked at when the history is first used, not at start.
        EXPECT_EQ(hasAside(dir.path(), c.damaged), !historyDamaged);
        openHistory(t);
        EXPECT_TRUE(hasAside(dir.path(), c.damaged));
        EXPECT_EQ(rowTexts(t).size(), historyDamaged ? 0u : 30u);
        EXPECT_EQ(t->prefs().getFloat("masaADD"), historyDamaged ? 1029.0f : 0.0f);
        printADD(t, "2500");
        openHistory(t);
        EXPECT_EQ(rowTexts(t).size(), historyDamaged ? 1u : 31u);
    }
}

TEST(HistoryFile, DamagedOldHistoryTablesCostThePreferencesNothing) {
    TempDir dir;
    const fs::path prefs = dir.path() / "preferencias.sqlite";
    writeOldLayout(prefs);
    garbleRootPage(prefs, "history_values");
    TestApp t(dir.path());
    EXPECT_FALSE(hasAside(dir.path(), "preferencias.sqlite"));
    EXPECT_EQ(t->prefs().getFloat("masaADD"), 1234.0f);
    // The entry whose values could not be read is kept, and shown as damaged.
    openHistory(t);
    ASSERT_EQ(rowTexts(t).size(), 1u);
    EXPECT_NE(rowTexts(t)[0].find("Entrada dañada"), std::string::npos);
    EXPECT_EQ(count(prefs, "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'history'"), 0);
}

// Each leaves the file sound but makes the next entry fail; the user reads it on that report.
TEST(HistoryFile, AHistoryThatCannotTakeTheEntryIsSaidAtThatPrint) {
    struct Case {
        const char* name;
        const char* sql;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"ids used up",
         "INSERT INTO history(id, time, code, method, summary, advice, files, value_count, "
         "files_failure) VALUES(9223372036854775807, 0, 'ADD', 'x', 'y', '', '', 1, '')",
         "el historial no admite más entradas"},
        {"aborting trigger",
         "CREATE TRIGGER no BEFORE INSERT ON history BEGIN SELECT RAISE(ABORT, 'no'); END",
         "el fichero del historial no admite la entrada"},
        {"unique index",
         "INSERT INTO history(id, time, code, method, summary, advice, files, value_count, "
         "files_failure) VALUES(1, 0, 'ADD', 'x', 'y', '', '', 1, ''); CREATE UNIQUE INDEX u ON "
         "history(code)",
         "el fichero del historial no admite la entrada"},
        {"a view for the table",
         "DROP TABLE history; CREATE VIEW history AS SELECT 1 AS id, 2 AS time, 'ADD' AS code, "
         "'' AS method, '' AS summary, '' AS advice, '' AS files, 0 AS value_count, '' AS "
         "files_failure, '' AS record, 0 AS number, '' AS record_hash, '' AS pdf_hash, '' AS "
         "previous_link, 0 AS removed",
         "el fichero del historial no tiene la forma que se espera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        { TestApp first(dir.path()); }
        sql(dir.path() / "historial.sqlite", c.sql);
        TestApp t(dir.path());
        printADD(t, "3000");
        EXPECT_EQ(t.screen(), "ImpresionADD");
        EXPECT_TRUE(t->element("avisoGuardado").visible);
        EXPECT_EQ(t.text("avisoGuardado"),
                  std::string("No se pudo guardar el informe en el historial: ") + c.reason);
        // The report itself is shown all the same.
        EXPECT_NE(t.text("datosIntroducidos").find("masa(kg) = 3000"), std::string::npos);
    }
}

TEST(HistoryFile, AHistoryThatCannotBeOpenedSaysSoAtEveryPrint) {
    TempDir dir;
    fs::create_directories(dir.path() / "historial.sqlite");
    TestApp t(dir.path());
    for (const char* masa : {"3000", "4000"}) {
        printADD(t, masa);
        EXPECT_EQ(t.text("avisoGuardado"),
                  "El informe no quedará en el historial cuando cierre la aplicación: no se puede "
                  "abrir el fichero del historial");
        t->advanceTime(2'100'000);
        t->userCall("Cerrar");
    }
}

// The history's own file as it was before prints were kept as records: an ADD entry kept by the
// values its report read.
void writeEntryBeforeRecords(const fs::path& file) {
    sql(file, "CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
              "code TEXT NOT NULL, method TEXT NOT NULL, summary TEXT NOT NULL, advice TEXT NOT "
              "NULL, files TEXT NOT NULL, value_count INTEGER NOT NULL, files_failure TEXT NOT "
              "NULL);"
              "CREATE TABLE history_values(entry INTEGER NOT NULL, position INTEGER NOT NULL, key "
              "TEXT NOT NULL, kind INTEGER NOT NULL, value, PRIMARY KEY(entry, position));"
              "INSERT INTO history VALUES(3, 1700000000, 'ADD', 'Amarre directo diagonal', "
              "'Se necesitan 4 trincas', '', 'impresionADD.png\nimpresionADD.pdf', 4, '');"
              // 3000.0f and 0.45f as their bit patterns, as the history keeps floats.
              "INSERT INTO history_values VALUES(3, 0, 'impresion', 2, 'ADD'), (3, 1, "
              "'masaADD', 1, 1161527296), (3, 2, 'rozamientoADD', 1, 1055286886), (3, 3, "
              "'informeMetodo', 2, 'Amarre directo diagonal');");
}

TEST(HistoryFile, AnEntryKeptBeforePrintsWereRecordsOpensAsPrinted) {
    TempDir dir;
    writeEntryBeforeRecords(dir.path() / "historial.sqlite");
    TestApp t(dir.path());
    openHistory(t);
    t->userRow("listaHistorial", 1);
    EXPECT_EQ(t.screen(), "ImpresionADD");
    EXPECT_NE(t.text("cabecera").find("Método: Amarre directo diagonal"), std::string::npos);
    EXPECT_NE(t.text("datosIntroducidos").find("m = masa(kg) = 3000\nµ = rozamiento = 0.45\n"),
              std::string::npos)
        << t.text("datosIntroducidos");
    // New prints go on beside it, as records.
    printADD(t, "5000");
    EXPECT_EQ(count(dir.path() / "historial.sqlite",
                    "SELECT COUNT(*) FROM history WHERE record LIKE 'registro-impresion%'"),
              1);
}

// A value or a record that cannot be read, or values that are gone, never show as zeros: the
// entry opens as damaged, with what could be read, and shares nothing.
TEST(HistoryFile, AnEntryThatCannotBeReadBackWholeOpensAsDamaged) {
    struct Case {
        const char* name;
        bool beforeRecords; // an entry kept by its values, else a print's record
        const char* sql;
        const char* unreadable;
    };
    const std::vector<Case> cases = {
        {"a value that is no number", true,
         "UPDATE history_values SET value = 'tres mil' WHERE key = 'masaADD'",
         "No se pudo leer: masaADD"},
        {"its values deleted", true, "DELETE FROM history_values",
         "No se pudo leer: valores que faltan"},
        {"one value deleted", true, "DELETE FROM history_values WHERE key = 'rozamientoADD'",
         "No se pudo leer: valores que faltan"},
        {"a record with a figure that is no number", false,
         "UPDATE history SET record = 'registro-impresion' || char(9) || '1' || char(10) || "
         "'numero' || char(9) || 'masaADD' || char(9) || 'tres mil'",
         "No se pudo leer: record"},
        {"a record of another kind", false, "UPDATE history SET record = 'hola'",
         "No se pudo leer: record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.beforeRecords) {
            writeEntryBeforeRecords(dir.path() / "historial.sqlite");
        } else {
            TestApp t(dir.path());
            printADD(t, "3000");
        }
        sql(dir.path() / "historial.sqlite", c.sql);
        TestApp t(dir.path());
        openHistory(t);
        t->userRow("listaHistorial", 1);
        EXPECT_EQ(t.screen(), "ImpresionADD");
        EXPECT_EQ(t.text("tituloInforme"), "Entrada dañada");
        EXPECT_NE(t.text("datosIntroducidos").find(c.unreadable), std::string::npos)
            << t.text("datosIntroducidos");
        EXPECT_EQ(t.text("datosIntroducidos").find("= 0"), std::string::npos);
        EXPECT_EQ(t.text("despliegue").find("= 0\n"), std::string::npos) << t.text("despliegue");
        EXPECT_FALSE(t->element("resultado").visible);
        EXPECT_NE(t.text("resultadoEnPalabras").find("4 trincas"), std::string::npos);
        EXPECT_TRUE(t->captures().empty());
        t->advanceTime(2'100'000);
        EXPECT_FALSE(t->element("compartir").visible);
        EXPECT_FALSE(t->element("compartirPDF").visible);
        // It can be deleted.
        t->userCall("BorrarInforme");
        EXPECT_TRUE(rowTexts(t).empty());
    }
}

} // namespace
} // namespace trinca
