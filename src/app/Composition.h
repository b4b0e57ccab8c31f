#pragma once

#include "ui/App.h"
#include "ui/ScriptRunner.h"

#include <memory>

namespace trinca {

// The application over the services a runtime provides: the whole screen catalogue, from the
// start-up screen. Every runtime builds it here, so they differ only in their services.
std::unique_ptr<App> composeApplication(Services services);

// The script hooks every front end shares: what the application's own subsystems answer. A
// front end adds its input driver, its window and its sensors.
ScriptHooks applicationScriptHooks();

} // namespace trinca
