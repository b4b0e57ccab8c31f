#pragma once

#include "ui/ScreenCatalog.h"

namespace trinca {

// Every screen of the application.
const ScreenCatalog& applicationCatalog();

} // namespace trinca
