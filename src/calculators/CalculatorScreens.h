#pragma once

namespace trinca {

class ScreenCatalog;

// The seven calculator screens and the three method menus.
void addCalculatorScreens(ScreenCatalog& catalog);
void addMethodMenuScreens(ScreenCatalog& catalog);

} // namespace trinca
