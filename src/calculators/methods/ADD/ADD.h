#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/ADD/FormulaADD.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "ADD.ID" in po/es.po (calculators/README.md, step 3).
enum class ADDText {
    Titulo,
    Detalle,
    Capacidad,
    CapacidadImposible,
    Tipos,     // the load types (a list)
    CostadoEN, // the advice on the sideways capacity the standard asks for
    Count
};
TRINCA_UNIT_TEXTS(ADDText);

// What the diagonal lashing's calculator keeps: the common fields and the record of its last
// calculation.
struct ADDState : CalculatorState {
    FormulaADDResult ultimo{}; // the formula's values
    bool imposible = false;    // no capacity of such lashings holds the load
    // The capacity, unrounded, and the recommended one, as the state query and the JSON name them.
    float resultado = 0.0f;
    float resultado_recomendado = 0.0f;
};

// Its formula, results, labels and trace (ComputeADD.cpp).
extern const MethodCalculation<ADDState, FormulaADDResult> kADDCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportADD.cpp).
MethodReport reportADD();

} // namespace trinca
