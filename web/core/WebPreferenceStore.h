#pragma once

#include "platform/PreferenceStore.h"

#include <functional>
#include <map>
#include <string_view>

namespace trinca {

// Preferences in the host's key-value storage (the browser's localStorage, or a file in the
// data folder under node), one entry per key as "int:V", "float:V" or "string:V". The host
// writes an entry durably before the call returns; an entry that does not read back as its
// kind is logged and read as unset. Every read asks the host, so that what another tab or twin
// wrote meanwhile counts.
class WebPreferenceStore final : public PreferenceStore {
  public:
    using LogSink = std::function<void(std::string_view)>;

    explicit WebPreferenceStore(LogSink log) : log_(std::move(log)) {}

    std::optional<PreferenceValue> find(const std::string& key) override;

    // An entry the host could not keep (storage full or refused) stays readable for this run, and
    // takeWriteFailure() gives the host's reason.
    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    std::optional<std::string> takeWriteFailure() override;

    // The stored text of an entry and back; exposed for the tests of damaged entries.
    static std::string encode(const PreferenceValue& value);
    static std::optional<PreferenceValue> decode(std::string_view text);

  private:
    void put(const std::string& key, const PreferenceValue& value);

    LogSink log_;
    std::map<std::string, PreferenceValue> unsaved_;
    std::optional<std::string> failure_;
};

} // namespace trinca
