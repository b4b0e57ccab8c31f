#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/ASEVL/FormulaASEVL.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "ASEVL.ID" in po/es.po (calculators/README.md, step 3).
enum class ASEVLText {
    Titulo,
    Detalle,
    Vuelco,
    VuelcoImposible,
    Otras, // the directions it leaves to other screens; {1} names the screen
    Count
};
TRINCA_UNIT_TEXTS(ASEVLText);

// What the forward-tipping calculator keeps: the common fields and the record of its last
// calculation.
struct ASEVLState : CalculatorState {
    FormulaASEVLResult ultimo{}; // the formula's values
    bool imposible = false;      // no number of such lashings holds the load
    float resultado = 0.0f;      // the count, unrounded, as the state query and the JSON name it
};

// Its formula, results, labels and trace (ComputeASEVL.cpp).
extern const MethodCalculation<ASEVLState, FormulaASEVLResult> kASEVLCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportASEVL.cpp).
MethodReport reportASEVL();

} // namespace trinca
