#include "platform/SqliteHistory.h"

#include "platform/LocalTime.h"
#include "platform/SqliteRestore.h"

#include <bit>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace trinca {

namespace {

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

const char* const kCreateEntries =
    "CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, code TEXT "
    "NOT NULL, method TEXT NOT NULL, summary TEXT NOT NULL, advice TEXT NOT NULL, files TEXT NOT "
    "NULL)";
const char* const kCreateValues =
    "CREATE TABLE history_values(entry INTEGER NOT NULL, position INTEGER NOT NULL, key TEXT NOT "
    "NULL, kind INTEGER NOT NULL, value, PRIMARY KEY(entry, position))";

const std::vector<std::string> kEntryColumns = {"id",      "time",   "code", "method",
                                                "summary", "advice", "files"};
const std::vector<std::string> kValueColumns = {"entry", "position", "key", "kind", "value"};

// Owns a prepared statement for one call.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int i, std::int64_t v) { check(sqlite3_bind_int64(stmt_, i, v)); }
    void bind(int i, const std::string& s) {
        check(sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT));
    }
    // True while there is a row.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw std::runtime_error(sqlite3_errmsg(db_));
    }
    int type(int col) const { return sqlite3_column_type(stmt_, col); }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col) const {
        const unsigned char* p = sqlite3_column_text(stmt_, col);
        const int n = sqlite3_column_bytes(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))
                 : std::string();
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

std::vector<std::string> columns(sqlite3* db, const std::string& table) {
    Statement s(db, ("PRAGMA table_info(" + table + ")").c_str());
    std::vector<std::string> out;
    while (s.step())
        out.push_back(s.text(1));
    return out;
}

std::string joinLines(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items)
        s += (s.empty() ? "" : "\n") + i;
    return s;
}

std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find('\n', start);
        if (end == std::string::npos)
            end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool isText(int type) {
    return type == SQLITE_TEXT;
}

} // namespace

sqlite3* SqliteHistory::open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw std::runtime_error("cannot open the history in " + file.string() + ": " + why);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        throw std::runtime_error("cannot set up the history in " + file.string() + ": " + why);
    }
    return db;
}

SqliteHistory::SqliteHistory(const std::filesystem::path& file, LogSink log)
    : file_(file), log_(std::move(log)) {
    db_ = open(file_);
    try {
        setUp();
    } catch (const std::exception& e) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot set up the history in " + file_.string() + ": " +
                                 e.what());
    }
}

SqliteHistory::~SqliteHistory() {
    sqlite3_close_v2(db_);
}

void SqliteHistory::folderRemade() {
    try {
        restoreDatabaseFile(db_, file_);
        sqlite3* db = open(file_);
        sqlite3_close_v2(std::exchange(db_, db));
    } catch (const std::exception& e) {
        throw std::runtime_error("history: cannot write " + file_.string() + " again: " + e.what());
    }
}

void SqliteHistory::log(std::string_view line) const {
    if (log_)
        log_(line);
}

void SqliteHistory::fail(const std::string& what) {
    const std::string message = "history: " + what + " in " + file_.string();
    log(message);
    throw std::runtime_error(message);
}

void SqliteHistory::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string message = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        throw std::runtime_error(message);
    }
}

// Tables of another shape are kept under another name, so that nothing of them is lost, and
// the history starts afresh beside them.
void SqliteHistory::setUp() {
    exec("BEGIN IMMEDIATE");
    try {
        const std::vector<std::string> entries = columns(db_, "history");
        const std::vector<std::string> values = columns(db_, "history_values");
        const bool entriesOk = entries.empty() || entries == kEntryColumns;
        const bool valuesOk = values.empty() || values == kValueColumns;
        if (!entriesOk || !valuesOk) {
            const std::string stamp = utcStamp();
            for (const char* table : {"history", "history_values"}) {
                if (columns(db_, table).empty())
                    continue;
                std::string aside = std::string(table) + "_damaged_" + stamp;
                for (int n = 1; !columns(db_, aside).empty(); ++n)
                    aside = std::string(table) + "_damaged_" + stamp + "_" + std::to_string(n);
                exec(("ALTER TABLE " + std::string(table) + " RENAME TO " + aside).c_str());
                log("history: table " + std::string(table) + " in " + file_.string() +
                    " has another shape; renamed it to " + aside + " and starting afresh");
            }
        }
        if (columns(db_, "history").empty())
            exec(kCreateEntries);
        if (columns(db_, "history_values").empty())
            exec(kCreateValues);
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t SqliteHistory::add(const HistoryEntry& entry) {
    try {
        exec("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        fail(std::string("cannot add an entry: ") + e.what());
    }
    try {
        Statement insert(db_, "INSERT INTO history(time, code, method, summary, advice, files) "
                              "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        insert.bind(1, entry.time);
        insert.bind(2, entry.code);
        insert.bind(3, entry.method);
        insert.bind(4, entry.summary);
        insert.bind(5, joinLines(entry.advice));
        insert.bind(6, joinLines(entry.files));
        insert.step();
        const std::int64_t id = sqlite3_last_insert_rowid(db_);

        Statement value(db_, "INSERT INTO history_values(entry, position, key, kind, value) "
                             "VALUES(?1, ?2, ?3, ?4, ?5)");
        std::int64_t position = 0;
        for (const auto& [key, v] : entry.values) {
            value.bind(1, id);
            value.bind(2, position++);
            value.bind(3, key);
            if (const auto* i = std::get_if<std::int32_t>(&v)) {
                value.bind(4, kKindInt);
                value.bind(5, std::int64_t(*i));
            } else if (const auto* f = std::get_if<float>(&v)) {
                // The bit pattern, as the preferences keep floats: every value comes back bit
                // for bit, NaN and -0 included.
                value.bind(4, kKindFloat);
                value.bind(5, std::int64_t(std::bit_cast<std::uint32_t>(*f)));
            } else {
                value.bind(4, kKindString);
                value.bind(5, std::get<std::string>(v));
            }
            value.step();
            value.reset();
        }

        Statement trimValues(db_, "DELETE FROM history_values WHERE entry IN (SELECT id FROM "
                                  "history ORDER BY id DESC LIMIT -1 OFFSET ?1)");
        trimValues.bind(1, std::int64_t(kLimit));
        trimValues.step();
        Statement trim(db_, "DELETE FROM history WHERE id IN (SELECT id FROM history ORDER BY id "
                            "DESC LIMIT -1 OFFSET ?1)");
        trim.bind(1, std::int64_t(kLimit));
        trim.step();
        exec("COMMIT");
        return id;
    } catch (const std::exception& e) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(std::string("cannot add an entry: ") + e.what());
    }
}

namespace {

const char* const kSelectEntries =
    "SELECT id, time, code, method, summary, advice, files FROM history";

// One row of kSelectEntries, or nothing when a column holds what no entry holds.
std::optional<HistoryEntry> readEntry(const Statement& s) {
    if (s.type(0) != SQLITE_INTEGER || s.type(1) != SQLITE_INTEGER)
        return std::nullopt;
    for (int col = 2; col <= 6; ++col)
        if (!isText(s.type(col)))
            return std::nullopt;
    HistoryEntry e;
    e.id = s.integer(0);
    e.time = s.integer(1);
    e.code = s.text(2);
    e.method = s.text(3);
    e.summary = s.text(4);
    e.advice = splitLines(s.text(5));
    e.files = splitLines(s.text(6));
    return e;
}

} // namespace

std::vector<HistoryEntry> SqliteHistory::list() {
    std::vector<HistoryEntry> out;
    try {
        Statement s(db_, (std::string(kSelectEntries) + " ORDER BY id DESC").c_str());
        while (s.step()) {
            if (std::optional<HistoryEntry> e = readEntry(s))
                out.push_back(std::move(*e));
            else
                log("history: an entry in " + file_.string() + " cannot be read; left out");
        }
    } catch (const std::exception& e) {
        log(std::string("history: cannot list the entries in ") + file_.string() + ": " + e.what());
    }
    return out;
}

std::optional<HistoryEntry> SqliteHistory::find(std::int64_t id) {
    std::optional<HistoryEntry> found;
    try {
        Statement s(db_, (std::string(kSelectEntries) + " WHERE id = ?1").c_str());
        s.bind(1, id);
        if (s.step())
            found = readEntry(s);
    } catch (const std::exception& e) {
        log(std::string("history: cannot read an entry in ") + file_.string() + ": " + e.what());
    }
    if (!found)
        return std::nullopt;
    try {
        Statement s(db_, "SELECT key, kind, value FROM history_values WHERE entry = ?1 ORDER BY "
                         "position");
        s.bind(1, id);
        while (s.step()) {
            const std::string key = s.text(0);
            const std::int64_t kind = s.integer(1);
            const int type = s.type(2);
            const std::int64_t n = s.integer(2);
            if (kind == kKindInt && type == SQLITE_INTEGER &&
                n >= std::numeric_limits<std::int32_t>::min() &&
                n <= std::numeric_limits<std::int32_t>::max()) {
                found->values.emplace_back(key, PreferenceValue{static_cast<std::int32_t>(n)});
            } else if (kind == kKindFloat && type == SQLITE_INTEGER && n >= 0 &&
                       n <= std::numeric_limits<std::uint32_t>::max()) {
                found->values.emplace_back(
                    key, PreferenceValue{std::bit_cast<float>(static_cast<std::uint32_t>(n))});
            } else if (kind == kKindString && type == SQLITE_TEXT) {
                found->values.emplace_back(key, PreferenceValue{s.text(2)});
            } else {
                log("history: value \"" + key + "\" of an entry in " + file_.string() +
                    " cannot be read; left out");
            }
        }
    } catch (const std::exception& e) {
        log(std::string("history: cannot read an entry in ") + file_.string() + ": " + e.what());
        return std::nullopt;
    }
    return found;
}

bool SqliteHistory::remove(std::int64_t id) {
    try {
        exec("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        fail(std::string("cannot delete an entry: ") + e.what());
    }
    try {
        Statement values(db_, "DELETE FROM history_values WHERE entry = ?1");
        values.bind(1, id);
        values.step();
        Statement entry(db_, "DELETE FROM history WHERE id = ?1");
        entry.bind(1, id);
        entry.step();
        const bool removed = sqlite3_changes(db_) > 0;
        exec("COMMIT");
        return removed;
    } catch (const std::exception& e) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(std::string("cannot delete an entry: ") + e.what());
    }
}

std::unique_ptr<History> openHistory(const std::filesystem::path& file,
                                     SqliteHistory::LogSink log) {
    if (file == ":memory:")
        return std::make_unique<MemoryHistory>();
    try {
        return std::make_unique<SqliteHistory>(file, log);
    } catch (const std::exception& e) {
        if (log)
            log(std::string("No se puede abrir el historial: ") + e.what() +
                "; se usa uno en memoria");
        return std::make_unique<MemoryHistory>();
    }
}

} // namespace trinca
