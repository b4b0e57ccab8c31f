#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trinca {

// Shortest text that reads back as the same single-precision value: 0.45f -> "0.45".
std::string formatFloat(float value);

// Shortest text that reads back as the same double, laid out as formatFloat.
std::string formatDouble(double value);

// Decimal text of a 32-bit integer, with a leading minus sign when negative.
std::string formatInt(std::int32_t value);

// A number in the application's own texts, the one form they all use: a decimal comma, and the
// thousands of the whole part grouped by a no-break space ("2 500", "1 234,5", "0,45"). A value
// too large or too small for plain digits keeps formatFloat's exponent ("1e+10"). The texts
// given by the calculators' screens and printed forms keep their own forms.
std::string formatAmount(float value);

// A whole number as formatAmount writes it, its thousands apart as a Spanish reader writes them:
// 12000 -> "12 000", with a no-break space, so that a line never breaks inside the number.
std::string formatGroupedInt(std::int64_t value);

// A load-type index as resource paths write it: 3 -> "03".
std::string formatTwoDigits(int value);

// Reads a number typed into a field. Either a point or a comma separates the decimals, blanks
// around the number are ignored, an exponent is read as formatFloat writes it ("1e+05"); an
// empty text, other letters, "nan", "inf" or a second separator give no value. A value below
// the smallest float reads as zero; one beyond the largest gives no value.
std::optional<float> parseNumber(std::string_view text);

// What a field holds, for reading it as a Spanish user writes it.
enum class FieldQuantity {
    Other, // µ, angles, dimensions
    Mass,  // kg; "t" after the number reads as tonnes
    Force  // daN; "kN" after the number reads as kilonewtons
};

// A field's text, read: the value, and for a mass or force written with a point before exactly
// three digits ("10.000"), the value it has when that point separates thousands.
struct FieldReading {
    std::optional<float> value;
    std::optional<float> thousands;
};

// Reads a field's text as parseNumber does, and also: blanks between groups of three digits
// ("12 000"); the unit after the number ("10000 kg", "10 t"; "500 daN", "5 kN"), with or
// without a blank before it. A point before exactly three digits keeps its decimal reading
// and gives the other one in `thousands`.
FieldReading readField(std::string_view text, FieldQuantity quantity);

// The smallest whole number not below the value, saturated to 32 bits: +inf and everything above
// the range give INT32_MAX, -inf and everything below give INT32_MIN, NaN gives 0.
std::int32_t roundUpCount(float value);

} // namespace trinca
