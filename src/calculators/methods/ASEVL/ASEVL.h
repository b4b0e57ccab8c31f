#pragma once

#include "calculators/MethodCalculation.h"
#include "calculators/methods/ASEVL/FormulaASEVL.h"

namespace trinca {

// What the forward-tipping calculator keeps: the common fields and the record of its last
// calculation.
struct ASEVLState : CalculatorState {
    FormulaASEVLResult ultimo{}; // the formula's values
    bool imposible = false;      // no number of such lashings holds the load
    float resultado = 0.0f;      // the count, unrounded, as the state query and the JSON name it
};

// Its formula, results, labels and trace (ComputeASEVL.cpp).
extern const MethodCalculation<ASEVLState, FormulaASEVLResult> kASEVLCalculation;

} // namespace trinca
