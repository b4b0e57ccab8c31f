#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace trinca {

// A stored entry: the kind it was written with and its value.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// Persistent key-value store. A key never written reads as 0, 0.0 or "". Reading a key as
// another kind than the one it holds answers as if the key were never written (0, 0.0 or "");
// writing a key with another kind replaces the entry and its kind. Every write is committed
// and durable before the call returns (inside a batch: when the batch is committed); a write that
// cannot be committed does not throw: the value stays readable for this run and takeWriteFailure()
// says why it was not kept.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // Read through find(), so that every store answers a missing key or another kind alike.
    virtual std::int32_t getInt(const std::string& key) {
        const auto v = find(key);
        const auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
        return i ? *i : 0;
    }
    virtual float getFloat(const std::string& key) {
        const auto v = find(key);
        const auto* f = v ? std::get_if<float>(&*v) : nullptr;
        return f ? *f : 0.0f;
    }
    virtual std::string getString(const std::string& key) {
        auto v = find(key);
        auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
        return s ? std::move(*s) : std::string();
    }

    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    // The entry under the key with its kind, or nothing when the key was never written.
    virtual std::optional<PreferenceValue> find(const std::string& key) = 0;

    // Why the last writes since the previous call could not be kept (in Spanish, for the user),
    // or nothing when every one of them was. A store kept only in memory on purpose never fails.
    virtual std::optional<std::string> takeWriteFailure() { return std::nullopt; }

    // The writes of one user action, from beginBatch() to the matching commitBatch(), are one
    // transaction, committed and durable when commitBatch() returns; pairs may nest and the
    // outermost commits. Should the transaction fail, its writes are made one by one, as
    // outside a batch. A store that does not batch commits each write as it comes.
    virtual void beginBatch() {}
    virtual void commitBatch() {}
    // Commits the batch's writes so far and goes on batching: another connection to the same
    // file may then write without waiting for the end of the action.
    virtual void commitSoFar() {}
    // The data folder that holds the store was removed while the application ran, and has been
    // made again: what the store holds goes into a new file there, and later writes with it. A
    // store that keeps no file in the folder has nothing to do. Throws std::runtime_error when
    // it could not (the store then goes on as before, its writes reported as not kept).
    virtual void folderRemade() {}
};

} // namespace trinca
