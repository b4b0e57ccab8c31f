#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;

namespace trinca {

// What the preference store and the history do alike with their SQLite files.
namespace sqlitefiles {

using LogSink = std::function<void(std::string_view)>;

// The name of the SQLite file system every store of the program opens its files through: the
// system's, except that a write-ahead log already on disk is opened as it is rather than as a
// file being created, which spares its first flush of a run a flush of the folder.
const char* vfsName();

// Why `file` or one of its companions cannot be opened as a database at all (a folder, a FIFO,
// a device), or "" when nothing stands in the way.
std::string notARegularFile(const std::filesystem::path& file);

// True when the file holds bytes but does not start as an SQLite database. Looking at the header
// first leaves such a file and its companions as they were: SQLite deals with a hot journal
// before it reads the header, so it would roll that journal into a file of garbage.
bool hasForeignHeader(const std::filesystem::path& file);

// Moves a damaged database aside as "<name>.damaged-<UTC time>[-N]", its journal files with it,
// never over anything already there; `what` names the file in the log line ("preferences").
// Throws std::runtime_error when it cannot be moved.
void moveAside(const std::filesystem::path& file, const std::string& reason, const char* what,
               const LogSink& log);

// Puts an open connection in WAL mode with a log that stays on disk between runs, so that no
// commit of the run has to create it, start it afresh or flush the folder: each costs one flush.
// A log grown past a few hundred kilobytes is folded back now, while nothing waits, and started
// afresh with one empty commit; so is a log just created. A file system without WAL keeps the
// mode it has (logged). Returns an SQLite result code: damage found is not logged but returned.
int useLastingLog(sqlite3* db, const std::filesystem::path& file, bool logExisted, const char* what,
                  const LogSink& log);

// The first column of the first row of `sql` as text, or "" when there is none; an SQLite result
// code.
int queryText(sqlite3* db, const char* sql, std::string& out);

// Whether the write-ahead log of `file` is on disk and holds at least its header: asked before
// the database is opened.
bool hasLog(const std::filesystem::path& file);

// Called just before the connection closes. The log stays on disk between runs with the pages
// of the last runs in it, and SQLite, not knowing they were folded back when that run closed,
// folds them back once more as this one closes: the same pages written again, and two flushes.
// When every page the log holds is in the database file as the log has it, and the file has the
// log's size, closing is told to leave it: the database file is not behind its log either way.
void closeWithoutRefolding(sqlite3* db);

} // namespace sqlitefiles
} // namespace trinca
