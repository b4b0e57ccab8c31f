#include "platform/History.h"

#include "platform/HistoryChain.h"

#include <algorithm>

namespace trinca {

std::int64_t MemoryHistory::add(const HistoryEntry& entry, const PdfSealer& seal) {
    HistoryEntry e = entry;
    const HistoryEntry* last = nullptr;
    for (const HistoryEntry& kept : entries_)
        if (kept.number > 0)
            last = &kept;
    linkAfter(e, last, start_, seal);
    e.id = nextId_++;
    entries_.push_back(std::move(e));
    if (const std::size_t first = firstKept(entries_); first > 0) {
        start_ = startOf(entries_, first, start_);
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(first));
    }
    return entries_.back().id;
}

void MemoryHistory::markFiles(std::int64_t id, const std::string& failure) {
    for (HistoryEntry& e : entries_)
        if (e.id == id)
            e.filesFailure = failure;
}

bool MemoryHistory::updateRecord(std::int64_t id, const PrintRecord& record,
                                 const std::string& summary, const PdfSealer& seal) {
    for (HistoryEntry& e : entries_) {
        if (e.id != id || e.removed)
            continue;
        if (hasLaterLink(entries_, e))
            throw HistoryWriteError("history: entry " + std::to_string(id) +
                                        " has a later link; its record stays",
                                    kLinkedAlready);
        e.record = record;
        e.summary = summary;
        reseal(e, seal);
        return true;
    }
    return false;
}

std::vector<HistoryEntry> MemoryHistory::list() {
    std::vector<HistoryEntry> out;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->removed)
            continue;
        out.push_back(*it);
        out.back().values.clear();
    }
    return out;
}

std::optional<HistoryEntry> MemoryHistory::find(std::int64_t id) {
    for (const HistoryEntry& e : entries_)
        if (e.id == id && !e.removed)
            return e;
    return std::nullopt;
}

bool MemoryHistory::remove(std::int64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const HistoryEntry& e) { return e.id == id && !e.removed; });
    if (it == entries_.end())
        return false;
    if (it->number == 0) {
        entries_.erase(it);
        return true;
    }
    *it = linkOnly(*it);
    return true;
}

std::vector<HistoryEntry> MemoryHistory::chain() {
    std::vector<HistoryEntry> out;
    for (const HistoryEntry& e : entries_)
        if (e.number > 0)
            out.push_back(e);
    return out;
}

} // namespace trinca
