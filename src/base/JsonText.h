#pragma once

#include <string>

namespace trinca {

// A text as a JSON string, UTF-8 passed through and control characters escaped.
std::string jsonString(const std::string& text);

// A float in the number text form; JSON has no infinities or NaN, so they are the strings
// "inf", "-inf" and "nan".
std::string jsonNumber(float value);

} // namespace trinca
