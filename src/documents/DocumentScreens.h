#pragma once

namespace trinca {

class ScreenCatalog;

// Technical sheets per method, the sheet catalogue and the PDF document screens.
void addDocumentScreens(ScreenCatalog& catalog);

} // namespace trinca
