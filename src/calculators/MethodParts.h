#pragma once

#include "calculators/CalculatorTable.h"

#include <string>
#include <vector>

namespace trinca {

// The pieces the methods' units build their rows from.

// The help button on a field's quantity (Masa: the action "AbrirAyudaMasa") and the screen it
// opens.
OpenSpec help(Quantity q, const std::string& screen);
// The same on a topic that is not one field: "Transporte", "DimensionesASEV".
OpenSpec help(const std::string& topic, const std::string& screen);
// The help on reducing the lashings a load needs.
OpenSpec reducir();
// The pictures 0 to count - 1.
std::vector<int> firstPictures(int count);
// The `state` fields of the two pair methods beyond the common ones and their results.
std::vector<StateFieldSpec> pairFields();

} // namespace trinca
