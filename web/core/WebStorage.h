#pragma once

#include <optional>
#include <string>

namespace trinca {

// The host's key-value storage, Module.trincaStorage (the browser's localStorage, or a file
// beside the data folder under node). Keys are given whole, with the caller's prefix.

// The entry's text, or nothing where there is none.
std::optional<std::string> hostStorageGet(const std::string& key);
// Writes the entry, or removes it where value is null; false when the host refused (storage
// full or not allowed).
bool hostStorageSet(const std::string& key, const std::string* value);

} // namespace trinca
