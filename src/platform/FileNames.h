#pragma once

#include <string_view>

namespace trinca {

// A name that stays inside the folder it is joined to: no separators, no "..", no root or
// drive, no control characters (a NUL would cut the path short).
bool isPlainFileName(std::string_view name);

} // namespace trinca
