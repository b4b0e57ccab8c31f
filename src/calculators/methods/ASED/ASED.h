#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/ASED/FormulaASED.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "ASED.ID" in po/es.po (calculators/README.md, step 3).
enum class ASEDText {
    Titulo,
    Detalle,
    Resultado,
    ResultadoImposible,
    CostadoManda, // the advice where the mode makes the sideways check govern: {1} the mode, {2}
                  // the
    // sideways count, {3} the lengthwise one
    Count
};
TRINCA_UNIT_TEXTS(ASEDText);

// What the sliding calculator keeps: the common fields and the record of its last calculation.
struct ASEDState : CalculatorState {
    FormulaASEDResult ultimo{}; // the formula's values
    bool imposible = false;     // no number of such lashings holds the load
    float resultado = 0.0f;     // the count, unrounded, as the state query and the JSON name it
};

// Its formula, results, labels and trace (ComputeASED.cpp).
extern const MethodCalculation<ASEDState, FormulaASEDResult> kASEDCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportASED.cpp).
MethodReport reportASED();

} // namespace trinca
