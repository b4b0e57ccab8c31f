#pragma once

#include "ui/Screen.h"

namespace trinca {

// "BusquedaFichas": the forty load-securing sheets, narrowed while the user types.
ScreenDef catalogueScreen();

} // namespace trinca
