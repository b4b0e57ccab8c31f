#pragma once

namespace trinca {

class ScreenCatalog;

// The four report screens.
void addReportScreens(ScreenCatalog& catalog);

} // namespace trinca
