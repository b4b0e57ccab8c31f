#pragma once

#include "base/Aviso.h"
#include "calculators/CalculatorState.h"

#include <optional>

namespace trinca {

struct CalculatorSpec;

// The codes of the blocking's advice, which the answer reads.
inline constexpr const char* kBloqueoSujeta = "bloqueo-sujeta"; // blocking alone holds that way
inline constexpr const char* kBloqueoManda = "bloqueo-manda";   // top-over: another way governs
inline constexpr const char* kBloqueoAtras = "bloqueo-atras";   // diagonal: rearward governs
inline constexpr const char* kBloqueoSinFila = "bloqueo-adr";   // straight: one row takes none
inline constexpr const char* kBloqueoDescontado = "bloqueo";    // what the blocking credits

// Blocking changes which direction governs: blocked forward, the same lashings may not hold the
// load rearward or sideways, which the method's own formula no longer covers. Appended to the
// method's advice after a computation; nothing with no blocking, so every earlier advice stays.
void avisosBloqueo(const CalculatorSpec& spec, const CalculatorState& st, Avisos& out);

// Top-over lashing with blocking: the largest count, rounded up, that the same straps need
// rearward or sideways (each with its own blocking), when it is larger than the method's own.
std::optional<std::int32_t> amarresOtroSentido(const CalculatorSpec& spec,
                                               const CalculatorState& st);

// Diagonal lashing blocked forward: the LC, whole daN rounded up, each of four lashings needs
// rearward (the mode's rearward coefficient, two lashings acting, the rear wall's blocking).
double lcAtrasBloqueo(const CalculatorState& st);

} // namespace trinca
