#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace trinca {

// The data folder was removed, and made again, under a database open on `db`: SQLite still
// reads the removed file, so its whole content, as this connection sees it, is written at
// `file` again (atomically and durably), unless another connection already put a file there.
// Returns why it could not, or "" when the file is there.
std::string restoreDatabaseFile(sqlite3* db, const std::filesystem::path& file);

} // namespace trinca
