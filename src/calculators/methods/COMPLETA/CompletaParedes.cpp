#include "calculators/methods/COMPLETA/CompletaParedes.h"

namespace trinca {

float bcPared(bool, Direccion, float, float) {
    return 0.0f;
}

} // namespace trinca
