#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/ADR/FormulaADR.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "ADR.ID" in po/es.po (calculators/README.md, step 3).
enum class ADRText {
    Titulo,
    Detalle,
    BloqueoLong,
    BloqueoLongImposible,
    BloqueoTransv,
    BloqueoTransvImposible,
    SinBloqueo,
    SinBloqueoImposible,
    Tipos, // a list
    Otras, // the directions it leaves to other screens
    Count
};
TRINCA_UNIT_TEXTS(ADRText);

// What the straight lashing's calculator keeps: the common fields and the record of its last
// calculation.
struct ADRState : CalculatorState {
    FormulaADRResult ultimo{}; // the formula's values
    bool imposible = false;    // no capacity of such lashings holds the load
    // The three capacities, unrounded, as the state query and the JSON name them.
    float bloqueo_longitudinal = 0.0f;
    float bloqueo_transversal = 0.0f;
    float sin_bloqueo = 0.0f;
};

// Its formula, results, labels and trace (ComputeADR.cpp).
extern const MethodCalculation<ADRState, FormulaADRResult> kADRCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportADR.cpp).
MethodReport reportADR();

} // namespace trinca
