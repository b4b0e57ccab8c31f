#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/APR/FormulaAPR.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "APR.ID" in po/es.po (calculators/README.md, step 3).
enum class APRText {
    Titulo,
    Detalle,
    Pares,
    ParesImposible,
    Tipos, // a list
    Otras, // the directions it leaves to other screens; {1} names the screen
    Count
};
TRINCA_UNIT_TEXTS(APRText);

// What the spring lashing's calculator keeps: the common fields and the record of its last
// calculation.
struct APRState : CalculatorState {
    FormulaAPRResult ultimo{}; // the formula's values
    bool imposible = false;    // no number of such pairs holds the load
    float resultado = 0.0f;    // the pairs, unrounded, as the state query and the JSON name them
};

// Its formula, results, labels and trace (ComputeAPR.cpp).
extern const MethodCalculation<APRState, FormulaAPRResult> kAPRCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportAPR.cpp).
MethodReport reportAPR();

} // namespace trinca
