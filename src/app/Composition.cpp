#include "app/Composition.h"

#include "app/Catalog.h"
#include "base/ScreenNames.h"
#include "calculators/StateQuery.h"

namespace trinca {

std::unique_ptr<App> composeApplication(Services services) {
    return std::make_unique<App>(applicationCatalog(), std::move(services), screens::kArranque);
}

ScriptHooks applicationScriptHooks() {
    ScriptHooks hooks;
    hooks.state = describeState;
    return hooks;
}

} // namespace trinca
