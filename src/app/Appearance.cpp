/*
 * Reads the high-contrast setting; only a stored 1 turns it on.
 */
#include "app/Appearance.h"

#include "ui/App.h"

namespace trinca {

Appearance appearance(App& app) {
    return Appearance{app.prefs().getInt(kHighContrastKey) == 1};
}

} // namespace trinca
