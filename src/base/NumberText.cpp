#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace trinca {

std::string formatFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{})
        return {};
    return std::string(buffer, end);
}

std::string formatInt(std::int32_t value) {
    return std::to_string(value);
}

std::string formatTwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

std::optional<float> parseNumber(std::string_view text) {
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // Only [sign] digits [separator digits] [exponent]: the exponent because the application
    // itself writes large and small values that way ("1e+05"), and every text it writes must read
    // back. from_chars alone would also take "nan", "inf" and hexadecimal.
    std::string normal;
    normal.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            normal.push_back('-');
        ++i;
    }
    bool separator = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            normal.push_back(c);
            digits = true;
        } else if ((c == '.' || c == ',') && !separator) {
            normal.push_back('.');
            separator = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            normal.push_back(text[i++]);
        bool exponentDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            normal.push_back(text[i]);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    const char* first = normal.data();
    const char* last = normal.data() + normal.size();
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range && ptr == last) {
        // Below the smallest float it reads as zero, up to the largest float it rounds to it;
        // only a value beyond the float range is not a number the calculators can take.
        double wide = 0.0;
        auto [wptr, wec] = std::from_chars(first, last, wide, std::chars_format::general);
        if (wptr != last || !std::isfinite(wide) ||
            std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
            return std::nullopt;
        if (wec == std::errc::result_out_of_range)
            return normal.front() == '-' ? -0.0f : 0.0f;
        return static_cast<float>(wide);
    }
    if (ec != std::errc{} || ptr != last)
        return std::nullopt;
    return value;
}

std::int32_t roundUpCount(float value) {
    if (std::isnan(value))
        return 0;
    float up = std::ceil(value);
    // 2147483648 is exactly representable as a float; anything at or above it saturates.
    if (up >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (up < -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(up);
}

} // namespace trinca
