#pragma once

#include "platform/History.h"

#include <map>

namespace trinca {

// The printed reports in the host's key-value storage (beside the preferences): one entry per
// report under "historial/ID" and the list of ids under "historial". Read once at start; every
// change is written before the call returns. An entry whose head does not read back is left
// out; one whose values do not is kept, with what could not be read.
class WebHistory final : public History {
  public:
    WebHistory();

    std::int64_t add(const HistoryEntry& entry) override;
    void markFiles(std::int64_t id, const std::string& failure) override;
    std::vector<HistoryEntry> list() override;
    std::optional<HistoryEntry> find(std::int64_t id) override;
    bool remove(std::int64_t id) override;

    static std::string encode(const HistoryEntry& entry);
    static std::optional<HistoryEntry> decode(const std::string& text);

  private:
    void writeIndex();

    std::map<std::int64_t, HistoryEntry> entries_; // oldest first
    std::int64_t nextId_ = 1;
};

} // namespace trinca
