#pragma once

#include "calculators/MethodCalculation.h"
#include "calculators/methods/APR/FormulaAPR.h"

namespace trinca {

// What the spring lashing's calculator keeps: the common fields and the record of its last
// calculation.
struct APRState : CalculatorState {
    FormulaAPRResult ultimo{}; // the formula's values
    bool imposible = false;    // no number of such pairs holds the load
    float resultado = 0.0f;    // the pairs, unrounded, as the state query and the JSON name them
};

// Its formula, results, labels and trace (ComputeAPR.cpp).
extern const MethodCalculation<APRState, FormulaAPRResult> kAPRCalculation;

} // namespace trinca
