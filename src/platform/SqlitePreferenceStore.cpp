#include "platform/SqlitePreferenceStore.h"

#include "platform/LocalTime.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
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

// SQLite files left beside a database while a transaction is open or in WAL mode. A hot journal
// left behind next to a fresh store would be rolled back into it.
constexpr std::array<const char*, 3> kCompanions = {"-journal", "-wal", "-shm"};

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

bool pathExists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// Moving a damaged file aside must never replace anything already there, not even an earlier
// damaged file moved aside in the same second.
int renameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Other errors than "this file system or kernel lacks the flag" are final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    if (pathExists(to))
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// SQLite deals with a hot journal before it reads the database header, so a file of garbage
// would have its journal rolled into it or deleted before SQLite reports that it is not a
// database. Looking at the header first leaves such a file and its companions as they were.
// Anything that is not a regular file is refused before this; should one take its place
// meanwhile, O_NONBLOCK keeps a FIFO from holding the open for ever.
bool hasForeignHeader(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    static constexpr char kMagic[] = "SQLite format 3"; // with its terminating NUL: 16 bytes
    char head[sizeof kMagic] = {};
    struct stat st {};
    bool foreign = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        ssize_t got;
        do {
            got = ::pread(fd, head, sizeof head, 0);
        } while (got < 0 && errno == EINTR);
        foreign = got >= 0 && (static_cast<std::size_t>(got) < sizeof head ||
                               std::memcmp(head, kMagic, sizeof head) != 0);
    }
    ::close(fd);
    return foreign;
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

// The first column of the first row, or "" when there is none.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    out.clear();
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(stmt, 0))
            out.assign(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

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

    if (file_ != ":memory:") {
        // SQLite would open a FIFO or a device as it opens a file and wait on it for ever; such
        // a thing is not ours to move aside either.
        const std::string base = file_.string();
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            struct stat st {};
            if (::stat((base + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
                reason = base + suffix + " is not a regular file";
                return OpenResult::Failed;
            }
        }
        if (hasForeignHeader(file_)) {
            reason = "not an SQLite database";
            return OpenResult::Damaged;
        }
    }

    int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
        reason = "integrity check failed: " + check;
        return OpenResult::Damaged;
    }

    std::vector<Column> cols;
    rc = tableColumns(db_, cols);
    if (rc != SQLITE_OK)
        return fail(rc);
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

    // Only a file known to be a sound store changes its journal mode: one moved aside as
    // damaged keeps its bytes. WAL rather than a rollback journal: with FULL, a commit is one flush
    // of the log, where a rollback journal takes four (journal twice, database, folder) and a file
    // made and deleted each time (measured with the flush-count tests). The log is folded back into
    // the database when the store opens, and when the last connection closes, which also deletes
    // it; between those it grows by a few pages an action, and SQLite folds it back itself past
    // 4096 pages. A file system that cannot do WAL (some network home folders) keeps the mode it
    // has.
    std::string mode;
    rc = queryText(db_, "PRAGMA journal_mode=WAL", mode);
    if (isDamage(rc))
        return fail(rc);
    if (rc != SQLITE_OK || (mode != "wal" && mode != "memory"))
        log("preferences: " + file_.string() + " stays in journal mode " +
            (rc == SQLITE_OK ? mode : std::string(sqlite3_errmsg(db_))));
    if (mode == "wal") {
        sqlite3_exec(db_, "PRAGMA wal_autocheckpoint=4096", nullptr, nullptr, nullptr);
        // Passive: another instance reading or writing now is neither waited for nor disturbed.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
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
    const std::string original = file_.string();
    const std::string stem = original + ".damaged-" + utcStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string dest = n == 0 ? stem : stem + "-" + std::to_string(n);
        bool taken = pathExists(dest);
        for (const char* suffix : kCompanions)
            taken = taken || pathExists(dest + suffix);
        if (taken)
            continue;

        // Companions first: should moving the database fail, it stays damaged where it is and
        // is found again next time, whereas a database moved without its hot journal would
        // leave that journal to be rolled into the fresh store.
        std::vector<std::string> suffixes(kCompanions.begin(), kCompanions.end());
        suffixes.emplace_back();
        std::string companionsMoved;
        bool raced = false;
        for (const std::string& suffix : suffixes) {
            const std::string from = original + suffix;
            if (!pathExists(from))
                continue;
            const int err = renameNoReplace(from, dest + suffix);
            if (err == EEXIST) {
                raced = true;
                break;
            }
            if (err != 0)
                throw std::runtime_error("cannot move the damaged preferences file " + from +
                                         " aside: " + std::strerror(err));
            if (!suffix.empty())
                companionsMoved += (companionsMoved.empty() ? " with its " : ", ") + suffix;
        }
        if (!raced) {
            log("preferences: " + original + " is damaged (" + reason + "); moved it to " + dest +
                companionsMoved + " and starting afresh");
            return;
        }
    }
    throw std::runtime_error("cannot find a free name to move the damaged preferences file " +
                             original + " aside");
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
