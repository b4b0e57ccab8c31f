#pragma once

#include "platform/PreferenceStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace trinca {

// Preferences kept in one SQLite file, one row per key. Each write is its own committed, synced
// transaction. Use from one thread at a time.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    using LogSink = std::function<void(std::string_view)>;

    // The path ":memory:" keeps the entries in memory only. A missing folder is created. A file
    // that is not a sound preference store (not a database, damaged, or with a table of another
    // shape) is moved aside under "<name>.damaged-<UTC time>[-N]", together with its journal
    // files, and a fresh store is started in its place; `log` is told what was moved where.
    // Throws std::runtime_error when no store can be opened at the path for other reasons
    // (no access, locked by another program, disk error) or the damaged file cannot be moved.
    SqlitePreferenceStore(std::filesystem::path file, LogSink log);
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A read that fails (damage found after opening, disk error) is logged and answers the
    // default.
    std::int32_t getInt(const std::string& key) override;
    float getFloat(const std::string& key) override;
    std::string getString(const std::string& key) override;
    std::optional<PreferenceValue> find(const std::string& key) override;

    // Throw std::runtime_error when the entry could not be committed.
    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult tryOpen(std::string& reason);
    void moveDamagedAside(const std::string& reason);
    void close();
    void commit(const std::string& key, int kind, int bindValueResult);
    void log(std::string_view line) const;

    std::filesystem::path file_;
    LogSink log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// The store in that file or, when the file is there but cannot be used now (locked,
// unreadable), a store for this run only: the file is left untouched and the event logged.
std::unique_ptr<SqlitePreferenceStore> openPreferenceStore(const std::filesystem::path& file,
                                                           SqlitePreferenceStore::LogSink log);

} // namespace trinca
