#pragma once

#include "platform/PreferenceStore.h"

#include <map>
#include <utility>
#include <vector>

namespace trinca {

// Entries held in memory only, for values kept elsewhere (a history entry) that code written
// for the preference store reads.
class MapPreferenceStore final : public PreferenceStore {
  public:
    MapPreferenceStore() = default;
    explicit MapPreferenceStore(const std::vector<std::pair<std::string, PreferenceValue>>& values);

    void setInt(const std::string& key, std::int32_t value) override { entries_[key] = value; }
    void setFloat(const std::string& key, float value) override { entries_[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        entries_[key] = value;
    }
    std::optional<PreferenceValue> find(const std::string& key) override;

  private:
    std::map<std::string, PreferenceValue> entries_;
};

} // namespace trinca
