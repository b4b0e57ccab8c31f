#include "platform/MapPreferenceStore.h"

namespace trinca {

MapPreferenceStore::MapPreferenceStore(
    const std::vector<std::pair<std::string, PreferenceValue>>& values) {
    for (const auto& [key, value] : values)
        entries_[key] = value;
}

std::optional<PreferenceValue> MapPreferenceStore::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

std::int32_t MapPreferenceStore::getInt(const std::string& key) {
    auto v = find(key);
    const auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
    return i ? *i : 0;
}

float MapPreferenceStore::getFloat(const std::string& key) {
    auto v = find(key);
    const auto* f = v ? std::get_if<float>(&*v) : nullptr;
    return f ? *f : 0.0f;
}

std::string MapPreferenceStore::getString(const std::string& key) {
    auto v = find(key);
    auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? std::move(*s) : std::string();
}

} // namespace trinca
