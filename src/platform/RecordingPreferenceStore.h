#pragma once

#include "platform/PreferenceStore.h"

#include <utility>
#include <vector>

namespace trinca {

// Reads through to another store and keeps every entry read, once, in the order first read:
// what a report read is then exactly what is needed to show it again. Writes are refused.
class RecordingPreferenceStore final : public PreferenceStore {
  public:
    explicit RecordingPreferenceStore(PreferenceStore& source) : source_(source) {}

    void setInt(const std::string& key, std::int32_t) override { refuse(key); }
    void setFloat(const std::string& key, float) override { refuse(key); }
    void setString(const std::string& key, const std::string&) override { refuse(key); }
    std::optional<PreferenceValue> find(const std::string& key) override;

    const std::vector<std::pair<std::string, PreferenceValue>>& recorded() const {
        return recorded_;
    }

  private:
    [[noreturn]] static void refuse(const std::string& key);

    PreferenceStore& source_;
    std::vector<std::pair<std::string, PreferenceValue>> recorded_;
};

} // namespace trinca
