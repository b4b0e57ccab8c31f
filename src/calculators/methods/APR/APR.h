#pragma once

#include "base/TextTable.h"
#include "calculators/CalculatorState.h"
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

// The formula on the state's inputs, into its record; the angles it used go back.
void evaluateAPR(CalculatorState& st);
// The calculate action: the formula once, then the labels and the trace from its record.
void calcularAmarresAPR(App& app);

// Its report: the keys its print writes and the blocks built from them (ReportAPR.cpp).
MethodReport reportAPR();

} // namespace trinca
