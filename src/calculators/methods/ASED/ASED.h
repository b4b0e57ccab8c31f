#pragma once

#include "calculators/CalculatorState.h"
#include "calculators/methods/ASED/FormulaASED.h"

namespace trinca {

class App;
struct MethodReport;

// What the sliding calculator keeps: the common fields and the record of its last calculation.
struct ASEDState : CalculatorState {
    FormulaASEDResult ultimo{}; // the formula's values
    bool imposible = false;     // no number of such lashings holds the load
    float resultado = 0.0f;     // the count, unrounded, as the state query and the JSON name it
};

// The formula on the state's inputs, into its record; the angle it used goes back.
void evaluateASED(CalculatorState& st);
// The calculate action: the formula once, then the labels and the trace from its record.
void calcularAmarresASED(App& app);

// Its report: the keys its print writes and the blocks built from them (ReportASED.cpp).
MethodReport reportASED();

} // namespace trinca
