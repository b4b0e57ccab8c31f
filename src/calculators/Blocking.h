#pragma once

#include "calculators/CalculatorState.h"

#include <optional>
#include <string_view>

namespace trinca {

// Blocking: a wall, stanchions, chocks or other load that the load stands tight against take
// force directly, and the lashings need only hold the rest. Every figure of the vehicle body walls
// lives in this file's one table.

// How a calculation credits blocking. None is the default and leaves every formula as it was.
enum class TipoBloqueo { Ninguno, Pared, Conocido, Count };

// The body's wall strength code (EN 12642).
enum class Carroceria { L, XL, Count };

// The wall that blocks the load in one direction: the headboard forward, the rear wall or doors
// rearward, one side wall sideways (the load presses on one side at a time). A known force is
// credited to the directions of the walls ticked for it.
enum class Pared { Cabecera, Trasera, Lateral, Count };

// A wall's rating: a fraction of the rated payload P, with a cap in daN where the code sets one.
struct ReglaPared {
    float fraccion = 0.0f;
    std::optional<float> tope; // daN
};

const ReglaPared& reglaPared(Carroceria codigo, Pared pared);

// Which of the three figures a wall's conservative capacity came from.
enum class CifraPared {
    Masa,     // f · m · g / 10: the wall's fraction of this load's weight
    Tope,     // the code's cap
    CargaUtil // f · P: the wall's rating for the vehicle's payload
};

struct CapacidadPared {
    float bc = 0.0f; // daN, the smallest of the three figures
    CifraPared cifra = CifraPared::Masa;
    float porMasa = 0.0f;      // f · m · g / 10
    float porCargaUtil = 0.0f; // f · P, P = payload · g / 10
    ReglaPared regla;
};

// The conservative capacity of one wall for a load of masaKg on a vehicle of cargaUtilKg rated
// payload. A mass or payload that is not a positive finite number credits nothing.
CapacidadPared capacidadPared(Carroceria codigo, Pared pared, float masaKg, float cargaUtilKg);

// What a calculator's "Bloqueo" section holds.
struct Bloqueo {
    TipoBloqueo tipo = TipoBloqueo::Ninguno;
    Carroceria carroceria = Carroceria::L;
    float cargaUtil = 0.0f; // kg
    bool delante = false;   // blocked forward: tight against the headboard
    bool atras = false;     // blocked rearward: tight against the rear wall or doors
    bool lados = false;     // blocked sideways: tight against the side walls
    float fuerza = 0.0f;    // daN, the known blocking force
};

// The blocking a check in one direction may subtract, in daN, with where it came from.
struct BloqueoSentido {
    float bc = 0.0f; // daN; 0 when nothing blocks that way
    TipoBloqueo tipo = TipoBloqueo::Ninguno;
    std::optional<CapacidadPared> pared; // set when a wall gives it
};

// Blocking counts only in the directions ticked for it: a wall with its conservative capacity, a
// known force as typed. A negative, NaN or infinite force credits nothing.
BloqueoSentido bloqueoEnSentido(const Bloqueo& b, Pared pared, float masaKg);

// The section as a calculator keeps it, and the daN it credits in the direction of one wall.
Bloqueo bloqueoDe(const CalculatorState& st);
float bcEnSentido(const CalculatorState& st, Pared pared);
// Whether two states credit the same blocking: a change makes the shown results stale.
bool mismoBloqueo(const CalculatorState& a, const CalculatorState& b);

// The words of the command line: L, XL; delante, atras, lados.
std::string_view nombreCarroceria(Carroceria c);
std::optional<Carroceria> carroceriaPorNombre(std::string_view nombre);
// Reads "delante,atras" into the three walls; false on an unknown or empty word.
bool leerParedes(std::string_view lista, Bloqueo& b);

} // namespace trinca
