#pragma once

#include "ui/Screen.h"

namespace trinca {

// The form-based AEB hand-off: five text fields whose texts go to the AEB report's input keys.
// No screen of the application offers it; a screen that wants it adds it with this.
void addImpresionCalculosForm(ScreenDef& def);

// Its action "ImpresionAEB": stores each field's text as a number under its AEB report key.
void impresionCalculosAEB(App& app);

} // namespace trinca
