#pragma once

#include "platform/History.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

struct sqlite3;

namespace trinca {

// The history in an SQLite file of its own, so that whatever happens to it costs the
// preferences nothing, and the reverse. A file that is not a sound history (not a database,
// damaged) is moved aside as "<name>.damaged-<UTC time>" and a fresh one started; tables of
// another shape are renamed aside (never dropped). A row that cannot be read whole is still
// listed, with what could not be read. Use from one thread at a time.
class SqliteHistory final : public History {
  public:
    using LogSink = std::function<void(std::string_view)>;

    // `legacy`, when given, is the preferences' file, where the history was kept before it had
    // a file of its own: its entries are moved here (the first start after the change, or any
    // later one that finds them there again). Throws std::runtime_error when the file cannot
    // be opened or the tables set up.
    SqliteHistory(const std::filesystem::path& file, LogSink log,
                  const std::filesystem::path& legacy = {});
    ~SqliteHistory() override;
    SqliteHistory(const SqliteHistory&) = delete;
    SqliteHistory& operator=(const SqliteHistory&) = delete;

    std::int64_t add(const HistoryEntry& entry) override;
    void markFiles(std::int64_t id, const std::string& failure) override;
    bool updateRecord(std::int64_t id, const PrintRecord& record,
                      const std::string& summary) override;
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;
    void folderRemade() override;

  private:
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult tryOpen(std::string& reason);
    void close();
    void setUp();
    void migrate(const std::filesystem::path& legacy);
    void exec(const char* sql);
    void log(std::string_view line) const;
    [[noreturn]] void fail(const std::string& what, int rc);

    std::filesystem::path file_;
    LogSink log_;
    sqlite3* db_ = nullptr;
};

// The history in that file or, when it cannot be used, one for this run only (logged, and
// said at every print).
std::unique_ptr<History> openHistory(const std::filesystem::path& file, SqliteHistory::LogSink log,
                                     const std::filesystem::path& legacy = {});

} // namespace trinca
