#pragma once

#include "base/Equipment.h"

#include <string>

namespace trinca {

// What the "Mis amarres" screen and the calculators' offer of the driver's lashings give to read.
enum class EquipoText {
    Titulo,
    Texto,
    SinAmarres,
    Lista,
    FormularioNuevo,
    FormularioCambiar,
    Nombre,
    Tipo,
    Cinta,
    Cadena,
    Cable,
    LC,
    STF,
    Anadir,
    Guardar,
    Borrar,
    NoCambiar,
    Volver,
    Fila,
    Anadido,
    Cambiado,
    Borrado,
    ErrorNombreVacio,
    ErrorNombreLargo,
    ErrorNombreRepetido,
    ErrorNumero,
    ErrorLcPositiva,
    ErrorLcAlta,
    ErrorStfPositiva,
    ErrorRelacion,
    ErrorLista,
    AjustesBoton,
    AjustesDetalle,
    Oferta,
    OfertaTecleado,
    OfertaSTF,
    OfertaLC,
    OfertaAmbas,
    Count
};

std::string equipoText(EquipoText id);
// "Cinta", "Cadena", "Cable".
std::string lashingKindName(LashingKind kind);

} // namespace trinca
