#pragma once

#include "base/TextTable.h"
#include "calculators/CalculatorState.h"
#include "calculators/methods/AEB/FormulaAEB.h"

namespace trinca {

class App;

// The texts of the method (po/es.po, "AEB.ID"): its title and menu line, its result labels (each
// with the one shown where no number of lashings can do), its load types and its own advice.
enum class AEBText {
    Titulo,  // what the menu and the title bar read
    Detalle, // the menu's line under the title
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

// The formula on the state's inputs, into its record; the angles it used go back.
void evaluateAEB(CalculatorState& st);
// The calculate action: the formula once, then the labels and the trace from its record.
void calcularAmarresAEB(App& app);

} // namespace trinca
