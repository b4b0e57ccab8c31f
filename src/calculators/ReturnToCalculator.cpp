/*
 * Leads back to the screen named after the current method code, setting the state's flag before
 * the load, and finds that code's calculator.
 */
#include "calculators/ReturnToCalculator.h"

#include "calculators/CalculatorTable.h"
#include "ui/App.h"

namespace trinca {

void returnToCalculator(App& app, Calc id) {
    stateOf(app.session(), id).estasDeVuelta = true;
    app.loadScreen("Screen" + app.session().pantalla.value_or(""));
}

const CalculatorSpec* currentCalculator(const App& app) {
    const auto& pantalla = app.session().pantalla;
    return pantalla ? calculatorForCode(*pantalla) : nullptr;
}

} // namespace trinca
