#pragma once

#include "platform/History.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace trinca {

// The history opened the first time a print, the history screen or a check asks for it rather
// than at start: most runs never do, and the first screen waits for none of it. Opening it then
// does all that opening at start did (a damaged file moved aside, old tables and entries moved,
// a history for this run only when the file cannot be used), only later.
//
// Until then it holds its file, and the file's write-ahead log, open for reading (not through
// SQLite: it closes them before SQLite opens the file, since closing a descriptor drops the
// process's locks on the file), so that a data folder removed meanwhile gets them back as they
// were, as an open history writes its own back.
class HistoryOnFirstUse final : public History {
  public:
    using Open = std::function<std::unique_ptr<History>()>;

    HistoryOnFirstUse(std::filesystem::path file, Open open);
    ~HistoryOnFirstUse() override;
    HistoryOnFirstUse(const HistoryOnFirstUse&) = delete;
    HistoryOnFirstUse& operator=(const HistoryOnFirstUse&) = delete;

    // Whether anything has asked for the history yet.
    bool opened() const { return history_ != nullptr; }

    std::int64_t add(const HistoryEntry& entry, const PdfSealer& seal = {}) override;
    void markFiles(std::int64_t id, const std::string& failure) override;
    bool updateRecord(std::int64_t id, const PrintRecord& record, const std::string& summary,
                      const PdfSealer& seal = {}) override;
    std::string notKeptReason() const override;
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;
    std::vector<HistoryEntry> chain() override;
    ChainStart chainStart() override;
    void folderRemade() override;

  private:
    History& history() const;
    void hold();
    void release() const;

    std::filesystem::path file_;
    Open open_;
    mutable std::unique_ptr<History> history_;
    // The file and its log, while the history is not open; -1 when there is none.
    mutable std::array<int, 2> held_ = {-1, -1};
};

} // namespace trinca
