/*
 * Turns preferences into tagged text in the host's storage and back, and holds in memory what the
 * host refused. The three setters share put, which writes only when the text changes and records a
 * refusal in unsaved_ and failure_. find looks in unsaved_ before the storage, so a refused value
 * wins over the older one still stored.
 */
#include "WebPreferenceStore.h"

#include "WebStorage.h"
#include "base/NumberText.h"

#include <charconv>
#include <fast_float/fast_float.h>
#include <string>
#include <utility>

namespace trinca {

// The tag alone decides the kind on reading: the number 5 becomes "int:5", while the text "int:5"
// becomes "string:int:5".
std::string WebPreferenceStore::encode(const PreferenceValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value))
        return "int:" + formatInt(*i);
    if (auto* f = std::get_if<float>(&value))
        return "float:" + formatFloat(*f);
    return "string:" + std::get<std::string>(value);
}

std::optional<PreferenceValue> WebPreferenceStore::decode(std::string_view text) {
    auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (text.substr(0, prefix.size()) != prefix)
            return std::nullopt;
        return text.substr(prefix.size());
    };
    if (auto v = after("int:")) {
        std::int32_t i = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), i);
        // The whole rest must be consumed, so "int:12x", "int:" and a number beyond 32 bits all
        // count as damaged.
        if (ec == std::errc{} && p == v->data() + v->size() && !v->empty())
            return i;
    } else if (auto v = after("float:")) {
        float f = 0;
        auto [p, ec] = fast_float::from_chars(v->data(), v->data() + v->size(), f);
        if (ec == std::errc{} && p == v->data() + v->size() && !v->empty())
            return f;
    } else if (auto v = after("string:")) {
        return std::string(*v);
    }
    return std::nullopt;
}

std::optional<PreferenceValue> WebPreferenceStore::find(const std::string& key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end())
        return it->second;
    const std::optional<std::string> text = hostStorageGet("trinca/" + key);
    if (!text)
        return std::nullopt;
    auto value = decode(*text);
    // A key that was never stored has returned above, so only a damaged entry is logged.
    if (!value && log_)
        log_("Preferencia dañada, se lee como no guardada: " + key);
    return value;
}

// A key in unsaved_ is always written, even when the storage already holds the same text;
// returning early would leave find answering with the refused value.
void WebPreferenceStore::put(const std::string& key, const PreferenceValue& value) {
    const std::string text = encode(value);
    // The same text again would be a storage write, and an event in every other tab, for nothing.
    if (!unsaved_.contains(key) && hostStorageGet("trinca/" + key) == text)
        return;
    const std::optional<std::string> refused = hostStorageSet("trinca/" + key, &text);
    if (log_)
        for (const std::string& note : hostStorageNotes())
            log_(note);
    // Dropping the copy in memory lets find read the storage again.
    if (!refused) {
        unsaved_.erase(key);
        return;
    }
    unsaved_[key] = value;
    failure_ = *refused;
    if (log_)
        log_("No se pudo guardar la preferencia " + key + ": " + *refused);
}

std::optional<std::string> WebPreferenceStore::takeWriteFailure() {
    // Hands over the latest refusal once and clears it; an earlier one not yet taken has been
    // overwritten.
    return std::exchange(failure_, std::nullopt);
}

void WebPreferenceStore::setInt(const std::string& key, std::int32_t value) {
    put(key, value);
}

void WebPreferenceStore::setFloat(const std::string& key, float value) {
    put(key, value);
}

void WebPreferenceStore::setString(const std::string& key, const std::string& value) {
    put(key, value);
}

} // namespace trinca
