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
    Amarres, // {1} the count, {2} the STF
    Par,     // {1} the kind ("en bucle"), {2} the LC
    Pares,   // {1} the count, {2} the kind, {3} the LC
    EnBucle,
    DeMuelle,
    Trincas,        // {1} the LC
    LCAmarre,       // {1} the LC
    NoHaceFalta,    // direct lashing the friction makes unnecessary
    RevisarDatos,   // an input out of range, when its advice names none
    Imposible,      // no cause known
    CaptionCalculo, // above the method's own result labels
    Count
};

std::string respuestaText(RespuestaText id);

} // namespace trinca
