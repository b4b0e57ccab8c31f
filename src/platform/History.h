#pragma once

#include "platform/PreferenceStore.h"
#include "platform/PrintRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace trinca {

// One printed report as it was shown: enough to show it again without computing anything.
struct HistoryEntry {
    std::int64_t id = 0;             // given by the history when the entry is added
    std::int64_t time = 0;           // when it was printed, seconds since the epoch
    std::string code;                // report code
    std::string method;              // the method's full name
    std::string summary;             // the result in words
    std::vector<std::string> advice; // advice codes shown with the result
    std::vector<std::string> files;  // names of the files written beside it
    // The print itself. Entries kept before prints were records have none: they keep instead
    // every stored value their report read, in the order it read them.
    std::optional<PrintRecord> record;
    std::vector<std::pair<std::string, PreferenceValue>> values;
    // Why its files could not be written, for the user; empty when they were.
    std::string filesFailure;
    // What of the entry could not be read back (a value's key, a column, "valores que faltan"):
    // an entry with anything here is damaged and is never shown as a report.
    std::vector<std::string> unreadable;
};

// A change the history could not keep; `reason()` says why, in Spanish, for the user.
class HistoryWriteError : public std::runtime_error {
  public:
    HistoryWriteError(const std::string& what, std::string reason)
        : std::runtime_error(what), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

// The reports printed so far, newest first, at most kLimit of them.
class History {
  public:
    static constexpr std::size_t kLimit = 500;

    virtual ~History() = default;

    // Adds the entry and drops the oldest beyond the limit, as one committed change. Returns
    // the new entry's id. Throws HistoryWriteError when nothing could be committed.
    virtual std::int64_t add(const HistoryEntry& entry) = 0;
    // Records why the entry's files could not be written, or that they now are ("").
    // Throws HistoryWriteError when it could not be committed.
    virtual void markFiles(std::int64_t id, const std::string& failure) = 0;
    // Keeps the entry's record and summary as they are now (the user completed the print on its
    // report screen). False when there is no such entry. Throws HistoryWriteError when it could
    // not be committed.
    virtual bool updateRecord(std::int64_t id, const PrintRecord& record,
                              const std::string& summary) = 0;
    // Why what is added lasts only for this run (the history's file could not be opened), for
    // the user; "" when it is kept.
    virtual std::string notKeptReason() const { return {}; }
    // Newest first, without their values (their records are kept: the rows show them).
    virtual std::vector<HistoryEntry> list() = 0;
    // The whole entry, or nothing when there is no such entry (any more).
    virtual std::optional<HistoryEntry> find(std::int64_t id) = 0;
    // False when there was no such entry. Throws HistoryWriteError when it could not be
    // committed.
    virtual bool remove(std::int64_t id) = 0;
    // As PreferenceStore::folderRemade(): what the history holds goes into a new file in the
    // data folder made again. Throws std::runtime_error when it could not.
    virtual void folderRemade() {}
};

// A history that lasts for one run: on purpose, or standing in for one that could not be
// opened, with the reason.
class MemoryHistory final : public History {
  public:
    MemoryHistory() = default;
    explicit MemoryHistory(std::string notKept) : notKept_(std::move(notKept)) {}

    std::int64_t add(const HistoryEntry& entry) override;
    void markFiles(std::int64_t id, const std::string& failure) override;
    bool updateRecord(std::int64_t id, const PrintRecord& record,
                      const std::string& summary) override;
    std::string notKeptReason() const override { return notKept_; }
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;

  private:
    std::vector<HistoryEntry> entries_; // oldest first
    std::int64_t nextId_ = 1;
    std::string notKept_;
};

} // namespace trinca
