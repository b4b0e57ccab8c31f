#include "base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fast_float/fast_float.h>
#include <fmt/format.h>
#include <limits>
#include <system_error>

namespace trinca {

namespace {

// The shortest decimal digits of a finite float, without leading or trailing zeros, and where
// the decimal point falls: the value is 0.DIGITS times ten to the power `point`.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// fmt gives the shortest digits on every standard library (some lack to_chars for float); its
// own layout differs from to_chars, so only the digits and the exponent are taken from it.
template <class T> ShortestDigits shortestDigits(T value) {
    const std::string text = fmt::format("{}", value);
    ShortestDigits out;
    int beforePoint = -1;
    int exponent = 0;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        out.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.')
            beforePoint = static_cast<int>(out.digits.size());
        else
            out.digits.push_back(text[i]);
    }
    if (i < text.size()) {
        const char* first = text.data() + i + 1;
        if (*first == '+')
            ++first;
        std::from_chars(first, text.data() + text.size(), exponent);
    }
    if (beforePoint < 0)
        beforePoint = static_cast<int>(out.digits.size());
    std::size_t lead = 0;
    while (lead + 1 < out.digits.size() && out.digits[lead] == '0')
        ++lead;
    out.digits.erase(0, lead);
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    out.point = beforePoint - static_cast<int>(lead) + exponent;
    return out;
}

// Laid out as std::to_chars lays out a value without a format: fixed or scientific notation,
// whichever is shorter, fixed on a tie; the exponent has a sign and at least two digits.
template <class T> std::string shortestText(T value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const ShortestDigits d = shortestDigits(value);
    const std::string sign = d.negative ? "-" : "";
    if (d.digits == "0")
        return sign + "0";
    const int n = static_cast<int>(d.digits.size());

    const int exponent = d.point - 1;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string scientific = d.digits.substr(0, 1);
    if (n > 1)
        scientific += "." + d.digits.substr(1);
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        scientific += '0';
    scientific += std::to_string(magnitude);

    std::string fixed;
    if (d.point <= 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    else if (d.point < n)
        fixed = d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
                d.digits.substr(static_cast<std::size_t>(d.point));
    else if (d.point > static_cast<int>(scientific.size()))
        return sign + scientific;
    else
        // A whole value: filled up with zeros the digits are no shorter than the exact value,
        // which to_chars prefers as the nearest of the equally short texts.
        fixed = fmt::format("{:.0f}", std::fabs(value));

    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

} // namespace

std::string formatFloat(float value) {
    return shortestText(value);
}

std::string formatDouble(double value) {
    return shortestText(value);
}

namespace {

const char* const kNoBreakSpace = "\u00A0";

// The digits of a whole part with a no-break space before each group of three.
std::string grouped(std::string_view digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += kNoBreakSpace;
        out += digits[i];
    }
    return out;
}

} // namespace

std::string formatGrouped(std::int32_t value) {
    const std::string digits = formatInt(value);
    return digits[0] == '-' ? "-" + grouped(std::string_view(digits).substr(1)) : grouped(digits);
}

std::string formatAmount(float value) {
    const std::string text = formatFloat(value);
    if (text.find_first_of("en") != std::string::npos) { // an exponent, inf or nan
        std::string out = text;
        std::replace(out.begin(), out.end(), '.', ',');
        return out;
    }
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string out =
        text.substr(0, sign) + grouped(std::string_view(text).substr(sign, point - sign));
    if (point < text.size())
        out += "," + text.substr(point + 1);
    return out;
}

std::string formatInt(std::int32_t value) {
    return std::to_string(value);
}

std::string formatGroupedInt(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return digits[0] == '-' ? "-" + grouped(std::string_view(digits).substr(1)) : grouped(digits);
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

    // fast_float reads with correct rounding and no locale, as from_chars does; a value below
    // the smallest float reads as a signed zero, one that rounds beyond the largest is infinite.
    float value = 0.0f;
    const char* last = normal.data() + normal.size();
    auto [ptr, ec] = fast_float::from_chars(normal.data(), last, value);
    if (ec != std::errc{} || ptr != last || std::isinf(value))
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
