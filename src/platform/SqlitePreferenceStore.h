#pragma once

#include "platform/PreferenceStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace trinca {

// Preferences kept in one SQLite file, one row per key. Each write is its own committed, synced
// transaction, except inside a batch, whose writes are one transaction. Use from one thread at a
// time.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    using LogSink = std::function<void(std::string_view)>;

    // The path ":memory:" keeps the entries in memory only. A missing folder is created. A file
    // that is not a sound preference store (not a database, damaged, or with a table of another
    // shape) is moved aside under "<name>.damaged-<UTC time>[-N]", together with its journal
    // files, and a fresh store is started in its place; `log` is told what was moved where.
    // Throws std::runtime_error when no store can be opened at the path for other reasons
    // (no access, locked by another program, disk error, not a regular file) or the damaged file
    // cannot be moved. Two programs that create the store at the same moment share one table.
    SqlitePreferenceStore(std::filesystem::path file, LogSink log);
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A read that fails (damage found after opening, disk error) is logged and answers as a key
    // never written.
    std::optional<PreferenceValue> find(const std::string& key) override;

    // An entry that cannot be committed (disk full, read-only file, damage) is logged and kept
    // in memory for this run, and takeWriteFailure() says why. Writing the kind and bits the file
    // already holds writes nothing.
    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    std::optional<std::string> takeWriteFailure() override;
    void beginBatch() override;
    void commitBatch() override;
    void commitSoFar() override;
    void folderRemade() override;

    // This store stands in for one that could not be opened: every write is reported as not
    // kept, with this reason.
    void markStandIn(std::string reason) { standIn_ = std::move(reason); }

    const std::filesystem::path& file() const { return file_; }

  private:
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult tryOpen(std::string& reason);
    void moveDamagedAside(const std::string& reason);
    void close();
    int createTable();
    int upsert(const std::string& key, const PreferenceValue& value);
    void write(const std::string& key, PreferenceValue value);
    void writeAlone(const std::string& key, PreferenceValue value);
    void writeBatchAlone(const std::string& why);
    void saved(const std::string& key);
    void log(std::string_view line) const;

    std::filesystem::path file_;
    LogSink log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    // Entries whose commit failed, read back for the rest of the run.
    std::map<std::string, PreferenceValue, std::less<>> unsaved_;
    std::optional<std::string> failure_;
    std::optional<std::string> standIn_;
    // The batch: how deep, whether its transaction is open, what it wrote so far (to write again
    // one by one should the transaction fail), and whether it fell back to that already.
    int batchDepth_ = 0;
    bool inTransaction_ = false;
    bool batchBroken_ = false;
    std::vector<std::pair<std::string, PreferenceValue>> batch_;
};

// The store in that file or, when the file is there but cannot be used now (locked,
// unreadable, not a regular file), a store for this run only: the file is left untouched, the
// event logged, and every write reported as not kept.
std::unique_ptr<SqlitePreferenceStore> openPreferenceStore(const std::filesystem::path& file,
                                                           SqlitePreferenceStore::LogSink log);

} // namespace trinca
