#pragma once

namespace trinca {

class ScreenCatalog;

// Start-up, welcome screen, main menu, home screen, legal notice, slideshow and settings.
void addShellScreens(ScreenCatalog& catalog);

} // namespace trinca
