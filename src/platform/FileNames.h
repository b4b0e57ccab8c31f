#pragma once

#include <string_view>

namespace trinca {

// A name that stays inside the folder it is joined to: no separators, no "..", no root or
// drive, no control characters (a NUL would cut the path short).
bool isPlainFileName(std::string_view name);

// A file of the stores kept in the data folder: the preferences and the history (SQLite files and
// the web twin's JSON file), with everything beside them that bears their name (journals, the
// write-ahead log and its index, lock files, temporary files, copies set aside as damaged).
// Nothing but the stores themselves reads or writes these.
bool isStoreFileName(std::string_view name);

} // namespace trinca
