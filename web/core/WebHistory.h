#pragma once

#include "platform/History.h"

#include <functional>
#include <map>
#include <string>

namespace trinca {

// The printed reports in the host's key-value storage (beside the preferences), one entry per
// report under "historial/KEY". Other writers (a second tab, a second twin on the same folder)
// add and remove entries at the same time: no entry is shared between writers, so none is ever
// rewritten from a stale copy. A new entry's key is the moment of the print, a random name for
// this writer and a count, which no other writer can take; the list is read from the storage
// each time. Entries of the earlier layout (keys "historial/N") are read as they are. An entry
// whose head does not read back is left out; one whose values do not is kept, with what could
// not be read.
class WebHistory final : public History {
  public:
    WebHistory();

    std::int64_t add(const HistoryEntry& entry) override;
    void markFiles(std::int64_t id, const std::string& failure) override;
    bool updateRecord(std::int64_t id, const PrintRecord& record,
                      const std::string& summary) override;
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;

    static std::string encode(const HistoryEntry& entry);
    static std::optional<HistoryEntry> decode(const std::string& text);

  private:
    struct Stored {
        std::string key;
        HistoryEntry entry;
    };
    // Every entry that reads back, oldest first, each with the id this run gives its key.
    std::vector<Stored> readAll();
    std::int64_t idFor(const std::string& key);
    // Writes the entry again as `edit` changes it; false for an entry that is gone or damaged,
    // which is left as it is.
    bool change(std::int64_t id, const std::function<void(HistoryEntry&)>& edit);

    // An entry's key keeps its id for the whole run, whoever wrote it.
    std::map<std::string, std::int64_t> ids_;
    std::map<std::int64_t, std::string> keys_;
    std::string writer_;
    std::int64_t count_ = 0;
};

} // namespace trinca
