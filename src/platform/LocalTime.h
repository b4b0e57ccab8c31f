#pragma once

#include <cstdint>
#include <string>

namespace trinca {

// The moment in the local time zone, day/month/year and hours:minutes: "24/12/2026 03:05".
std::string formatLocalDateTime(std::int64_t secondsSinceEpoch);

} // namespace trinca
