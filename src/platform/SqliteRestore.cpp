/*
 * Rebuilds a removed database file from the connection still open on it, by copying the whole
 * database into memory and writing that copy out.
 */
#include "platform/SqliteRestore.h"

#include "platform/AtomicFile.h"

#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace trinca {

std::string restoreDatabaseFile(sqlite3* db, const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        return {};
    // The pages as the pager gives them, the write-ahead log's included.
    sqlite3_int64 size = 0;
    // With flags 0 SQLite allocates the copy itself, so it must be released with sqlite3_free on
    // every return.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(db, "main", &size, 0), &sqlite3_free);
    if (!bytes)
        return std::string("cannot read the open database: ") + sqlite3_errmsg(db);
    try {
        writeFileAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.get()),
                                               static_cast<std::size_t>(size)));
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace trinca
