#pragma once

#include "calculators/BalanceCompleta.h"

namespace trinca {

// The blocking capacity (daN) a wall of a code L or XL body credits a load of masaKg standing
// tight against it, on a vehicle of cargaUtilKg rated payload: the conservative figure of the
// wall table.
float bcPared(bool xl, Direccion d, float masaKg, float cargaUtilKg);

} // namespace trinca
