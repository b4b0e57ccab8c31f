#pragma once

#include "ui/Screen.h"

#include <string>

namespace trinca {

struct CalculatorSpec;

// The technical-sheet screen of one calculator. A non-empty client code is the one this screen
// stores: it replaces the class's code when the screen loads.
ScreenDef technicalSheetScreen(const CalculatorSpec& calculator, std::string cliente = {});

} // namespace trinca
