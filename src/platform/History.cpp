#include "platform/History.h"

#include <algorithm>

namespace trinca {

std::int64_t MemoryHistory::add(const HistoryEntry& entry) {
    HistoryEntry e = entry;
    e.id = nextId_++;
    entries_.push_back(std::move(e));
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

void setEntryValue(HistoryEntry& e, const std::string& key, const std::string& value) {
    for (auto& [k, v] : e.values)
        if (k == key) {
            v = value;
            return;
        }
    e.values.emplace_back(key, value);
}

void MemoryHistory::setValue(std::int64_t id, const std::string& key, const std::string& value) {
    for (HistoryEntry& e : entries_)
        if (e.id == id)
            setEntryValue(e, key, value);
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
