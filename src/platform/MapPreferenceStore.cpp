/*
 * Fills the in-memory map from a list and answers lookups by key.
 */
#include "platform/MapPreferenceStore.h"

namespace trinca {

MapPreferenceStore::MapPreferenceStore(
    const std::vector<std::pair<std::string, PreferenceValue>>& values) {
    // When a key appears twice, the later pair replaces the earlier one.
    for (const auto& [key, value] : values)
        entries_[key] = value;
}

std::optional<PreferenceValue> MapPreferenceStore::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

} // namespace trinca
