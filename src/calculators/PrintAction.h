#pragma once

namespace trinca {

class App;
struct CalculatorSpec;

// The print action of a calculator screen, as its row describes it: it hands the calculator's
// values to the report through the store and opens the report screen.
void printCalculation(App& app, const CalculatorSpec& spec);

} // namespace trinca
