/*
 * Checks the printing history on real SQLite files in a temporary folder, and the in-memory
 * history against the same size limit. Tests add entries, then read them back through list, newest
 * first, and find, which also loads the values. The sql helper and direct sqlite3 calls go round
 * the store, to plant foreign tables and damaged rows or to count what remains. What the fixture's
 * stores log gathers in log_, where a test can look for the message of a recovery.
 */
#include "TestApp.h"
#include "platform/SqliteHistory.h"
#include "platform/SqlitePreferenceStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace trinca {
namespace {

using test::TempDir;

// The four values are a float, a NaN, a string and a negative integer, so a test can see each come
// back with its type. Their number matters elsewhere: find is expected to return four, and
// history_values to hold 499 * 4 rows.
HistoryEntry entry(std::int64_t time, const std::string& summary) {
    HistoryEntry e;
    e.time = time;
    e.code = "ADD";
    e.method = "Amarre directo diagonal";
    e.summary = summary;
    e.advice = {"A1", "B2"};
    e.files = {"impresionADD.png", "impresionADD.pdf"};
    e.values = {{"masaADD", PreferenceValue{1000.5f}},
                {"nan", PreferenceValue{std::nanf("")}},
                {"resultadoADD", PreferenceValue{std::string("2000")}},
                {"n", PreferenceValue{std::int32_t{-7}}}};
    return e;
}

// Uses a connection of its own, even while a SqliteHistory has the same file open. The void return
// is what lets ASSERT_EQ be used here.
void sql(const std::filesystem::path& file, const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class HistoryTest : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return dir_.path() / "historial.sqlite"; }
    std::filesystem::path prefsFile() const { return dir_.path() / "preferencias.sqlite"; }
    // A second call reopens the same file, as file() gives one path for the whole test. The
    // callback writes to log_ through this, so the history must not outlive the fixture.
    std::unique_ptr<SqliteHistory> open() {
        return std::make_unique<SqliteHistory>(
            file(), [this](std::string_view l) { log_ += std::string(l) + "\n"; });
    }
    TempDir dir_;
    std::string log_;
};

TEST_F(HistoryTest, NewestFirstKeepsEveryValueAndSurvivesReopening) {
    std::int64_t first = 0;
    {
        auto h = open();
        first = h->add(entry(100, "primero"));
        h->add(entry(50, "segundo")); // a clock set back still lists by order of printing
    }
    auto h = open();
    const auto list = h->list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].summary, "segundo");
    EXPECT_EQ(list[1].summary, "primero");
    // list leaves the values out; find loads them.
    EXPECT_TRUE(list[0].values.empty());

    const auto e = h->find(first);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->time, 100);
    EXPECT_EQ(e->advice, (std::vector<std::string>{"A1", "B2"}));
    EXPECT_EQ(e->files, (std::vector<std::string>{"impresionADD.png", "impresionADD.pdf"}));
    ASSERT_EQ(e->values.size(), 4u);
    EXPECT_EQ(e->values[0].first, "masaADD");
    EXPECT_EQ(std::get<float>(e->values[0].second), 1000.5f);
    // NaN differs from itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(std::get<float>(e->values[1].second)));
    EXPECT_EQ(std::get<std::string>(e->values[2].second), "2000");
    EXPECT_EQ(std::get<std::int32_t>(e->values[3].second), -7);
}

TEST_F(HistoryTest, KeepsTheNewest500AndDeletesOnRequest) {
    // Elements of an initializer_list cannot be moved from, so the stores travel as raw pointers
    // and owned takes each over. It destroys the SQLite store at the end of its pass, before the
    // rows are counted below.
    for (History* h : std::initializer_list<History*>{open().release(), new MemoryHistory}) {
        std::unique_ptr<History> owned(h);
        std::vector<std::int64_t> ids;
        for (int i = 0; i < 503; ++i)
            ids.push_back(h->add(entry(i, std::to_string(i))));
        auto list = h->list();
        ASSERT_EQ(list.size(), 500u);
        EXPECT_EQ(list.front().summary, "502");
        // Of 0 to 502, the three oldest (0, 1 and 2) have been dropped.
        EXPECT_EQ(list.back().summary, "3");
        EXPECT_FALSE(h->find(ids[2]));

        EXPECT_TRUE(h->remove(ids[502]));
        EXPECT_FALSE(h->remove(ids[502]));
        EXPECT_FALSE(h->find(ids[502]));
        list = h->list();
        ASSERT_EQ(list.size(), 499u);
        EXPECT_EQ(list.front().summary, "501");
    }
    // The values of dropped and deleted entries go with them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM history_values", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 499 * 4);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST_F(HistoryTest, TablesOfAnotherShapeAreSetAsideAndThePreferencesGoOn) {
    {
        SqlitePreferenceStore prefs(prefsFile(), {});
        prefs.setFloat("masaADD", 1500.0f);
    }
    // Has to come before open(), which then meets a history table without the expected columns.
    sql(file(), "CREATE TABLE history(x); INSERT INTO history VALUES('basura')");
    auto h = open();
    EXPECT_NE(log_.find("renamed it to history_damaged_"), std::string::npos) << log_;
    EXPECT_TRUE(h->list().empty());
    const std::int64_t id = h->add(entry(1, "nuevo"));
    ASSERT_TRUE(h->find(id));

    // A row of the right shape holding values of the wrong kind is listed as damaged, and a
    // value of the wrong kind marks its entry damaged: neither is fatal.
    sql(file(), "INSERT INTO history(time, code, method, summary, advice, files, value_count, "
                "files_failure) VALUES('ayer', 1, 2, 3, 4, 5, 6, 7)");
    sql(file(), "INSERT INTO history_values VALUES(1, 9, 'masaADD', 1, 'no es un número')");
    const auto listed = h->list();
    ASSERT_EQ(listed.size(), 2u);
    // Text columns take the numbers as text; the time cannot be read.
    EXPECT_EQ(listed[0].unreadable, (std::vector<std::string>{"time"}));
    // The bad value does not show here, since list reads no values; find reports it below.
    EXPECT_TRUE(listed[1].unreadable.empty());
    const auto found = h->find(id);
    // The fifth row is kept out of values and named in unreadable instead.
    EXPECT_EQ(found->values.size(), 4u);
    EXPECT_EQ(found->unreadable, (std::vector<std::string>{"masaADD"}));

    SqlitePreferenceStore prefs(prefsFile(), {});
    EXPECT_EQ(prefs.getFloat("masaADD"), 1500.0f);
}

TEST_F(HistoryTest, AHistoryThatCannotBeOpenedLastsForTheRun) {
    std::filesystem::create_directories(file()); // a folder where the file should be
    std::string log;
    auto h = openHistory(file(), [&](std::string_view l) { log += l; });
    EXPECT_NE(log.find("se usa uno en memoria"), std::string::npos);
    EXPECT_EQ(h->list().size(), 0u);
    h->add(entry(1, "x"));
    EXPECT_EQ(h->list().size(), 1u);
}

} // namespace
} // namespace trinca
