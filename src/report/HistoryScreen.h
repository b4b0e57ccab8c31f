#pragma once

#include <string>

namespace trinca {

class ScreenCatalog;

// The screen that lists the printed reports, newest first, and opens one again.
void addHistoryScreen(ScreenCatalog& catalog);

// The report screen on which a report of that code is shown.
std::string reportScreenFor(const std::string& code);

} // namespace trinca
