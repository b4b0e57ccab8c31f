#pragma once

#include "calculators/MethodCalculation.h"
#include "calculators/methods/AEB/FormulaAEB.h"

namespace trinca {

// What the loop lashing's calculator keeps: the common fields and the record of its last
// calculation.
struct AEBState : CalculatorState {
    FormulaAEBResult ultimo{}; // the formula's values
    bool imposible = false;    // no number of such pairs holds the load
    float resultado = 0.0f;    // the pairs, unrounded, as the state query and the JSON name them
};

// Its formula, results, labels and trace (ComputeAEB.cpp).
extern const MethodCalculation<AEBState, FormulaAEBResult> kAEBCalculation;

} // namespace trinca
