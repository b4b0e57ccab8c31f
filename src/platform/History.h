#pragma once

#include "platform/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // Every stored value the report read, in the order it read them.
    std::vector<std::pair<std::string, PreferenceValue>> values;
};

// The reports printed so far, newest first, at most kLimit of them.
class History {
  public:
    static constexpr std::size_t kLimit = 500;

    virtual ~History() = default;

    // Adds the entry and drops the oldest beyond the limit, as one committed change. Returns
    // the new entry's id. Throws std::runtime_error when nothing could be committed.
    virtual std::int64_t add(const HistoryEntry& entry) = 0;
    // Newest first, without their values.
    virtual std::vector<HistoryEntry> list() = 0;
    // The whole entry, or nothing when there is no such entry (any more).
    virtual std::optional<HistoryEntry> find(std::int64_t id) = 0;
    // False when there was no such entry. Throws std::runtime_error when it could not be
    // committed.
    virtual bool remove(std::int64_t id) = 0;
    // As PreferenceStore::folderRemade(): what the history holds goes into a new file in the
    // data folder made again. Throws std::runtime_error when it could not.
    virtual void folderRemade() {}
};

// A history that lasts for one run.
class MemoryHistory final : public History {
  public:
    std::int64_t add(const HistoryEntry& entry) override;
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;

  private:
    std::vector<HistoryEntry> entries_; // oldest first
    std::int64_t nextId_ = 1;
};

} // namespace trinca
