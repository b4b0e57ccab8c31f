#include "platform/LocalTime.h"

#include <ctime>

namespace trinca {

std::string formatLocalDateTime(std::int64_t secondsSinceEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return {};
    char buf[32];
    // strftime follows no locale for these numeric fields.
    if (std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M", &tm) == 0)
        return {};
    return buf;
}

} // namespace trinca
