#pragma once

#include "calculators/CalculatorState.h"

namespace trinca {

class App;

// How every screen that a calculator opens closes: the calculator will restore the user's
// values, and the screen of the current method code is loaded.
void returnToCalculator(App& app, Calc id);

// The calculator of the current method code, if pantalla holds one.
const struct CalculatorSpec* currentCalculator(const App& app);

} // namespace trinca
