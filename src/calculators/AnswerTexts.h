#pragma once

#include <string>

namespace trinca {

// The words of a calculator's answer; {1}, {2}… are filled in.
enum class RespuestaText {
    SignoCumple,
    SignoCuidado,
    SignoImposible,
    UnidadAmarres,
    UnidadPares,
    UnidadDaN,
    Amarres,        // {1} the count, {2} the STF
    Trincas,        // {1} the LC
    LCAmarre,       // {1} the LC
    NoHaceFalta,    // direct lashing the friction makes unnecessary
    RevisarDatos,   // an input out of range, when its advice names none
    Imposible,      // no cause known
    CaptionCalculo, // above the method's own result labels
    Count
};

std::string respuestaText(RespuestaText id);

// An answer that carries a count, in the plural form the count takes; {1} the count, {2} the LC.
enum class RespuestaCount { ParesBucle, ParesMuelle, Count };

std::string respuestaCount(RespuestaCount id, unsigned long count);

} // namespace trinca
