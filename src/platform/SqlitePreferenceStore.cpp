#include "platform/SqlitePreferenceStore.h"

#include "platform/SqliteFiles.h"
#include "platform/SqliteRestore.h"

#include <bit>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace trinca {
namespace {

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// SQLite turns a NaN REAL into NULL and may store an integral REAL as an integer, losing -0.0.
// Every float is therefore kept as its 32-bit pattern in an INTEGER (0 .. 2^32-1), which gives
// back every value, NaN payloads included, bit for bit.
std::int64_t floatToStored(float value) {
    return static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(value));
}

float storedToFloat(std::int64_t stored) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(stored));
}

// The same kind and the same bits: -0.0 differs from 0.0, and a NaN equals its own pattern.
bool sameEntry(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// What the user reads when an entry could not be kept.
std::string unsavedReason(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return "el disco está lleno";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "no se puede escribir en el fichero de preferencias";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "otro programa está usando el fichero de preferencias";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "el fichero de preferencias está dañado";
    case SQLITE_TOOBIG:
        return "el valor es demasiado grande";
    default:
        return "error al escribir en el disco";
    }
}

// Resets a cached statement on every way out, so that it never holds a read lock or points at
// a bound buffer that no longer exists.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

using sqlitefiles::queryText;

struct Column {
    std::string name;
    int pk;
};

int tableColumns(sqlite3* db, std::vector<Column>& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    out.clear();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(stmt, 1);
        out.push_back(
            {name ? reinterpret_cast<const char*>(name) : "", sqlite3_column_int(stmt, 5)});
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool hasExpectedShape(const std::vector<Column>& cols) {
    if (cols.size() != 3)
        return false;
    bool key = false, kind = false, value = false;
    for (const Column& c : cols) {
        key |= c.name == "key" && c.pk == 1;
        kind |= c.name == "kind";
        value |= c.name == "value";
    }
    return key && kind && value;
}

std::string describeColumns(const std::vector<Column>& cols) {
    std::string s;
    for (const Column& c : cols)
        s += (s.empty() ? "" : ", ") + c.name;
    return s;
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, LogSink log)
    : file_(std::move(file)), log_(std::move(log)) {
    if (file_ != ":memory:" && file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path());

    std::string reason;
    OpenResult result = tryOpen(reason);
    if (result == OpenResult::Damaged) {
        close();
        moveDamagedAside(reason);
        result = tryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        close();
        throw std::runtime_error("cannot open the preferences in " + file_.string() + ": " +
                                 reason);
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // An action still open commits as the store closes, and that is folded back as usual.
    if (!inTransaction_)
        sqlitefiles::closeWithoutRefolding(db_);
    close();
}

void SqlitePreferenceStore::close() {
    // An action still open when the store goes keeps what it wrote.
    if (db_ && inTransaction_)
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePreferenceStore::log(std::string_view line) const {
    if (log_)
        log_(line);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::tryOpen(std::string& reason) {
    const auto fail = [&](int rc) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    };

    bool logExisted = false;
    if (file_ != ":memory:") {
        // SQLite would open a FIFO or a device as it opens a file and wait on it for ever; such
        // a thing is not ours to move aside either.
        reason = sqlitefiles::notARegularFile(file_);
        if (!reason.empty())
            return OpenResult::Failed;
        if (sqlitefiles::hasForeignHeader(file_)) {
            reason = "not an SQLite database";
            return OpenResult::Damaged;
        }
        logExisted = sqlitefiles::hasLog(file_);
    }

    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             sqlitefiles::vfsName());
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Another instance of the program may be writing at the same moment.
    sqlite3_busy_timeout(db_, 2000);

    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);

    // The full check, not quick_check: that one leaves out whether the key index matches the
    // rows, and an index that lost a row lets writes succeed while reads find nothing. A store
    // of a few dozen rows is checked in well under a millisecond.
    std::string check;
    rc = queryText(db_, "PRAGMA integrity_check", check);
    if (rc != SQLITE_OK)
        return fail(rc);
    if (check != "ok") {
        // The history was kept in this file once: damage in its old tables, which the history
        // moves out of here, must not cost the preferences.
        std::string legacy;
        std::string own;
        if (queryText(db_,
                      "SELECT name FROM sqlite_schema WHERE name IN ('history', "
                      "'history_values')",
                      legacy) != SQLITE_OK ||
            legacy.empty() || queryText(db_, "PRAGMA integrity_check(prefs)", own) != SQLITE_OK ||
            own != "ok") {
            reason = "integrity check failed: " + check;
            return OpenResult::Damaged;
        }
        log("preferences: the old history tables in " + file_.string() +
            " are damaged; the preferences are sound (" + check + ")");
    }

    std::vector<Column> cols;
    rc = tableColumns(db_, cols);
    if (rc != SQLITE_OK)
        return fail(rc);
    // Only a file known to be a sound store changes its journal mode: one moved aside as
    // damaged keeps its bytes. A file without the table holds nothing of a store: it changes
    // first, so that the table is made in the log, with one flush.
    bool logSetUp = false;
    if (cols.empty() && file_ != ":memory:") {
        rc = sqlitefiles::useLastingLog(db_, file_, logExisted, "preferences", log_);
        if (rc != SQLITE_OK)
            return fail(rc);
        logSetUp = true;
    }
    if (cols.empty()) {
        // Only a store without its table writes at opening, so a read-only store still opens.
        rc = createTable();
        if (rc == SQLITE_OK)
            rc = tableColumns(db_, cols);
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    if (!hasExpectedShape(cols)) {
        reason = "table prefs has columns (" + describeColumns(cols) + ")";
        return OpenResult::Damaged;
    }

    if (!logSetUp && file_ != ":memory:") {
        rc = sqlitefiles::useLastingLog(db_, file_, logExisted, "preferences", log_);
        if (rc != SQLITE_OK)
            return fail(rc);
    }

    rc = sqlite3_prepare_v3(db_, "SELECT kind, value FROM prefs WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc =
        sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    return OpenResult::Ok;
}

// Another instance starting on the same fresh folder may create the table between our look and
// our write: creating it only if it is missing, in one write transaction, makes both agree. The
// busy timeout covers the usual wait; a few more rounds cover a long first commit elsewhere.
int SqlitePreferenceStore::createTable() {
    constexpr int kAttempts = 5;
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        rc = sqlite3_exec(db_,
                          "BEGIN IMMEDIATE;"
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                          "INTEGER NOT NULL, value);"
                          "COMMIT;",
                          nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return rc;
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!isBusy(rc))
            return rc;
        log("preferences: " + file_.string() + " is busy while creating its table; trying again");
    }
    return rc;
}

void SqlitePreferenceStore::moveDamagedAside(const std::string& reason) {
    sqlitefiles::moveAside(file_, reason, "preferences", log_);
}

std::optional<PreferenceValue> SqlitePreferenceStore::find(const std::string& key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end())
        return it->second;
    StatementReset reset{select_};
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW) {
        log("preferences: cannot read \"" + key + "\" from " + file_.string() + ": " +
            sqlite3_errmsg(db_));
        return std::nullopt;
    }

    const std::int64_t kind = sqlite3_column_int64(select_, 0);
    const int type = sqlite3_column_type(select_, 1);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(select_, 1);
        if (v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max())
            return PreferenceValue{static_cast<std::int32_t>(v)};
    } else if (kind == kKindFloat && type == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_column_int64(select_, 1);
        if (v >= 0 && v <= std::numeric_limits<std::uint32_t>::max())
            return PreferenceValue{storedToFloat(v)};
    } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        // The length must be asked for after the pointer, so that it counts the bytes of the
        // form the pointer gives.
        const void* p = type == SQLITE_TEXT
                            ? static_cast<const void*>(sqlite3_column_text(select_, 1))
                            : sqlite3_column_blob(select_, 1);
        const int n = sqlite3_column_bytes(select_, 1);
        if (p == nullptr)
            return PreferenceValue{std::string()};
        return PreferenceValue{
            std::string(static_cast<const char*>(p), static_cast<std::size_t>(n))};
    }
    log("preferences: entry \"" + key + "\" in " + file_.string() +
        " holds a value this program cannot read; treating it as never written");
    return std::nullopt;
}

void SqlitePreferenceStore::setInt(const std::string& key, std::int32_t value) {
    write(key, value);
}

void SqlitePreferenceStore::setFloat(const std::string& key, float value) {
    write(key, value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    write(key, value);
}

std::optional<std::string> SqlitePreferenceStore::takeWriteFailure() {
    return std::exchange(failure_, std::nullopt);
}

void SqlitePreferenceStore::beginBatch() {
    ++batchDepth_;
}

void SqlitePreferenceStore::commitBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;
    commitSoFar();
    batchBroken_ = false;
}

void SqlitePreferenceStore::commitSoFar() {
    if (inTransaction_) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            writeBatchAlone(std::string("cannot commit: ") + sqlite3_errmsg(db_));
    }
    inTransaction_ = false;
    batch_.clear();
}

// Binds the entry to the upsert and runs it; SQLITE_DONE when it is written.
int SqlitePreferenceStore::upsert(const std::string& key, const PreferenceValue& value) {
    StatementReset reset{upsert_};
    int rc = sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int kind = kKindString;
    if (rc != SQLITE_OK) {
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
        kind = kKindInt;
        rc = sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        kind = kKindFloat;
        rc = sqlite3_bind_int64(upsert_, 3, floatToStored(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        // Lengths beyond int are refused by SQLite anyway; say so rather than truncating.
        rc = text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())
                 ? SQLITE_TOOBIG
                 : sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()),
                                     SQLITE_STATIC);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(upsert_, 2, kind);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(upsert_);
    return rc;
}

void SqlitePreferenceStore::write(const std::string& key, PreferenceValue value) {
    // Writing what the file already holds would cost a commit and its flush for nothing. An entry
    // kept only in memory is written again, since the file holds an older value.
    if (!standIn_ && !unsaved_.contains(key))
        if (const auto stored = find(key); stored && sameEntry(*stored, value))
            return;
    if (batchDepth_ > 0 && !batchBroken_) {
        // The transaction starts with the action's first write, so an action that writes
        // nothing costs nothing.
        if (!inTransaction_) {
            const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            inTransaction_ = rc == SQLITE_OK;
            batchBroken_ = !inTransaction_;
        }
        if (inTransaction_) {
            const int rc = upsert(key, value);
            if (rc == SQLITE_DONE) {
                saved(key);
                batch_.emplace_back(key, std::move(value));
                return;
            }
            writeBatchAlone(std::string("cannot write \"") + key + "\": " +
                            (rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(db_)));
        }
    }
    writeAlone(key, std::move(value));
}

// A failure inside the action's transaction must not cost the writes before it: they are
// written again, each in a transaction of its own, as if there had been no batch, and so is
// the rest of the action.
void SqlitePreferenceStore::writeBatchAlone(const std::string& why) {
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    batchBroken_ = batchDepth_ > 0;
    log("preferences: the writes of this action in " + file_.string() + " failed together (" + why +
        "); writing them one by one");
    auto writes = std::move(batch_);
    batch_.clear();
    for (auto& [key, value] : writes)
        writeAlone(key, std::move(value));
}

// Outside an explicit transaction the upsert is a whole transaction, committed and synced
// before it returns.
void SqlitePreferenceStore::writeAlone(const std::string& key, PreferenceValue value) {
    const int rc = upsert(key, value);
    if (rc == SQLITE_DONE) {
        saved(key);
        return;
    }
    // The user's choice still counts for this run: the screens that follow read it back.
    unsaved_.insert_or_assign(key, std::move(value));
    log("preferences: cannot save the preference \"" + key + "\" in " + file_.string() + ": " +
        (rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(db_)) +
        "; kept for this run only");
    failure_ = unsavedReason(rc);
}

void SqlitePreferenceStore::saved(const std::string& key) {
    unsaved_.erase(key);
    if (standIn_)
        failure_ = *standIn_;
}

void SqlitePreferenceStore::folderRemade() {
    if (file_ == ":memory:" || !db_)
        return;
    std::string reason = restoreDatabaseFile(db_, file_);
    if (reason.empty()) {
        sqlite3* removed = std::exchange(db_, nullptr);
        sqlite3_stmt* select = std::exchange(select_, nullptr);
        sqlite3_stmt* upsert = std::exchange(upsert_, nullptr);
        if (tryOpen(reason) == OpenResult::Ok) {
            sqlite3_finalize(select);
            sqlite3_finalize(upsert);
            sqlite3_close_v2(removed);
            return;
        }
        close();
        db_ = removed;
        select_ = select;
        upsert_ = upsert;
    }
    // Writes go on into the removed file, where nothing of them lasts.
    failure_ = unsavedReason(SQLITE_CANTOPEN);
    throw std::runtime_error("preferences: cannot keep " + file_.string() + " again: " + reason);
}

std::unique_ptr<SqlitePreferenceStore> openPreferenceStore(const std::filesystem::path& file,
                                                           SqlitePreferenceStore::LogSink log) {
    try {
        return std::make_unique<SqlitePreferenceStore>(file, log);
    } catch (const std::exception& e) {
        if (log)
            log(std::string("No se puede abrir el almacén de preferencias: ") + e.what() +
                "; se usa uno en memoria");
        auto standIn = std::make_unique<SqlitePreferenceStore>(":memory:", log);
        standIn->markStandIn("no se puede abrir el fichero de preferencias");
        return standIn;
    }
}

} // namespace trinca
