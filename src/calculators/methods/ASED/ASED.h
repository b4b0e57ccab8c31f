#pragma once

#include "base/TextTable.h"
#include "calculators/CalculatorState.h"
#include "calculators/methods/ASED/FormulaASED.h"

namespace trinca {

class App;

// The texts of the method (po/es.po, "ASED.ID"): its title and menu line, its result labels (each
// with the one shown where no number of lashings can do), its load types and its own advice.
enum class ASEDText {
    Titulo,  // what the menu and the title bar read
    Detalle, // the menu's line under the title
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

// The formula on the state's inputs, into its record; the angle it used goes back.
void evaluateASED(CalculatorState& st);
// The calculate action: the formula once, then the labels and the trace from its record.
void calcularAmarresASED(App& app);

} // namespace trinca
