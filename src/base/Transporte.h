#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trinca {

// The leg of the journey the load is secured for. The road is the default and the figures every
// calculator gave before the other modes existed.
enum class Transporte { Carretera, Ferrocarril, MarA, MarB, MarC, Count };

// The acceleration coefficients of one mode, in g. Each formula takes the direction it is written
// for: a lengthwise check the forward coefficient (never below the rearward one in any mode) with
// the lengthwise cz, a sideways check the sideways coefficient with the sideways cz.
struct Coeficientes {
    float adelante = 0.0f;        // forward, sliding
    float atras = 0.0f;           // rearward, sliding
    float costado = 0.0f;         // sideways, sliding and tipping with STF
    float adelanteVuelco = 0.0f;  // forward, tipping
    float costadoVuelcoLc = 0.0f; // sideways tipping with LC/2 (the road's 0.6)
    float sinBloqueo = 0.0f;      // a straight lashing not blocked either way (the road's 1.0)
    float czLongitudinal = 0.0f;  // vertical, with the lengthwise checks
    float czCostado = 0.0f;       // vertical, with the sideways sliding checks
    float czCostadoVuelco = 0.0f; // vertical, with the sideways tipping checks
    // The smallest cz of the mode, for a check that must hold in every direction at once.
    float czMinimo() const;
};

// The one table: a correction of a coefficient is a change of one line in Transporte.cpp.
const Coeficientes& coeficientes(Transporte modo);

// The word of a mode on the command line and in the preferences: carretera, ferrocarril, mar-a,
// mar-b, mar-c.
std::string_view nombreTransporte(Transporte modo);
std::optional<Transporte> transportePorNombre(std::string_view nombre);
// The names, blank-separated, for a usage message.
std::string nombresTransporte();

// The preference that keeps the chosen mode; a missing or unknown value is the road.
inline constexpr const char* kPrefTransporte = "transporte";

} // namespace trinca
