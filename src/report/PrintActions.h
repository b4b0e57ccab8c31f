#pragma once

#include "calculators/CalculatorState.h"
#include "ui/Screen.h"

#include <optional>

namespace trinca {

// The print action of a calculator screen, which hands its values to the report.
std::optional<Handler> printHandler(Calc id);

} // namespace trinca
