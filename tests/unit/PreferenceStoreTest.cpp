/*
 * Exercises SqlitePreferenceStore against real files in a temporary folder of each test's own:
 * what is stored, what survives a reopening or a killed process, and what becomes of damaged
 * files. The fixture opens stores on file_ and gathers their messages in log_, while damagedFiles
 * lists what a store has moved aside. The recovery fixture adds makers that put a broken file in
 * place and return its bytes, to be compared with the moved copy. Failed writes are provoked by a
 * FullDisk object that lives for one block. Cases that could hang, race or die run in forked
 * children, which report through their exit status.
 */
#include "FullDisk.h"
#include "platform/AtomicFile.h"
#include "platform/SqlitePreferenceStore.h"

#include <bit>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace trinca {
namespace {

// mkdtemp gives every test a folder of its own and TearDown deletes it, so no test sees another's
// database, log or moved files.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "trinca-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // file_ is read at the time of the call, so a test may point it elsewhere before opening. The
    // message callback holds this fixture, so a store must not outlive the test. Calling it again
    // while a store is open gives a second connection to the same file.
    std::unique_ptr<SqlitePreferenceStore> open() {
        return std::make_unique<SqlitePreferenceStore>(
            file_, [this](std::string_view line) { log_.emplace_back(line); });
    }

    // Files moved aside, by name, with their bytes.
    std::map<std::string, std::string> damagedFiles() const {
        std::map<std::string, std::string> found;
        // Built from the present file_, so after a test changes file_ only the files moved aside
        // for the new name are found.
        const std::string prefix = file_.filename().string() + ".damaged-";
        for (const auto& e : fs::directory_iterator(file_.parent_path())) {
            const std::string name = e.path().filename().string();
            // The log a store keeps between runs goes aside with its database.
            if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found[name] = readWholeFile(e.path()).value_or("<unreadable>");
        }
        return found;
    }

    // Works on file_ through a plain SQLite connection, past the store's own checks, which lets
    // tests plant rows and tables that the store would not write. The connection is closed before
    // returning, so the file can be read or opened next.
    void runSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
        // err stays null when the statement succeeds, and sqlite3_free accepts null.
        sqlite3_free(err);
        sqlite3_close(db);
    }

    // Replaces the whole file. The stream is a temporary and closes at the end of the statement,
    // so the bytes are in place when the next line opens a store.
    void writeRaw(const fs::path& p, const std::string& bytes) const {
        std::ofstream(p, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }

    fs::path dir_;
    fs::path file_;
    // Messages from all stores made by open() in this test, oldest first; stores built directly
    // with {} add nothing.
    std::vector<std::string> log_;
};

float fromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// Holds values that a trip through text or an ordinary comparison would blur: negative zero, both
// infinities, NaNs with a payload and a sign, and the smallest denormal. The list is static, so
// the returned reference stays valid.
const std::vector<std::pair<std::string, float>>& sampleFloats() {
    static const std::vector<std::pair<std::string, float>> floats = {
        {"f.frac", 0.45f},
        {"f.negzero", -0.0f},
        {"f.inf", std::numeric_limits<float>::infinity()},
        {"f.neginf", -std::numeric_limits<float>::infinity()},
        {"f.nan", fromBits(0x7fc00001u)},
        {"f.negnan", fromBits(0xffc12345u)},
        {"f.big", 2924.671f},
        {"f.denormal", fromBits(0x00000001u)},
        {"f.max", std::numeric_limits<float>::max()},
    };
    return floats;
}

// Covers text that breaks careless SQL or C strings. The length 3 is needed for "a\0b", which
// would otherwise end after the "a"; the last entry puts quotes and a newline in the key itself.
const std::vector<std::pair<std::string, std::string>>& sampleStrings() {
    static const std::vector<std::pair<std::string, std::string>> strings = {
        {"s.empty", ""},
        {"s.lines", "primera línea\nsegunda\r\ntercera\n"},
        {"s.quotes", "it's \"quoted\"; DROP TABLE prefs; --"},
        {"s.unicode", "Zurrón — ñandú 🚚 中文"},
        {"s.nul", std::string("a\0b", 3)},
        {"clave 'rara'\n\"ñ\"", "key with quotes and a newline"},
    };
    return strings;
}

const std::vector<std::pair<std::string, std::int32_t>>& sampleInts() {
    static const std::vector<std::pair<std::string, std::int32_t>> ints = {
        {"i.zero", 0},
        {"i.neg", -1},
        {"i.min", std::numeric_limits<std::int32_t>::min()},
        {"i.max", std::numeric_limits<std::int32_t>::max()},
    };
    return ints;
}

// Reads each sample both through its typed getter and through find, which also tells the stored
// kind. The same check serves for the store that wrote the values and for one opened later.
void expectSamples(SqlitePreferenceStore& store) {
    for (const auto& [key, value] : sampleFloats()) {
        SCOPED_TRACE(key);
        // Compared as bits, because a NaN is unequal to itself and -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key)),
                  std::bit_cast<std::uint32_t>(value));
        const auto found = store.find(key);
        // Has to stop here on failure, since the next line takes the float out of the value.
        ASSERT_TRUE(found && std::holds_alternative<float>(*found));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*found)),
                  std::bit_cast<std::uint32_t>(value));
    }
    for (const auto& [key, value] : sampleStrings()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.getString(key), value);
        EXPECT_EQ(store.find(key), std::optional<PreferenceValue>(value));
    }
    for (const auto& [key, value] : sampleInts()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.getInt(key), value);
        EXPECT_EQ(store.find(key), std::optional<PreferenceValue>(value));
    }
}

TEST_F(PreferenceStoreTest, NeverWrittenKeysReadAsDefaults) {
    for (const fs::path& where : {file_, fs::path(":memory:")}) {
        SCOPED_TRACE(where);
        SqlitePreferenceStore store(where, {});
        EXPECT_EQ(store.getInt("absent"), 0);
        // Zero bits mean +0.0 exactly; -0.0 would pass a plain comparison with 0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("absent")), 0u);
        EXPECT_EQ(store.getString("absent"), "");
        // Only find tells a key that was never written from one that holds 0 or an empty text.
        EXPECT_EQ(store.find("absent"), std::nullopt);
    }
}

TEST_F(PreferenceStoreTest, EveryKindRoundTripsBitForBitAndSurvivesReopening) {
    {
        auto store = open();
        for (const auto& [key, value] : sampleFloats())
            store->setFloat(key, value);
        for (const auto& [key, value] : sampleStrings())
            store->setString(key, value);
        for (const auto& [key, value] : sampleInts())
            store->setInt(key, value);
        // Checked before the store closes; the block then ends, so the second round reads what a
        // new connection finds on disk.
        expectSamples(*store);
    }
    auto reopened = open();
    expectSamples(*reopened);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PreferenceStoreTest, WritingAnotherKindReplacesEntryAndOtherKindsReadAsDefaults) {
    auto store = open();
    // All four write the same key and the last goes back to the first kind, so an entry of an
    // earlier kind left behind would show up in one of the getters.
    const std::vector<std::function<void()>> writes = {
        [&] { store->setInt("k", 42); },
        [&] { store->setFloat("k", 1.5f); },
        [&] { store->setString("k", "texto"); },
        [&] { store->setInt("k", -7); },
    };
    const std::vector<PreferenceValue> expected = {42, 1.5f, std::string("texto"), -7};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        writes[i]();
        const PreferenceValue& want = expected[i];
        EXPECT_EQ(store->find("k"), std::optional<PreferenceValue>(want));
        // A getter of another kind must not convert: after 1.5f is written, getInt gives 0 and not
        // 1.
        EXPECT_EQ(store->getInt("k"),
                  std::holds_alternative<std::int32_t>(want) ? std::get<std::int32_t>(want) : 0);
        EXPECT_EQ(store->getFloat("k"),
                  std::holds_alternative<float>(want) ? std::get<float>(want) : 0.0f);
        EXPECT_EQ(store->getString("k"),
                  std::holds_alternative<std::string>(want) ? std::get<std::string>(want) : "");
    }
}

TEST_F(PreferenceStoreTest, MemoryStoreCreatesNoFile) {
    // A file of that name might already lie in the working folder, so the test compares before and
    // after and does not demand its absence.
    const bool existedBefore = fs::exists(":memory:");
    {
        SqlitePreferenceStore store(":memory:", {});
        store.setString("unidad", "kN");
        EXPECT_EQ(store.getString("unidad"), "kN");
    }
    EXPECT_EQ(fs::exists(":memory:"), existedBefore);
    // A second memory store starts empty, which shows that the two share nothing.
    SqlitePreferenceStore other(":memory:", {});
    EXPECT_EQ(other.find("unidad"), std::nullopt);
}

TEST_F(PreferenceStoreTest, MissingFolderIsCreatedAndEmptyFileIsAFreshStore) {
    // Neither folder exists yet, so opening has to create both levels.
    file_ = dir_ / "nested" / "deeper" / "prefs.db";
    {
        auto store = open();
        store->setInt("n", 3);
    }
    // The store is a temporary and closes at the end of this statement, before file_ is pointed at
    // the next case.
    EXPECT_EQ(open()->getInt("n"), 3);

    file_ = dir_ / "empty.db";
    writeRaw(file_, "");
    {
        auto store = open();
        EXPECT_EQ(store->find("n"), std::nullopt);
        store->setInt("n", 4);
    }
    EXPECT_EQ(open()->getInt("n"), 4);
    EXPECT_TRUE(damagedFiles().empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(PreferenceStoreTest, WriteSurvivesProcessKilledRightAfterSet) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        try {
            // Never destroyed: the process dies with the connection open.
            auto* store = new SqlitePreferenceStore(file_, {});
            store->setString("ultimo", "guardado");
            store->setFloat("carga", 2924.671f);
            // SIGKILL cannot be caught, so no destructor and no closing of the database runs. The
            // child gets past this line only if something above threw, and then leaves with status
            // 1 before it can run the parent's checks.
            std::raise(SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed: " << status;

    // The writes are in the log only. The next runs, though they write nothing, fold them back
    // into the file as they close: the file is never left behind its log.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        {
            // The block ends before the copy is made, because it is the closing of the store that
            // folds the log into the file.
            auto store = open();
            EXPECT_EQ(store->getString("ultimo"), "guardado");
            EXPECT_EQ(store->getFloat("carga"), 2924.671f);
        }
        // Only the main file is copied, without its log, so the count shows what the file holds by
        // itself: the two keys written by the child.
        const fs::path copy = dir_ / "copia.db";
        fs::copy_file(file_, copy, fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &stmt, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    EXPECT_TRUE(damagedFiles().empty());
    EXPECT_TRUE(log_.empty());
}

struct DamageCase {
    const char* name;
    std::function<std::string()> make; // writes file_, answers its bytes
};

// Each maker leaves a different kind of damage at file_ and returns the exact bytes it left there,
// so a test can demand that the moved file is unchanged.
class PreferenceStoreRecoveryTest : public PreferenceStoreTest {
  public:
    // The 15-character text is repeated and each round is XORed with its number: bytes 0 to 14 are
    // plain, and byte 15 is 'n' ^ 1 = 'o'. The content is the same on every run, and a size of 7
    // is shorter than SQLite's 100-byte header.
    std::string garbage(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = char("not a database "[i % 15] ^ (i / 15));
        writeRaw(file_, bytes);
        return bytes;
    }

    std::string truncatedDatabase() {
        {
            // 400 values of 200 characters make at least 80,000 bytes, enough to spread the table
            // over many pages so that half a file really loses some.
            auto store = open();
            for (int i = 0; i < 400; ++i)
                store->setString("key." + std::to_string(i), std::string(200, char('a' + i % 26)));
        }
        // Cut without its log, which would hold every page again.
        fs::remove(file_.string() + "-wal");
        fs::remove(file_.string() + "-shm");
        const std::string whole = readWholeFile(file_).value();
        // Half of a file of whole pages plus 100 bytes falls inside a page, never on the border
        // between two.
        writeRaw(file_, whole.substr(0, whole.size() / 2 + 100));
        return readWholeFile(file_).value();
    }

    // A store whose key index misses a row that the table holds: its pages pass the quick check,
    // but every write would seem to succeed and every read find nothing.
    std::string indexMissingARow() {
        const std::string bytes =
            readWholeFile(fs::path(TRINCA_TEST_FIXTURES) / "stores/index-missing-a-row.sqlite")
                .value();
        writeRaw(file_, bytes);
        return bytes;
    }

    // This is a sound SQLite file whose prefs table has a single column, so it can be told from a
    // store only by looking at the table's shape.
    std::string wrongShape() {
        runSql("CREATE TABLE prefs(key TEXT); INSERT INTO prefs VALUES('x');");
        return readWholeFile(file_).value();
    }
};

TEST_F(PreferenceStoreRecoveryTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const std::vector<DamageCase> cases = {
        {"short garbage", [this] { return garbage(7); }},
        {"garbage", [this] { return garbage(8192); }},
        {"truncated database", [this] { return truncatedDatabase(); }},
        {"table of another shape", [this] { return wrongShape(); }},
        {"index missing a row", [this] { return indexMissingARow(); }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Files moved aside in the previous case would be counted again, so each case starts from
        // an empty folder.
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        log_.clear();
        const std::string original = c.make();
        // Cleared again after the maker, since truncatedDatabase opens a store of its own and the
        // first message must come from the opening under test.
        log_.clear();

        {
            auto store = open();
            const auto moved = damagedFiles();
            ASSERT_EQ(moved.size(), 1u);
            EXPECT_EQ(moved.begin()->second, original);
            ASSERT_FALSE(log_.empty());
            // The first message must name the file that was moved, so that a user can find the old
            // data.
            EXPECT_NE(log_.front().find(moved.begin()->first), std::string::npos) << log_.front();

            // The truncated database did hold key.1; nothing is carried over from the damaged
            // file, not even from its readable half.
            EXPECT_EQ(store->find("key.1"), std::nullopt);
            store->setInt("after", 9);
        }
        // A second opening finds the fresh store sound: the value is there and no further file is
        // moved aside.
        EXPECT_EQ(open()->getInt("after"), 9);
        EXPECT_EQ(damagedFiles().size(), 1u);
    }
}

TEST_F(PreferenceStoreRecoveryTest, JournalOfDamagedFileIsMovedWithIt) {
    const std::string db = garbage(4096);
    const fs::path journal = file_.string() + "-journal";
    writeRaw(journal, "hot journal bytes");

    auto store = open();
    // Left behind, the old journal would lie beside the new database under the name SQLite looks
    // for, and could be taken for the new file's own.
    EXPECT_FALSE(fs::exists(journal));
    const auto moved = damagedFiles();
    ASSERT_EQ(moved.size(), 2u);
    const std::string& dbName = moved.begin()->first; // sorts before its "-journal"
    EXPECT_EQ(moved.begin()->second, db);
    EXPECT_EQ(moved.at(dbName + "-journal"), "hot journal bytes");
    store->setInt("after", 1);
    EXPECT_EQ(store->getInt("after"), 1);
}

TEST_F(PreferenceStoreRecoveryTest, SecondDamagedFileDoesNotReplaceTheFirst) {
    const std::string first = garbage(3000);
    // The returned store is dropped at once, so it has closed before the file is overwritten
    // again.
    open();
    writeRaw(file_, "second garbage, of another length");
    open();

    std::vector<std::string> contents;
    for (const auto& [name, bytes] : damagedFiles())
        contents.push_back(bytes);
    // The map is ordered by file name, so the contents are sorted to match the expected list,
    // where "not a…" comes before "second…".
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{first, "second garbage, of another length"}));
}

// The store writes ahead into its log, so it reads its own pages from there and never sees a
// header scribbled over while it runs; the log, kept between runs, holds that page and writes it
// back when the store closes, so the next start finds a sound store and nothing is lost. A
// header scribbled over while no store runs is found at the next start.
TEST_F(PreferenceStoreTest, DamageDoneToTheHeaderIsWrittenOverOrFoundAtTheNextStart) {
    const std::string junk(100, '\x5a');
    const auto scribble = [&] {
        // Opened for both reading and writing so that the file is not truncated: only its first
        // 100 bytes change, the length of SQLite's header.
        std::fstream f(file_, std::ios::binary | std::ios::in | std::ios::out);
        f.write(junk.data(), std::streamsize(junk.size()));
    };
    {
        auto store = open();
        store->setInt("a", 1);
        scribble();
        store->setInt("b", 2);
        EXPECT_EQ(store->getInt("a"), 1);
        EXPECT_EQ(store->getInt("b"), 2);
    }
    {
        auto store = open();
        EXPECT_TRUE(damagedFiles().empty());
        EXPECT_EQ(store->getInt("a"), 1);
        EXPECT_EQ(store->getInt("b"), 2);
    }
    // No store is open now, so nothing will write the header back as the closing store did above.
    scribble();
    log_.clear();
    auto store = open();
    EXPECT_EQ(damagedFiles().size(), 1u) << ::testing::PrintToString(damagedFiles());
    EXPECT_FALSE(log_.empty());
    EXPECT_EQ(store->find("a"), std::nullopt);
    store->setInt("c", 3);
    EXPECT_EQ(open()->getInt("c"), 3);
}

TEST_F(PreferenceStoreTest, AWriteThatFailsIsKeptForTheRunAndReportedOnce) {
    auto store = open();
    store->setInt("a", 1);
    EXPECT_EQ(store->takeWriteFailure(), std::nullopt);
    {
        // Writes fail only while this object lives. One of them adds a new key and the other
        // changes an existing one to another kind, the two ways an entry can differ from the file.
        test::FullDisk full;
        store->setInt("b", 2);
        store->setString("a", "nuevo");
    }
    EXPECT_EQ(store->getInt("b"), 2);
    EXPECT_EQ(store->getString("a"), "nuevo");
    // The entry is text for this run, although the file still has the int 1.
    EXPECT_EQ(store->getInt("a"), 0);
    // Two writes failed but there is one report, and taking it clears it: the next call has
    // nothing to tell.
    const auto failure = store->takeWriteFailure();
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(store->takeWriteFailure(), std::nullopt);
    EXPECT_NE(log_.back().find("kept for this run only"), std::string::npos) << log_.back();

    // Nothing of the failed writes reached the file; a later good write of a key does.
    EXPECT_EQ(open()->find("b"), std::nullopt);
    // A second connection sees only the file, so it still finds the old int while the first store
    // answers "nuevo".
    EXPECT_EQ(open()->getInt("a"), 1);
    store->setInt("b", 3);
    EXPECT_EQ(store->takeWriteFailure(), std::nullopt);
    EXPECT_EQ(open()->getInt("b"), 3);
}

// On a full disk every real write fails, so a write that reports no failure wrote nothing.
TEST_F(PreferenceStoreTest, WritingTheValueAlreadyStoredWritesNothing) {
    auto store = open();
    store->setInt("i", 7);
    store->setInt("seven", 7);
    store->setString("s", "kN");
    store->setFloat("zero", 0.0f);
    store->setFloat("nan", fromBits(0x7fc00001u));
    // `writes` says whether the value differs from the stored one and so must reach the disk,
    // where it fails.
    struct Case {
        const char* what;
        std::function<void()> write;
        bool writes;
    };
    const std::vector<Case> cases = {
        {"the same int", [&] { store->setInt("i", 7); }, false},
        {"the same string", [&] { store->setString("s", "kN"); }, false},
        {"the same NaN pattern", [&] { store->setFloat("nan", fromBits(0x7fc00001u)); }, false},
        {"another int", [&] { store->setInt("i", 8); }, true},
        {"the same text as another kind", [&] { store->setString("seven", "7"); }, true},
        {"-0.0 over 0.0", [&] { store->setFloat("zero", -0.0f); }, true},
        {"another NaN payload", [&] { store->setFloat("nan", fromBits(0x7fc00002u)); }, true},
        {"a key never written", [&] { store->setInt("new", 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            test::FullDisk full;
            // Wrapped in a batch, so that a batch in which nothing changed must not touch the disk
            // either.
            store->beginBatch();
            c.write();
            store->commitBatch();
        }
        // Taking the report also clears it for the next case.
        EXPECT_EQ(store->takeWriteFailure().has_value(), c.writes);
    }

    // An entry kept only for the run is written again once the disk has room, even unchanged.
    {
        test::FullDisk full;
        store->setInt("i", 9);
    }
    ASSERT_TRUE(store->takeWriteFailure());
    // The store already answers 9, but the file still has 7, so comparing with the value in memory
    // alone would wrongly skip this write.
    store->setInt("i", 9);
    EXPECT_EQ(store->takeWriteFailure(), std::nullopt);
    EXPECT_EQ(open()->getInt("i"), 9);
}

// Runs `body` in a child process that must exit 0 within a few seconds.
::testing::AssertionResult inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        ::alarm(20);
        // Stays 99 if the body throws, so an exception counts as a failure and not as exit status
        // 0.
        int rc = 99;
        try {
            rc = body();
        } catch (...) {
        }
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ::testing::AssertionSuccess();
    // The alarm ends a child that blocks, so a hang becomes a failed check with its own wording
    // and the test run goes on.
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "killed by signal " << WTERMSIG(status)
                                             << (WTERMSIG(status) == SIGALRM ? " (hung)" : "");
    return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
}

TEST_F(PreferenceStoreTest, SomethingElseThanAFileAtTheStorePathIsLeftAloneWithoutHanging) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::path at;
    };
    const auto fifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const std::vector<Case> cases = {
        {"FIFO", fifo, file_},
        {"FIFO as its journal", fifo, fs::path(file_.string() + "-journal")},
        {"folder", [](const fs::path& p) { fs::create_directories(p); }, file_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        c.make(c.at);
        const auto before = fs::status(c.at).type();
        // Opening a FIFO can block, so the store is opened in a child. The child exits 0 only if
        // the store works in memory, says so through file(), and has a write failure to report.
        EXPECT_TRUE(inChild([&] {
            auto store = openPreferenceStore(file_, {});
            store->setInt("n", 1);
            const bool standIn = store->file() == ":memory:" && store->getInt("n") == 1;
            return standIn && store->takeWriteFailure() ? 0 : 1;
        }));
        EXPECT_EQ(fs::status(c.at).type(), before);
        EXPECT_TRUE(damagedFiles().empty());
    }
}

TEST_F(PreferenceStoreTest, TwoProgramsStartingOnAFreshFolderShareOneStore) {
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        // The folder itself goes too, so both children may try to create it, the file and the
        // table at the same moment. One trial may miss the clash, hence the repetition.
        fs::remove_all(dir_);
        // Nothing is ever written to the pipe. A read on it returns once every copy of the write
        // end is closed, which is why each child closes its own copy first and the parent closes
        // the last after both forks.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int n = 0; n < 2; ++n) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(gate[1]);
                char c;
                (void)::read(gate[0], &c, 1); // both start when the parent closes the pipe
                auto store = openPreferenceStore(file_, {});
                // Each child writes a key of its own, so a store that replaced the other's would
                // lose one of the two values checked below.
                store->setInt("programa." + std::to_string(n), n + 1);
                ::_exit(store->file() == file_ && !store->takeWriteFailure() ? 0 : 1);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        auto store = open();
        EXPECT_EQ(store->getInt("programa.0"), 1);
        EXPECT_EQ(store->getInt("programa.1"), 2);
    }
}

TEST_F(PreferenceStoreTest, EntriesThisProgramCannotReadAnswerDefaults) {
    // Creates the table with one good row and closes before the odd rows are added by hand.
    open()->setInt("ok", 5);
    // 5000000000 is above the int32 maximum of 2147483647, so it cannot be returned as it is.
    runSql("INSERT INTO prefs VALUES('int.too.big', 0, 5000000000);"
           "INSERT INTO prefs VALUES('float.out.of.range', 1, -1);"
           "INSERT INTO prefs VALUES('int.as.text', 0, 'abc');"
           "INSERT INTO prefs VALUES('unknown.kind', 9, 1);");
    auto store = open();
    EXPECT_EQ(store->getInt("int.too.big"), 0);
    EXPECT_EQ(store->getFloat("float.out.of.range"), 0.0f);
    EXPECT_EQ(store->getInt("int.as.text"), 0);
    EXPECT_EQ(store->find("unknown.kind"), std::nullopt);
    // One message for each of the four odd rows; the good row beside them adds none and still
    // reads as 5.
    EXPECT_EQ(log_.size(), 4u);
    EXPECT_EQ(store->getInt("ok"), 5);
}

} // namespace
} // namespace trinca
