#include "base/NumberText.h"

#include <algorithm>
#include <cctype>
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

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlankAt(std::string_view t, std::size_t i, std::size_t& width) {
    if (t[i] == ' ' || t[i] == '\t') {
        width = 1;
        return true;
    }
    // A no-break space, and the narrow one some keyboards put between digit groups.
    for (std::string_view nbsp : {std::string_view("\u00A0"), std::string_view("\u202F")})
        if (t.substr(i, nbsp.size()) == nbsp) {
            width = nbsp.size();
            return true;
        }
    return false;
}

std::string_view trimmed(std::string_view t) {
    std::size_t w = 0;
    while (!t.empty() && isBlankAt(t, 0, w))
        t.remove_prefix(w);
    while (!t.empty()) {
        std::size_t i = t.size() - 1;
        if (t[i] == ' ' || t[i] == '\t') {
            t.remove_suffix(1);
            continue;
        }
        bool cut = false;
        for (std::string_view nbsp : {std::string_view("\u00A0"), std::string_view("\u202F")})
            if (t.size() >= nbsp.size() && t.substr(t.size() - nbsp.size()) == nbsp) {
                t.remove_suffix(nbsp.size());
                cut = true;
            }
        if (!cut)
            break;
    }
    return t;
}

bool endsWithNoCase(std::string_view t, std::string_view suffix) {
    if (t.size() < suffix.size())
        return false;
    const std::string_view end = t.substr(t.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

// The number without the blanks between its digit groups: "12 000" -> "12000". Blanks
// anywhere else stay, so the text does not read.
std::string withoutGroupBlanks(std::string_view t) {
    std::string out;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t w = 0;
        if (isBlankAt(t, i, w) && !out.empty() && isDigit(out.back())) {
            const std::size_t next = i + w;
            const bool three = next + 3 <= t.size() && isDigit(t[next]) && isDigit(t[next + 1]) &&
                               isDigit(t[next + 2]) &&
                               (next + 3 == t.size() || !isDigit(t[next + 3]));
            if (three) {
                i = next;
                continue;
            }
        }
        out += t[i];
        ++i;
    }
    return out;
}

} // namespace

FieldReading readField(std::string_view text, FieldQuantity quantity) {
    std::string_view t = trimmed(text);
    double factor = 1.0;
    struct Unit {
        FieldQuantity quantity;
        std::string_view symbol;
        double factor;
    };
    static constexpr Unit kUnits[] = {{FieldQuantity::Mass, "kg", 1.0},
                                      {FieldQuantity::Mass, "t", 1000.0},
                                      {FieldQuantity::Force, "daN", 1.0},
                                      {FieldQuantity::Force, "kN", 100.0}};
    for (const Unit& u : kUnits)
        if (u.quantity == quantity && endsWithNoCase(t, u.symbol)) {
            const std::string_view number = trimmed(t.substr(0, t.size() - u.symbol.size()));
            if (!number.empty() &&
                (isDigit(number.back()) || number.back() == '.' || number.back() == ',')) {
                t = number;
                factor = u.factor;
                break;
            }
        }
    const std::string number = withoutGroupBlanks(t);
    FieldReading out;
    const auto scaled = [&](float v) {
        return static_cast<float>(static_cast<double>(v) * factor);
    };
    if (std::optional<float> v = parseNumber(number))
        out.value = scaled(*v);
    // "10.000": the Parts read a decimal point; a Spanish writer often means thousands.
    if (quantity != FieldQuantity::Other && out.value) {
        const std::size_t point = number.find('.');
        const std::size_t digitsBefore =
            point == std::string::npos ? 0 : point - (number[0] == '-' || number[0] == '+');
        if (point != std::string::npos && digitsBefore >= 1 && digitsBefore <= 3 &&
            number.size() == point + 4 &&
            std::all_of(number.begin() + static_cast<std::ptrdiff_t>(point) + 1, number.end(),
                        isDigit))
            if (std::optional<float> w =
                    parseNumber(number.substr(0, point) + number.substr(point + 1)))
                out.thousands = scaled(*w);
    }
    return out;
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
