/*
 * Formats times as text: one from given seconds in the local zone, one from the current clock in
 * UTC.
 */
#include "platform/LocalTime.h"

#include <ctime>

namespace trinca {

std::string formatLocalDateTime(std::int64_t secondsSinceEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    // A moment that localtime_r cannot convert gives an empty string, not an exception.
    if (!localtime_r(&t, &tm))
        return {};
    char buf[32];
    // strftime follows no locale for these numeric fields.
    if (std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M", &tm) == 0)
        return {};
    return buf;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

} // namespace trinca
