/*
 * Hands out build-time macros as strings, so changing a value means rebuilding.
 */
#include "base/Settings.h"

namespace trinca {

std::string Settings::sitioFabricante() {
    return TRINCA_SITIO_FABRICANTE;
}
std::string Settings::sitioGrupo() {
    return TRINCA_SITIO_GRUPO;
}
std::string Settings::cliente() {
    return TRINCA_CLIENTE;
}

} // namespace trinca
