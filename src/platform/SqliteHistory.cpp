/*
 * Keeps prints in an SQLite file: entries in one table, their values in a second, and the start of
 * the kept chain in a third. Opening checks the file, moves a damaged one aside, brings older
 * tables up to shape and may take over entries from an earlier file. A new entry is linked to the
 * last one inside the transaction that stores it, so no other writer can come in between. Reading
 * notes what it cannot read and goes on, while a failed write is thrown as HistoryWriteError. When
 * the file cannot be opened, openHistory gives a history in memory.
 */
#include "platform/SqliteHistory.h"

#include "platform/HistoryChain.h"
#include "platform/LocalTime.h"
#include "platform/SqliteFiles.h"
#include "platform/SqliteRestore.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace trinca {

namespace {

// These numbers are stored in the kind column: changing one would make readValues misread or
// refuse the values already on disk.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// AUTOINCREMENT never gives an id twice, even after the newest entry was deleted, so a higher id
// is a later entry. The columns must match kEntryColumns in name and order, since setUp sets aside
// a table that differs.
const char* const kCreateEntries =
    "CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, code TEXT "
    "NOT NULL, method TEXT NOT NULL, summary TEXT NOT NULL, advice TEXT NOT NULL, files TEXT NOT "
    "NULL, value_count INTEGER NOT NULL, files_failure TEXT NOT NULL, record TEXT NOT NULL DEFAULT "
    "'', number INTEGER NOT NULL DEFAULT 0, record_hash TEXT NOT NULL DEFAULT '', pdf_hash TEXT "
    "NOT NULL DEFAULT '', previous_link TEXT NOT NULL DEFAULT '', removed INTEGER NOT NULL DEFAULT "
    "0)";
// The columns of the chain, added to a table made before it; its entries keep number 0.
const char* const kAddChainColumns =
    "ALTER TABLE history ADD COLUMN number INTEGER NOT NULL DEFAULT 0; ALTER TABLE history ADD "
    "COLUMN record_hash TEXT NOT NULL DEFAULT ''; ALTER TABLE history ADD COLUMN pdf_hash TEXT NOT "
    "NULL DEFAULT ''; ALTER TABLE history ADD COLUMN previous_link TEXT NOT NULL DEFAULT ''; "
    "ALTER TABLE history ADD COLUMN removed INTEGER NOT NULL DEFAULT 0";
// Where the kept chain begins, once its oldest entries were dropped: one row.
const char* const kCreateChain =
    "CREATE TABLE history_chain(first INTEGER NOT NULL, previous TEXT NOT NULL)";
// position keeps the order in which add was given the values. The value column has no declared
// type, so SQLite stores an integer or a text as it was bound, and readValues can check which it
// is.
const char* const kCreateValues =
    "CREATE TABLE history_values(entry INTEGER NOT NULL, position INTEGER NOT NULL, key TEXT NOT "
    "NULL, kind INTEGER NOT NULL, value, PRIMARY KEY(entry, position))";

// Compared whole with the table's columns, order included. ALTER TABLE adds columns at the end, so
// record and then the columns of the chain have to stand last, or an upgraded table would differ
// from a new one.
const std::vector<std::string> kEntryColumns = {
    "id",     "time",        "code",        "method",        "summary",
    "advice", "files",       "value_count", "files_failure", "record",
    "number", "record_hash", "pdf_hash",    "previous_link", "removed"};
// The entries' table before the chain: it gains its columns.
const std::vector<std::string> kEntryColumnsBeforeChain = {
    "id",     "time",  "code",        "method",        "summary",
    "advice", "files", "value_count", "files_failure", "record"};
// The entries' table before prints were kept as records: it gains the record's column too.
const std::vector<std::string> kEntryColumnsBeforeRecords = {
    "id", "time", "code", "method", "summary", "advice", "files", "value_count", "files_failure"};
const std::vector<std::string> kChainColumns = {"first", "previous"};
// The entries' table as it was kept in the preferences' file.
const std::vector<std::string> kLegacyEntryColumns = {"id",      "time",   "code", "method",
                                                      "summary", "advice", "files"};
const std::vector<std::string> kValueColumns = {"entry", "position", "key", "kind", "value"};

// What SQLite answered, with its result code.
class SqliteError : public std::runtime_error {
  public:
    // The message is copied at the throw, because a later call on the same connection, such as a
    // rollback, replaces what sqlite3_errmsg gives.
    SqliteError(sqlite3* db, int rc)
        : std::runtime_error(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), rc_(rc) {}
    int rc() const { return rc_; }

  private:
    int rc_;
};

// An exception that did not come from SQLite, such as std::bad_alloc, counts as SQLITE_ERROR and
// so never as damage: the file is not moved aside for it.
int codeOf(const std::exception& e) {
    const auto* s = dynamic_cast<const SqliteError*>(&e);
    return s ? s->rc() : SQLITE_ERROR;
}

bool isDamage(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Owns a prepared statement for one call.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        // The destructor does not run when the constructor throws, but SQLite leaves stmt_ null
        // when preparing fails, so nothing is left to finalize.
        if (rc != SQLITE_OK)
            throw SqliteError(db, rc);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int i, std::int64_t v) { check(sqlite3_bind_int64(stmt_, i, v)); }
    void bind(int i, const std::string& s) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns, so the string may
        // be a temporary, as the joined lines in add are.
        check(sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT));
    }
    // A column of another statement, as it is stored.
    void bindColumn(int i, const Statement& from, int col) {
        // The type goes across with the value: an integer stays an integer and NULL stays NULL.
        // sqlite3_bind_value may be given the unprotected value that sqlite3_column_value returns,
        // which few other calls may.
        check(sqlite3_bind_value(stmt_, i, sqlite3_column_value(from.stmt_, col)));
    }
    // True while there is a row.
    bool step() {
        // Anything but a row or the end throws, a lock held too long included, so a loop on step
        // cannot take a failure for the end of the rows.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw SqliteError(db_, rc);
    }
    // Ask for the type of a column before its text or integer: those calls may convert the value,
    // and the type is undefined after that.
    int type(int col) const { return sqlite3_column_type(stmt_, col); }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col) const {
        // The text is fetched before its length, because fetching may convert the value and
        // sqlite3_column_bytes then counts the converted form. Using that length keeps NUL bytes
        // inside a text; a NULL gives an empty string.
        const unsigned char* p = sqlite3_column_text(stmt_, col);
        const int n = sqlite3_column_bytes(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))
                 : std::string();
    }
    // Makes the statement ready for the next row of a loop. sqlite3_reset alone leaves the old
    // values bound, so a parameter not bound again would carry over from the row before.
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK)
            throw SqliteError(db_, rc);
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The text may hold several statements. sqlite3_exec stops at the first that fails, so a text that
// begins with BEGIN can leave its transaction open; migrate looks for that.
void run(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(db, rc);
}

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

// The reverse of joinLines for items without line breaks of their own. "a\n\nb" gives "a", "" and
// "b"; a line break at the end adds no item, and an empty text gives none at all.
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

// What the user reads when the history could not keep a change.
std::string reasonFor(sqlite3* db, int rc) {
    // Extended codes are turned on in tryOpen, so the primary code is taken first:
    // SQLITE_IOERR_WRITE, 778, becomes 10 and goes to the default.
    switch (rc & 0xff) {
    case SQLITE_FULL: {
        // An id at the largest number SQLite has is reported as a full disk.
        sqlite3_stmt* s = nullptr;
        bool idsUsedUp = false;
        // Plain SQLite calls instead of Statement, which would throw while the reason for another
        // failure is being put together. When this query fails as well, the full disk is given as
        // the reason.
        if (sqlite3_prepare_v2(db, "SELECT max(id) FROM history", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            idsUsedUp = sqlite3_column_int64(s, 0) == std::numeric_limits<std::int64_t>::max();
        sqlite3_finalize(s);
        return idsUsedUp ? "el historial no admite más entradas" : "el disco está lleno";
    }
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "no se puede escribir en el fichero del historial";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "otro programa está usando el fichero del historial";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "el fichero del historial está dañado";
    case SQLITE_CONSTRAINT:
        return "el fichero del historial no admite la entrada";
    case SQLITE_ERROR:
        return "el fichero del historial no tiene la forma que se espera";
    default:
        return "error al escribir en el disco";
    }
}

} // namespace

// Tries at most twice, and only damage leads to the second try, on a new file. A file that fails
// for another reason, such as a lock or missing permission, stays where it is and the constructor
// throws. Old entries are taken over only once the new file is open.
SqliteHistory::SqliteHistory(const std::filesystem::path& file, LogSink log,
                             const std::filesystem::path& legacy)
    : file_(file), log_(std::move(log)) {
    std::string reason;
    OpenResult result = tryOpen(reason);
    if (result == OpenResult::Damaged) {
        // tryOpen may return Damaged with the connection open. It is closed before the files are
        // renamed, and before the second try puts another connection in db_.
        close();
        sqlitefiles::moveAside(file_, reason, "history", log_);
        result = tryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        // The destructor does not run when the constructor throws, so the connection has to be
        // closed here.
        close();
        throw std::runtime_error("cannot open the history in " + file_.string() + ": " + reason);
    }
    if (!legacy.empty())
        migrate(legacy);
}

SqliteHistory::~SqliteHistory() {
    // This reads the files through the open connection and sets an option on it, so it has to come
    // before close. A null db_ is accepted.
    sqlitefiles::closeWithoutRefolding(db_);
    close();
}

void SqliteHistory::close() {
    // sqlite3_close_v2 does nothing for null, so close may be called again or after an attempt
    // that never opened the file.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Looks first at what needs no connection, the kind of file and its header, and then opens, checks
// and sets up the database. Every result but Ok comes with a reason and may leave db_ open: the
// caller has to close it before trying again.
SqliteHistory::OpenResult SqliteHistory::tryOpen(std::string& reason) {
    reason = sqlitefiles::notARegularFile(file_);
    if (!reason.empty())
        return OpenResult::Failed;
    if (sqlitefiles::hasForeignHeader(file_)) {
        reason = "not an SQLite database";
        return OpenResult::Damaged;
    }
    // Asked before opening, because using the connection may create the log, which could then not
    // be told from one left by an earlier run.
    const bool logExisted = sqlitefiles::hasLog(file_);
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             sqlitefiles::vfsName());
    if (rc != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and has to be
        // closed; it is null when SQLite had no memory for it.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another instance at work makes a call wait up to 2 seconds before it fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    try {
        // This setting belongs to the connection and not to the file, so it is made at each
        // opening. In WAL mode FULL flushes the log at every commit.
        exec("PRAGMA synchronous=FULL");
        {
            // A few hundred entries are checked in a few milliseconds.
            Statement check(db_, "PRAGMA integrity_check");
            // A sound file answers with the single row "ok", any other with its problems, of which
            // the first is enough as a reason. The block around this ends the statement before the
            // journal mode is changed, since SQLite refuses to enter WAL mode while a statement is
            // still reading.
            if (check.step() && check.text(0) != "ok") {
                reason = "integrity check failed: " + check.text(0);
                return OpenResult::Damaged;
            }
        }
        // Before the tables are made, so that a fresh file makes them in the log, with one
        // flush; tables of another shape are only renamed, so nothing is lost by it.
        rc = sqlitefiles::useLastingLog(db_, file_, logExisted, "history", log_);
        if (rc != SQLITE_OK)
            throw SqliteError(db_, rc);
        setUp();
    } catch (const std::exception& e) {
        reason = e.what();
        return isDamage(codeOf(e)) ? OpenResult::Damaged : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

void SqliteHistory::folderRemade() {
    std::string reason = restoreDatabaseFile(db_, file_);
    if (reason.empty()) {
        // tryOpen puts its connection in db_, so the old one is set aside first and closed only
        // when the new one works. Otherwise it is put back, so that db_ is not left null for later
        // calls.
        sqlite3* removed = std::exchange(db_, nullptr);
        if (tryOpen(reason) == OpenResult::Ok) {
            sqlite3_close_v2(removed);
            return;
        }
        // Writes go on into the removed file, where nothing of them lasts.
        close();
        db_ = removed;
    }
    throw std::runtime_error("history: cannot keep " + file_.string() + " again: " + reason);
}

void SqliteHistory::log(std::string_view line) const {
    if (log_)
        log_(line);
}

// Gives the technical text to the log and the exception, and adds the reason in the user's words
// chosen from the code. It always throws: add, remove and updateRecord end with this call and
// return nothing after it. A caller with a transaction open rolls it back first.
void SqliteHistory::fail(const std::string& what, int rc) {
    const std::string message = "history: " + what + " in " + file_.string();
    log(message);
    throw HistoryWriteError(message, reasonFor(db_, rc));
}

void SqliteHistory::exec(const char* sql) {
    run(db_, sql);
}

// Tables of another shape are kept under another name, so that nothing of them is lost, and
// the history starts afresh beside them.
void SqliteHistory::setUp() {
    // IMMEDIATE takes the write lock at once. Of two instances starting together, the second waits
    // and then reads the tables the first one left, instead of both finding them missing and
    // creating them.
    exec("BEGIN IMMEDIATE");
    try {
        std::vector<std::string> entries = columns(db_, "history");
        // The upgrades follow each other: a table without record gains it here, then counts as one
        // without the chain and gains the rest below. entries is set to the new shape each time so
        // that the later comparisons hold.
        if (entries == kEntryColumnsBeforeRecords) {
            exec("ALTER TABLE history ADD COLUMN record TEXT NOT NULL DEFAULT ''");
            entries = kEntryColumnsBeforeChain;
        }
        if (entries == kEntryColumnsBeforeChain) {
            exec(kAddChainColumns);
            log("history: " + file_.string() + " now keeps the chain of prints");
            entries = kEntryColumns;
        }
        const std::vector<std::string> values = columns(db_, "history_values");
        const std::vector<std::string> chain = columns(db_, "history_chain");
        const bool entriesOk = entries.empty() || entries == kEntryColumns;
        const bool valuesOk = values.empty() || values == kValueColumns;
        const bool chainOk = chain.empty() || chain == kChainColumns;
        // One table of another shape sends all that exist aside. Values refer to entries by id,
        // and a fresh history table counts from 1 again, so old values left in place would turn up
        // under new prints.
        if (!entriesOk || !valuesOk || !chainOk) {
            const std::string stamp = utcStamp();
            for (const char* table : {"history", "history_values", "history_chain"}) {
                if (columns(db_, table).empty())
                    continue;
                std::string aside = std::string(table) + "_damaged_" + stamp;
                // A name already taken gets _1, _2 and so on until no table has it, so a second
                // renaming within the same second does not fail.
                for (int n = 1; !columns(db_, aside).empty(); ++n)
                    aside = std::string(table) + "_damaged_" + stamp + "_" + std::to_string(n);
                exec(("ALTER TABLE " + std::string(table) + " RENAME TO " + aside).c_str());
                log("history: table " + std::string(table) + " in " + file_.string() +
                    " has another shape; renamed it to " + aside + " and starting afresh");
            }
        }
        // Creates whatever is missing, for a fresh file, for tables just renamed and for a file
        // from before history_chain alike.
        if (columns(db_, "history").empty())
            exec(kCreateEntries);
        if (columns(db_, "history_values").empty())
            exec(kCreateValues);
        if (columns(db_, "history_chain").empty())
            exec(kCreateChain);
        exec("COMMIT");
    } catch (...) {
        // Changes to tables are part of the transaction, so a half-made upgrade is undone. The
        // result is ignored because SQLite may have rolled back by itself already, and the first
        // error is the one tryOpen needs.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Copies the entries kept in the preferences' file, ids and values as they are stored, then
// removes them there. Copying keeps an entry already here, so that a start that stopped between
// the two steps only finishes the work. Old tables that cannot be read whole are renamed there,
// so that nothing of them is lost and nothing tries again.
void SqliteHistory::migrate(const std::filesystem::path& legacy) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(legacy, ec) ||
        !sqlitefiles::notARegularFile(legacy).empty() || sqlitefiles::hasForeignHeader(legacy))
        return;
    sqlite3* old = nullptr;
    // SQLITE_OPEN_CREATE is left out, so that an old file gone since the check above is not made
    // again, empty.
    if (sqlite3_open_v2(legacy.c_str(), &old, SQLITE_OPEN_READWRITE, sqlitefiles::vfsName()) !=
        SQLITE_OK) {
        sqlite3_close_v2(old);
        return;
    }
    sqlite3_extended_result_codes(old, 1);
    sqlite3_busy_timeout(old, 2000);
    std::size_t moved = 0;
    bool whole = true;
    std::string why;
    try {
        // Both tables must have exactly the old shape. Once the work is done they have been
        // dropped or renamed, so later starts stop here.
        if (columns(old, "history") != kLegacyEntryColumns ||
            columns(old, "history_values") != kValueColumns) {
            sqlite3_close_v2(old);
            return;
        }
        exec("BEGIN IMMEDIATE");
        // This block also ends the statements that read the old tables before those are dropped,
        // since SQLite will not drop a table that a statement is still reading.
        try {
            Statement entries(old, "SELECT id, time, code, method, summary, advice, files FROM "
                                   "history ORDER BY id");
            // A value_count of -1 marks the rows copied in this transaction until the update below
            // has counted their values. An id already present is skipped and keeps its own count.
            Statement insert(db_, "INSERT OR IGNORE INTO history(id, time, code, method, "
                                  "summary, advice, files, value_count, files_failure) "
                                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, -1, '')");
            Statement values(old, "SELECT entry, position, key, kind, value FROM history_values");
            Statement insertValue(db_, "INSERT OR IGNORE INTO history_values(entry, position, "
                                       "key, kind, value) VALUES(?1, ?2, ?3, ?4, ?5)");
            try {
                while (entries.step()) {
                    for (int col = 0; col < 7; ++col)
                        insert.bindColumn(col + 1, entries, col);
                    insert.step();
                    // sqlite3_changes gives 0 when the insert was ignored, so moved counts just
                    // the entries added by this run.
                    moved += sqlite3_changes(db_) > 0;
                    insert.reset();
                }
                while (values.step()) {
                    for (int col = 0; col < 5; ++col)
                        insertValue.bindColumn(col + 1, values, col);
                    insertValue.step();
                    insertValue.reset();
                }
            } catch (const SqliteError& e) {
                // Damage in the old tables: what was read before it is kept.
                if (!isDamage(e.rc()))
                    throw;
                // Damage ends the copying but not the transaction: the rows so far are committed,
                // and the old tables are renamed instead of dropped. Other errors, such as a full
                // disk, undo the whole copy.
                whole = false;
                why = e.what();
            }
            // The number of values each moved entry had when it was moved: the most that can
            // be known of what it had when it was printed.
            exec("UPDATE history SET value_count = (SELECT COUNT(*) FROM history_values v WHERE "
                 "v.entry = history.id) WHERE value_count = -1");
            exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        if (whole) {
            // The two files share no transaction, so the copy has to be committed here before the
            // old tables go. In the other order a stop in between would lose the entries.
            run(old, "BEGIN IMMEDIATE; DROP TABLE history_values; DROP TABLE history; COMMIT");
            log("history: moved " + std::to_string(moved) + " entries from " + legacy.string() +
                " to " + file_.string());
        } else {
            const std::string stamp = utcStamp();
            run(old, ("BEGIN IMMEDIATE; ALTER TABLE history RENAME TO history_damaged_" + stamp +
                      "; ALTER TABLE history_values RENAME TO history_values_damaged_" + stamp +
                      "; COMMIT")
                         .c_str());
            log("history: the old history in " + legacy.string() + " is damaged (" + why +
                "); moved the " + std::to_string(moved) + " entries that could be read to " +
                file_.string() + " and renamed the old tables to *_damaged_" + stamp);
        }
    } catch (const std::exception& e) {
        // Autocommit is off while a transaction is open, which is so when a statement after BEGIN
        // failed in run. Rolling back leaves the old tables as they were for the next attempt.
        if (!sqlite3_get_autocommit(old))
            sqlite3_exec(old, "ROLLBACK", nullptr, nullptr, nullptr);
        log("history: cannot move the old history out of " + legacy.string() + ": " + e.what() +
            "; trying again at the next start");
    }
    sqlite3_close_v2(old);
}

namespace {

// Stands in unreadable beside the names of columns and keys. readValues looks for this same text,
// so as not to note it twice.
constexpr const char* kMissingValues = "valores que faltan";

// readEntry takes the columns by position, from 0 for id to 14 for removed, and find and chain
// read value_count as column 7. A change of order here has to be made in those places too.
const char* const kSelectEntries =
    "SELECT id, time, code, method, summary, advice, files, value_count, files_failure, record, "
    "number, record_hash, pdf_hash, previous_link, removed FROM history";

// One row of kSelectEntries, with what it holds of another type than an entry's noted as not
// readable; nothing when not even its id can be read.
std::optional<HistoryEntry> readEntry(const Statement& s) {
    if (s.type(0) != SQLITE_INTEGER)
        return std::nullopt;
    HistoryEntry e;
    e.id = s.integer(0);
    const auto text = [&](int col, const char* name) {
        if (s.type(col) == SQLITE_TEXT)
            return s.text(col);
        e.unreadable.emplace_back(name);
        return std::string();
    };
    if (s.type(1) == SQLITE_INTEGER)
        e.time = s.integer(1);
    else
        e.unreadable.emplace_back("time");
    e.code = text(2, "code");
    e.method = text(3, "method");
    e.summary = text(4, "summary");
    e.advice = splitLines(text(5, "advice"));
    e.files = splitLines(text(6, "files"));
    e.filesFailure = text(8, "files_failure");
    if (s.type(10) == SQLITE_INTEGER)
        e.number = s.integer(10);
    else
        e.unreadable.emplace_back("number");
    e.recordHash = text(11, "record_hash");
    e.pdfHash = text(12, "pdf_hash");
    e.previousLink = text(13, "previous_link");
    e.removed = s.type(14) == SQLITE_INTEGER && s.integer(14) != 0;
    // remove has emptied everything but the link, so an empty record and no values are expected
    // here and are not noted as lost.
    if (e.removed)
        return e;
    // A record takes the place of the values. When it is there but does not parse, "record" is
    // noted and readValues then looks for no values either.
    if (const std::string record = text(9, "record"); !record.empty()) {
        e.record = parsePrintRecord(record);
        if (!e.record)
            e.unreadable.emplace_back("record");
    } else if (s.type(7) != SQLITE_INTEGER || s.integer(7) <= 0) {
        // Every report kept by its values reads at least its code: one without values lost them.
        e.unreadable.emplace_back(kMissingValues);
    }
    return e;
}

} // namespace

std::int64_t SqliteHistory::add(const HistoryEntry& entry, const PdfSealer& seal) {
    try {
        // Begun outside the main try, because after a failed BEGIN there is nothing to roll back.
        exec("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        fail(std::string("cannot add an entry: ") + e.what(), codeOf(e));
    }
    try {
        HistoryEntry e = entry;
        std::optional<HistoryEntry> last;
        {
            // Removed entries count as well, since they keep their link: after 5, 6 and a removed
            // 7, the new entry is linked to 7. When no row has a number, linkAfter is given null.
            Statement s(db_, (std::string(kSelectEntries) +
                              " WHERE number > 0 ORDER BY number DESC, id DESC LIMIT 1")
                                 .c_str());
            if (s.step())
                last = readEntry(s);
        }
        linkAfter(e, last ? &*last : nullptr, chainStart(), seal);
        Statement insert(db_, "INSERT INTO history(time, code, method, summary, advice, files, "
                              "value_count, files_failure, number, record_hash, pdf_hash, "
                              "previous_link, removed, record) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                              "?8, ?9, ?10, ?11, ?12, 0, ?13)");
        insert.bind(1, e.time);
        insert.bind(2, e.code);
        insert.bind(3, e.method);
        insert.bind(4, e.summary);
        insert.bind(5, joinLines(e.advice));
        insert.bind(6, joinLines(e.files));
        // Kept beside the values so that readValues can tell when some of their rows have gone.
        insert.bind(7, static_cast<std::int64_t>(e.values.size()));
        insert.bind(8, e.filesFailure);
        insert.bind(9, e.number);
        insert.bind(10, e.recordHash);
        insert.bind(11, e.pdfHash);
        insert.bind(12, e.previousLink);
        // An empty text stands for no record, and readEntry takes it so.
        insert.bind(13, e.record ? serialise(*e.record) : std::string());
        insert.step();
        // Read before the values are inserted, since each of their rows changes the connection's
        // last rowid.
        const std::int64_t id = sqlite3_last_insert_rowid(db_);

        Statement value(db_, "INSERT INTO history_values(entry, position, key, kind, value) "
                             "VALUES(?1, ?2, ?3, ?4, ?5)");
        std::int64_t position = 0;
        for (const auto& [key, v] : e.values) {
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
                // Going through uint32 keeps the stored number from being negative: -0.0f has the
                // bits 0x80000000 and is stored as 2147483648, within the range readValues
                // accepts.
                value.bind(5, std::int64_t(std::bit_cast<std::uint32_t>(*f)));
            } else {
                value.bind(4, kKindString);
                value.bind(5, std::get<std::string>(v));
            }
            value.step();
            value.reset();
        }
        // Runs after the insert, so that the new entry counts towards the limit, and before the
        // commit, so that adding and dropping happen together or not at all.
        trim();
        exec("COMMIT");
        return id;
    } catch (const std::exception& e) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(std::string("cannot add an entry: ") + e.what(), codeOf(e));
    }
}

// Drops the oldest entries, removed ones with them, while more than kLimit are not removed;
// where the chain then begins is kept.
void SqliteHistory::trim() {
    std::int64_t oldestKept = 0;
    {
        // Gives the oldest entry to keep, counting from the newest. Were kLimit 3, with ids 9, 8,
        // 6 and 4 not removed, OFFSET 2 would give 6 and every id below 6 would go. No row means
        // fewer than kLimit entries, and nothing is dropped.
        Statement s(db_, "SELECT id FROM history WHERE removed = 0 ORDER BY id DESC LIMIT 1 "
                         "OFFSET ?1");
        s.bind(1, std::int64_t(kLimit - 1));
        if (!s.step())
            return;
        oldestKept = s.integer(0);
    }
    {
        Statement linked(db_, "SELECT 1 FROM history WHERE id < ?1 AND number > 0 LIMIT 1");
        linked.bind(1, oldestKept);
        // The start of the chain moves only when a numbered entry is about to go.
        if (linked.step()) {
            Statement first(db_, "SELECT number, previous_link FROM history WHERE id >= ?1 AND "
                                 "number > 0 ORDER BY id LIMIT 1");
            first.bind(1, oldestKept);
            // The first numbered entry that stays, removed or not, becomes the start. Its link is
            // copied because the entry it follows is about to be deleted, and this has to happen
            // before the deletes below. The old row is replaced, so the table holds one.
            if (first.step()) {
                exec("DELETE FROM history_chain");
                Statement start(db_, "INSERT INTO history_chain(first, previous) VALUES(?1, ?2)");
                start.bind(1, first.integer(0));
                start.bind(2, first.text(1));
                start.step();
            }
        }
    }
    Statement values(db_, "DELETE FROM history_values WHERE entry < ?1");
    values.bind(1, oldestKept);
    values.step();
    Statement entries(db_, "DELETE FROM history WHERE id < ?1");
    entries.bind(1, oldestKept);
    entries.step();
}

ChainStart SqliteHistory::chainStart() {
    ChainStart start;
    Statement s(db_, "SELECT first, previous FROM history_chain LIMIT 1");
    // An empty table means that no numbered entry has been dropped so far, and the defaults of
    // ChainStart stand.
    if (s.step() && s.type(0) == SQLITE_INTEGER) {
        start.number = s.integer(0);
        start.previousLink = s.text(1);
    }
    return start;
}

void SqliteHistory::markFiles(std::int64_t id, const std::string& failure) {
    try {
        // A single statement commits by itself, so there is no transaction to begin or roll back.
        // An id that does not exist changes nothing and is no error.
        Statement update(db_, "UPDATE history SET files_failure = ?2 WHERE id = ?1");
        update.bind(1, id);
        update.bind(2, failure);
        update.step();
    } catch (const std::exception& e) {
        fail(std::string("cannot mark an entry's files: ") + e.what(), codeOf(e));
    }
}

// Replaces the record and summary of an entry and seals it again. Gives false when there is no
// such entry or it was removed, and throws when a later entry is already linked, because the new
// record brings new hashes.
bool SqliteHistory::updateRecord(std::int64_t id, const PrintRecord& record,
                                 const std::string& summary, const PdfSealer& seal) {
    try {
        exec("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        fail(std::string("cannot keep an entry's record: ") + e.what(), codeOf(e));
    }
    try {
        std::optional<HistoryEntry> e;
        {
            Statement s(db_,
                        (std::string(kSelectEntries) + " WHERE id = ?1 AND removed = 0").c_str());
            s.bind(1, id);
            if (s.step())
                e = readEntry(s);
        }
        if (!e) {
            // Nothing was changed; this just ends the transaction and its lock.
            exec("COMMIT");
            return false;
        }
        if (e->number > 0) {
            Statement later(db_, "SELECT 1 FROM history WHERE number > ?1 LIMIT 1");
            later.bind(1, e->number);
            if (later.step()) {
                // Rolled back here because the first handler below passes HistoryWriteError on
                // untouched, which keeps kLinkedAlready as the reason instead of one made from an
                // SQLite code.
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw HistoryWriteError("history: entry " + std::to_string(id) +
                                            " has a later link; its record stays",
                                        kLinkedAlready);
            }
        }
        e->record = record;
        e->summary = summary;
        // Has to come after the record and summary are set and before the update, which stores the
        // hashes found in the entry afterwards.
        reseal(*e, seal);
        Statement update(db_, "UPDATE history SET record = ?2, summary = ?3, record_hash = ?4, "
                              "pdf_hash = ?5 WHERE id = ?1");
        update.bind(1, id);
        update.bind(2, serialise(record));
        update.bind(3, summary);
        update.bind(4, e->recordHash);
        update.bind(5, e->pdfHash);
        update.step();
        exec("COMMIT");
        return true;
    } catch (const HistoryWriteError&) {
        throw;
    } catch (const std::exception& e) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(std::string("cannot keep an entry's record: ") + e.what(), codeOf(e));
    }
}

// Newest first, without the values, which find reads for one entry. A failure partway is logged,
// and the entries read until then are still returned.
std::vector<HistoryEntry> SqliteHistory::list() {
    std::vector<HistoryEntry> out;
    try {
        Statement s(db_,
                    (std::string(kSelectEntries) + " WHERE removed = 0 ORDER BY id DESC").c_str());
        while (s.step()) {
            if (std::optional<HistoryEntry> e = readEntry(s))
                out.push_back(std::move(*e));
            else
                log("history: an entry in " + file_.string() + " has no id; left out");
        }
    } catch (const std::exception& e) {
        log(std::string("history: cannot list the entries in ") + file_.string() + ": " + e.what());
    }
    return out;
}

std::optional<HistoryEntry> SqliteHistory::find(std::int64_t id) {
    std::optional<HistoryEntry> found;
    // -1 stands for a count that is not known; readValues then notes missing values only when
    // there are none at all.
    std::int64_t expected = -1;
    try {
        Statement s(db_, (std::string(kSelectEntries) + " WHERE id = ?1 AND removed = 0").c_str());
        s.bind(1, id);
        if (s.step()) {
            found = readEntry(s);
            if (s.type(7) == SQLITE_INTEGER)
                expected = s.integer(7);
        }
    } catch (const std::exception& e) {
        log(std::string("history: cannot read an entry in ") + file_.string() + ": " + e.what());
    }
    if (found)
        readValues(*found, expected);
    return found;
}

void SqliteHistory::readValues(HistoryEntry& found, std::int64_t expected) {
    const std::int64_t id = found.id;
    // An entry kept as a record has no values to read.
    if (found.record || std::find(found.unreadable.begin(), found.unreadable.end(), "record") !=
                            found.unreadable.end())
        return;
    std::size_t stored = 0;
    try {
        Statement s(db_, "SELECT key, kind, value FROM history_values WHERE entry = ?1 ORDER BY "
                         "position");
        s.bind(1, id);
        while (s.step()) {
            // Counts every row, readable or not, so that a value of the wrong type is noted under
            // its key and not as a missing one too.
            ++stored;
            const std::string key = s.text(0);
            const std::int64_t kind = s.integer(1);
            const int type = s.type(2);
            const std::int64_t n = s.integer(2);
            // Kind, stored type and range must all agree before the number is narrowed. 3000000000
            // stored as an int is above 2147483647 and is noted as unreadable instead of wrapping
            // to another value.
            if (kind == kKindInt && type == SQLITE_INTEGER &&
                n >= std::numeric_limits<std::int32_t>::min() &&
                n <= std::numeric_limits<std::int32_t>::max()) {
                found.values.emplace_back(key, PreferenceValue{static_cast<std::int32_t>(n)});
            } else if (kind == kKindFloat && type == SQLITE_INTEGER && n >= 0 &&
                       n <= std::numeric_limits<std::uint32_t>::max()) {
                // Undoes the bit_cast in add: 1065353216, which is 0x3F800000, comes back as 1.0f.
                found.values.emplace_back(
                    key, PreferenceValue{std::bit_cast<float>(static_cast<std::uint32_t>(n))});
            } else if (kind == kKindString && type == SQLITE_TEXT) {
                found.values.emplace_back(key, PreferenceValue{s.text(2)});
            } else {
                found.unreadable.push_back(key);
                log("history: value \"" + key + "\" of entry " + std::to_string(id) + " in " +
                    file_.string() + " cannot be read");
            }
        }
    } catch (const std::exception& e) {
        found.unreadable.emplace_back("history_values");
        log(std::string("history: cannot read the values of entry ") + std::to_string(id) + " in " +
            file_.string() + ": " + e.what());
    }
    // Fewer values than it was kept with were lost.
    const bool missing =
        stored == 0 || (expected >= 0 && stored < static_cast<std::uint64_t>(expected));
    // With 12 expected and 9 rows stored, the loss is noted here. An entry kept with a count of 0
    // was already noted by readEntry and is not noted again.
    if (missing && std::find(found.unreadable.begin(), found.unreadable.end(), kMissingValues) ==
                       found.unreadable.end()) {
        found.unreadable.emplace_back(kMissingValues);
        log("history: entry " + std::to_string(id) + " in " + file_.string() + " has " +
            std::to_string(stored) + " of its " + std::to_string(expected) + " values");
    }
}

std::vector<HistoryEntry> SqliteHistory::chain() {
    // The rows are read to the end before any values, each beside its value_count for readValues,
    // so a failure in one entry's values does not cut the chain short.
    std::vector<std::pair<HistoryEntry, std::int64_t>> rows;
    try {
        Statement s(
            db_, (std::string(kSelectEntries) + " WHERE number > 0 ORDER BY number, id").c_str());
        while (s.step())
            if (std::optional<HistoryEntry> e = readEntry(s))
                rows.emplace_back(std::move(*e), s.type(7) == SQLITE_INTEGER ? s.integer(7) : -1);
    } catch (const std::exception& e) {
        log(std::string("history: cannot read the chain in ") + file_.string() + ": " + e.what());
    }
    std::vector<HistoryEntry> out;
    for (auto& [entry, expected] : rows) {
        // A removed entry has no values, and looking for them would note them as missing. It stays
        // in the result because its link is part of the chain.
        if (!entry.removed)
            readValues(entry, expected);
        out.push_back(std::move(entry));
    }
    return out;
}

bool SqliteHistory::remove(std::int64_t id) {
    try {
        exec("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
        fail(std::string("cannot delete an entry: ") + e.what(), codeOf(e));
    }
    try {
        // The values go first, while the entry still has removed = 0: after the update below, this
        // condition would no longer match a linked entry.
        Statement values(db_, "DELETE FROM history_values WHERE entry = ?1 AND entry IN (SELECT "
                              "id FROM history WHERE removed = 0)");
        values.bind(1, id);
        values.step();
        // An entry with a link keeps it, so that the chain goes on whole.
        Statement link(
            db_, "UPDATE history SET removed = 1, code = '', method = '', summary = '', "
                 "advice = '', files = '', value_count = 0, files_failure = '', record = '' WHERE "
                 "id = ?1 AND number > 0 AND removed = 0");
        link.bind(1, id);
        link.step();
        // Read right after its own step, because the next statement sets the count anew. An id
        // already removed matches neither statement, and the result is false.
        bool removed = sqlite3_changes(db_) > 0;
        // An entry with number 0 has no place in the chain, so its row can go altogether.
        Statement entry(db_, "DELETE FROM history WHERE id = ?1 AND number <= 0");
        entry.bind(1, id);
        entry.step();
        removed = removed || sqlite3_changes(db_) > 0;
        exec("COMMIT");
        return removed;
    } catch (const std::exception& e) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(std::string("cannot delete an entry: ") + e.what(), codeOf(e));
    }
}

std::unique_ptr<History> openHistory(const std::filesystem::path& file, SqliteHistory::LogSink log,
                                     const std::filesystem::path& legacy) {
    // Answered by MemoryHistory, without SQLite.
    if (file == ":memory:")
        return std::make_unique<MemoryHistory>();
    try {
        // log is copied and not moved, because the handler below still needs it when the
        // constructor throws.
        return std::make_unique<SqliteHistory>(file, log, legacy);
    } catch (const std::exception& e) {
        if (log)
            log(std::string("No se puede abrir el historial: ") + e.what() +
                "; se usa uno en memoria");
        // The text passed here tells the history in memory why it stands in for the file.
        return std::make_unique<MemoryHistory>("no se puede abrir el fichero del historial");
    }
}

} // namespace trinca
