/*
 * Keeps printed reports in a vector, oldest first, for as long as the object lives. New entries
 * join at the back with rising ids while the oldest leave from the front. Lookups by id scan the
 * vector, and listing copies it in reverse so that the newest comes first.
 */
#include "platform/History.h"

#include <algorithm>

namespace trinca {

std::int64_t MemoryHistory::add(const HistoryEntry& entry) {
    HistoryEntry e = entry;
    // Whatever id the caller set is replaced; the counter never goes back, so a removed entry's id
    // is not reused.
    e.id = nextId_++;
    entries_.push_back(std::move(e));
    // With kLimit at 500, the 501st entry makes one too many and entries_[0] goes.
    if (entries_.size() > kLimit)
        entries_.erase(entries_.begin(),
                       entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - kLimit));
    return entries_.back().id;
}

void MemoryHistory::markFiles(std::int64_t id, const std::string& failure) {
    for (HistoryEntry& e : entries_)
        if (e.id == id)
            e.filesFailure = failure;
}

bool MemoryHistory::updateRecord(std::int64_t id, const PrintRecord& record,
                                 const std::string& summary) {
    for (HistoryEntry& e : entries_) {
        if (e.id == id) {
            e.record = record;
            e.summary = summary;
            return true;
        }
    }
    return false;
}

std::vector<HistoryEntry> MemoryHistory::list() {
    std::vector<HistoryEntry> out(entries_.rbegin(), entries_.rend());
    for (HistoryEntry& e : out)
        e.values.clear();
    return out;
}

std::optional<HistoryEntry> MemoryHistory::find(std::int64_t id) {
    for (const HistoryEntry& e : entries_)
        if (e.id == id)
            return e;
    return std::nullopt;
}

bool MemoryHistory::remove(std::int64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const HistoryEntry& e) { return e.id == id; });
    if (it == entries_.end())
        return false;
    entries_.erase(it);
    return true;
}

} // namespace trinca
