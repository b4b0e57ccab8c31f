#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/AEB/FormulaAEB.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "AEB.ID" in po/es.po (calculators/README.md, step 3).
enum class AEBText {
    Titulo,
    Detalle,
    Pares,
    ParesImposible,
    Tipos,          // the load types (a list)
    Otras,          // the directions it leaves to other screens; {1} names the screen
    BucleRamaSube,  // the loop's lower leg: {1} the angle, {2} the pairs it then needs
    BucleRamaBasta, // {1} the angle
    Count
};
TRINCA_UNIT_TEXTS(AEBText);

// What the loop lashing's calculator keeps: the common fields and the record of its last
// calculation.
struct AEBState : CalculatorState {
    FormulaAEBResult ultimo{}; // the formula's values
    bool imposible = false;    // no number of such pairs holds the load
    float resultado = 0.0f;    // the pairs, unrounded, as the state query and the JSON name them
};

// Its formula, results, labels and trace (ComputeAEB.cpp).
extern const MethodCalculation<AEBState, FormulaAEBResult> kAEBCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportAEB.cpp).
MethodReport reportAEB();

} // namespace trinca
