#pragma once

#include "calculators/MethodCalculation.h"
#include "calculators/methods/ASED/FormulaASED.h"

namespace trinca {

// What the sliding calculator keeps: the common fields and the record of its last calculation.
struct ASEDState : CalculatorState {
    FormulaASEDResult ultimo{}; // the formula's values
    bool imposible = false;     // no number of such lashings holds the load
    float resultado = 0.0f;     // the count, unrounded, as the state query and the JSON name it
};

// Its formula, results, labels and trace (ComputeASED.cpp).
extern const MethodCalculation<ASEDState, FormulaASEDResult> kASEDCalculation;

} // namespace trinca
