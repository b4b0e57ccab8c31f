#include "calculators/methods/COMPLETA/CompletaParedes.h"

#include "calculators/Blocking.h"

namespace trinca {

float bcPared(bool xl, Direccion d, float masaKg, float cargaUtilKg) {
    // The balance's ways and the walls come in the same order: front, rear, side.
    return capacidadPared(xl ? Carroceria::XL : Carroceria::L, static_cast<Pared>(d), masaKg,
                          cargaUtilKg)
        .bc;
}

} // namespace trinca
