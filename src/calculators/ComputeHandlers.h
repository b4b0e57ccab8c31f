#pragma once

#include "calculators/CalculatorState.h"
#include "ui/Screen.h"

#include <optional>

namespace trinca {

// The calculate action of each calculator screen.
std::optional<Handler> computeHandler(Calc id);

void calcularAmarresASED(App& app);

} // namespace trinca
