#pragma once

#include <string>

namespace trinca {

// What the advice below a calculator's result gives the driver to read; {1}, {2}… are filled in.
// A method's own advice is in its unit's table.
enum class AvisoText {
    // Inputs out of their plausible range
    DatoPositivo,   // {1} the field, {2} its value, {3} its unit
    DatoRozamiento, // {1} the field, {2} its value
    NombreMasa,
    NombreRozamiento,
    NombreSTF,
    NombreLC,
    NombreAncho,
    NombreAlto,
    NombreLargo,
    // No number of lashings holds the load
    Imposible, // the word a result label shows
    ImposibleCuenta,
    ImposibleCapacidad,
    CausaRozamiento,
    CausaSTF,
    CausaLC,
    CausaLCAmarre,
    CausaAncho,
    CausaLargo,
    CausaVertical,
    CausaCruzado,
    CausaDesconocida,
    // The same causes in a few words, for the answer's headline
    ImposibleBreve, // {1} the cause
    BreveRozamiento,
    BreveSTF,
    BreveLC,
    BreveAncho,
    BreveLargo,
    BreveVertical,
    BreveCruzado,
    BreveDesconocida,
    RevisarDato, // {1} the field
    // Top-over counts
    MinimoDos,
    AnguloBajo,
    AnguloRespaldo,
    MuchosAmarres, // {1} the count, {2} {3} the direct lashing screens
    // End of editing
    LcAjustada,
    TextoNoValido,
    CampoVacio,
    // Reading numbers as they are typed
    PuntoMiles,      // {1} the other reading, {2} the reading used, {3} the unit
    UsarOtraLectura, // {1} the other reading, {2} the unit
    MasaRara,        // {1} the mass
    // Direct lashing beyond any real lashing
    DirectoExcesivoLC,    // {1} the LC
    DirectoExcesivoPares, // {1} the pairs
    Count
};

std::string avisoText(AvisoText id);

} // namespace trinca
