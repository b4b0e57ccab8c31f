#pragma once

#include <cstdint>
#include <string>

namespace trinca {

// The moment in the local time zone, day/month/year and hours:minutes: "24/12/2026 03:05".
std::string formatLocalDateTime(std::int64_t secondsSinceEpoch);

// Now in UTC as "20261224T030500Z": names set aside by it sort by time and do not depend on the
// time zone.
std::string utcStamp();

} // namespace trinca
