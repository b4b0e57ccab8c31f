#pragma once

#include "base/Transporte.h"

#include <cstdint>

namespace trinca {

class App;

// The mode the user chose (the preference); a missing or unknown value is the road.
Transporte transporteElegido(App& app);

// The whole number a user reads in a result label or a stored result text: the rounded-up count,
// but never below 0. A negative count of lashings, pairs or daN only says that friction alone
// holds the load, and "-11 PARES" would read as nonsense at the loading dock; the unrounded
// result fields and the trace keep the computed value.
std::int32_t shownCount(float value);

} // namespace trinca
