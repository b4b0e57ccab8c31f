#pragma once

#include "calculators/CalculatorState.h"

#include <optional>
#include <string>
#include <string_view>

namespace trinca {

// The quantities a calculator screen takes. Every name the program gives a field, its action,
// its command-line option and its stored value is derived from one of these, here and nowhere
// else, so that a misspelt quantity does not build.
// In the order the fields come on every screen: the surface's µ, the mass, the angles, the
// lashing's rating, the load's dimensions.
enum class Quantity {
    Rozamiento,
    Masa,
    Angulo,
    AnguloB, // the second angle, as most screens spell it
    Angulob, // the same angle on the spring screen, whose field is spelt so
    STF,
    LC,
    Largo,
    Ancho,
    Alto,
};

// "AnguloB": the field's element without "Input", the end-of-editing action without
// "FinEdicionValor".
std::string_view quantityName(Quantity q);
// The quantity a name stands for, if any.
std::optional<Quantity> quantityNamed(std::string_view name);
// "InputAnguloB".
std::string inputElement(Quantity q);
// "FinEdicionValorAnguloB".
std::string endEditHandler(Quantity q);
// "angulob": the command-line option without "--", the JSON name, the trace's name.
std::string optionName(Quantity q);
// The stored value of the quantity in a calculator's state.
float CalculatorState::*quantityField(Quantity q);
// The unit the advice texts write after a value: " kg", " daN", "°", " m", or nothing.
const char* quantityUnit(Quantity q);

} // namespace trinca
