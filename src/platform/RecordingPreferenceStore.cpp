#include "platform/RecordingPreferenceStore.h"

#include <algorithm>
#include <stdexcept>

namespace trinca {

std::optional<PreferenceValue> RecordingPreferenceStore::find(const std::string& key) {
    std::optional<PreferenceValue> v = source_.find(key);
    // A key never written is not recorded: read back, it answers as never written all the same.
    if (v && std::none_of(recorded_.begin(), recorded_.end(),
                          [&](const auto& r) { return r.first == key; }))
        recorded_.emplace_back(key, *v);
    return v;
}

void RecordingPreferenceStore::refuse(const std::string& key) {
    throw std::logic_error("a report reads the store and never writes it: " + key);
}

} // namespace trinca
