#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trinca {

// The host's key-value storage, Module.trincaStorage (the browser's localStorage, or a file in
// the data folder under node). Keys are given whole, with the caller's prefix. Other writers (a
// second tab, a second twin on the same folder) may change any entry at any moment: every call
// answers from the storage as it is now.

// The entry's text, or nothing where there is none.
std::optional<std::string> hostStorageGet(const std::string& key);
// Writes the entry, or removes it where value is null. Returns nothing when it was kept, or why
// the host refused it (in Spanish, for the user: storage full, not allowed, disk error).
std::optional<std::string> hostStorageSet(const std::string& key, const std::string* value);
// Every key that begins with the prefix, in no particular order.
std::vector<std::string> hostStorageKeys(const std::string& prefix);
// What the host's storage has to tell the developer log since the last call (a damaged file set
// aside, a lock left by a dead writer removed).
std::vector<std::string> hostStorageNotes();

} // namespace trinca
