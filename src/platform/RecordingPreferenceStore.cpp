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

std::int32_t RecordingPreferenceStore::getInt(const std::string& key) {
    auto v = find(key);
    const auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
    return i ? *i : 0;
}

float RecordingPreferenceStore::getFloat(const std::string& key) {
    auto v = find(key);
    const auto* f = v ? std::get_if<float>(&*v) : nullptr;
    return f ? *f : 0.0f;
}

std::string RecordingPreferenceStore::getString(const std::string& key) {
    auto v = find(key);
    auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? std::move(*s) : std::string();
}

void RecordingPreferenceStore::refuse(const std::string& key) {
    throw std::logic_error("a report reads the store and never writes it: " + key);
}

} // namespace trinca
