#pragma once

namespace trinca {

class ScreenCatalog;

// "Mis amarres": the driver's own lashings, added, changed and removed on one screen.
void addEquipmentScreen(ScreenCatalog& catalog);

} // namespace trinca
