/*
 * Reads the transport mode from the preferences and turns a computed amount into the whole number
 * shown to users.
 */
#include "calculators/ComputeHandlers.h"

#include "base/NumberText.h"
#include "ui/App.h"

namespace trinca {

Transporte transporteElegido(App& app) {
    return transportePorNombre(app.prefs().getString(kPrefTransporte))
        .value_or(Transporte::Carretera);
}

std::int32_t shownCount(float value) {
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

} // namespace trinca
