#pragma once

#include "base/Aviso.h"
#include "calculators/BalanceCompleta.h"
#include "calculators/MethodReport.h"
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

// The check's report code. It hands over its report's blocks as texts, under these keys: its list
// of groups has no fixed set of values.
inline constexpr const char* kCodeCOMPLETA = "COMPLETA";
inline constexpr const char* kDatosCOMPLETA = "completaDatos";
inline constexpr const char* kBalanceCOMPLETA = "completaBalance";
inline constexpr const char* kResultadoCOMPLETA = "completaResultado";

// Its report: the blocks whole, as its print wrote them.
MethodReport reportCOMPLETA();

// The report's data block: the load, the vehicle and each group.
std::string informeDatos(const CompletaTecleado& st, const BalanceInputs& in);
// The report's development: each direction's balance, term by term, in daN.
std::string informeBalance(const BalanceInputs& in, const BalanceResult& r,
                           const CompletaLectura& lectura);

} // namespace trinca
