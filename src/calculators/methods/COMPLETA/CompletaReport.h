#pragma once

#include "base/Aviso.h"
#include "calculators/BalanceCompleta.h"
#include "calculators/methods/COMPLETA/CompletaState.h"

#include <array>
#include <string>

namespace trinca {

// What the screen shows after a check: one line per direction, the answer and the advice
// (the additions first, then the notes on walls, friction and straps).
struct CompletaLineas {
    std::array<std::string, kSentidos> sentidos;
    std::string respuesta;
    std::string cuenta; // how many of the checked directions hold
    Avisos avisos;
};

CompletaLineas lineasCompleta(const BalanceInputs& in, const BalanceResult& r,
                              const CompletaLectura& lectura);

// The report's data block: the load, the vehicle and each group.
std::string informeDatos(const CompletaTecleado& st, const BalanceInputs& in);
// The report's development: each direction's balance, term by term, in daN.
std::string informeBalance(const BalanceInputs& in, const BalanceResult& r,
                           const CompletaLectura& lectura);

} // namespace trinca
