#pragma once

#include <string>
#include <vector>

namespace trinca {

// What the "Bloqueo" section of a calculator, its advice and its answer give the user to read;
// {1}, {2}… are filled in.
enum class BloqueoText {
    Seccion,       // the folded group's title
    Tipo,          // the drop-down's caption
    Carroceria,    // the body code's caption
    CargaUtil,     // the payload field's caption
    ContraDelante, // the check boxes
    ContraAtras,
    ContraLados,
    Fuerza,   // the known force's caption
    Ayuda,    // the help button
    Cabecera, // the walls, as the description names them
    Trasera,
    Lateral,
    HaciaDelante, // the directions
    HaciaAtras,
    HaciaLados,
    ParedMasa,      // {1} wall {2} daN {3} %: its share of the load's weight
    ParedTope,      // {1} wall {2} daN {3} code: the code's cap
    ParedCargaUtil, // {1} wall {2} daN {3} %: its share of the payload
    ParedNoApoyada, // no direction ticked
    LonasL,         // after a code L side wall
    SinCargaUtil,   // the walls count for nothing without the payload
    Certificado,    // the body's certificate is the authority
    Conocida,       // {1} daN {2} directions
    ConocidaVacia,  // no known force typed
    Tipping,        // tipping takes no credit
    SujetaAmarres,  // advice, top-over: {1} direction
    SujetaDirecto,  // advice, direct lashing: {1} direction
    OtroSentido,    // advice, top-over: {1} direction {2} count there {3} the method's count
    AtrasDirecto,   // advice, diagonal: {1} LC rearward {2} LC forward
    SinBloqueoADR,  // advice, straight lashing: the no-blocking row takes none
    NoHaceFalta,    // the answer when blocking and friction hold the load
    Descontado,     // advice: {1} what the blocking credits, as the section says it
    Count
};

enum class BloqueoList {
    Tipos,       // in the order of TipoBloqueo
    Carrocerias, // in the order of Carroceria
    Count
};

std::string bloqueoText(BloqueoText id);
std::vector<std::string> bloqueoList(BloqueoList id);

} // namespace trinca
