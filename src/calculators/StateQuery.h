#pragma once

#include "calculators/CalculatorState.h"

#include <optional>
#include <string>
#include <string_view>

namespace trinca {

// The `state CLASS FIELD` view of a Session: the value in its text form, or nothing when the
// class or the field does not exist.
std::optional<std::string> describeState(const Session& session, std::string_view className,
                                         std::string_view field);

} // namespace trinca
