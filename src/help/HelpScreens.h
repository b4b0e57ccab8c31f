#pragma once

namespace trinca {

class ScreenCatalog;

// The parameter help screens, the shared "reduce lashings" screen and the instruction screens.
void addHelpScreens(ScreenCatalog& catalog);

} // namespace trinca
