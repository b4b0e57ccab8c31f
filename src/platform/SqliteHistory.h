#pragma once

#include "platform/History.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

struct sqlite3;

namespace trinca {

// The history kept in two tables of the preferences' SQLite file, on a connection of its own:
// whatever happens to the history, the preferences go on working. Tables of another shape are
// renamed aside (never dropped) and fresh ones started; a row that cannot be read is left out
// of what is listed, with a log line. Use from one thread at a time.
class SqliteHistory final : public History {
  public:
    using LogSink = std::function<void(std::string_view)>;

    // Throws std::runtime_error when the file cannot be opened or the tables set up.
    SqliteHistory(const std::filesystem::path& file, LogSink log);
    ~SqliteHistory() override;
    SqliteHistory(const SqliteHistory&) = delete;
    SqliteHistory& operator=(const SqliteHistory&) = delete;

    std::int64_t add(const HistoryEntry& entry) override;
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;
    void folderRemade() override;

  private:
    static sqlite3* open(const std::filesystem::path& file);
    void setUp();
    void exec(const char* sql);
    void log(std::string_view line) const;
    [[noreturn]] void fail(const std::string& what);

    std::filesystem::path file_;
    LogSink log_;
    sqlite3* db_ = nullptr;
};

// The history in that file or, when it cannot be used, one for this run only (logged).
std::unique_ptr<History> openHistory(const std::filesystem::path& file, SqliteHistory::LogSink log);

} // namespace trinca
