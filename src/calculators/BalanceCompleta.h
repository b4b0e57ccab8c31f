#pragma once

#include "base/Transporte.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trinca {

// The whole-load check: for each direction, what EN 12195-1 asks (c·m·g) against what the load's
// securing provides, friction, top-over straps, direct lashings and blocking together:
//
//   c·m·g <= friction + Σ top-over straps + Σ direct lashings acting that way + 10·BC   (N)
//
// Every operation is single precision, in the order written here, left to right:
//   required           (c·m)·g; tipping (((c·h)/b)·m)·g, b the width (sideways) or length
//   friction           ((µ·cz)·m)·g, or (((0.75·µ)·cz)·m)·g when a direct lashing acts that way
//   stability          (cz·m)·g, the weight's own hold against tipping
//   top-over strap     ((((2·µ)·sin α)·10)·STF)/fs sliding, (((2·sin α)·10)·STF)/fs tipping,
//                      fs 1.25 forward and lengthwise, 1.1 rearward and sideways; times the count
//   direct lashing     (10·LC)·factor, times the lashings acting that way:
//                        diagonal lengthwise (cos α·cos β) + ((0.75·µ)·sin α)
//                        diagonal sideways   (cos α·sin β) + ((0.75·µ)·sin α)
//                        straight            cos α + ((0.75·µ)·sin α)
//                        spring pair         2·((cos α·cos β) + ((0.75·µ)·sin α))
//                        loop pair           ((cos α·sin β) + sin β) + ((0.75·µ)·sin α)
//   blocking           10·BC, BC = walls + other blocking, daN
//   provided           (((friction + top-over₁) + top-over₂ …) + direct₁ …) + blocking
//   ratio              provided / required; the direction holds when the ratio is at least 1.
// Of diagonal lashings, half (rounded down) act in each direction. Against tipping only the
// weight and the top-over straps count: direct lashings and blocking are left out, on the safe
// side. sin and cos are those of Trig.h; an angle is taken as given (0° holds nothing).

enum class SentidoBalance { Adelante, Atras, Costado, VuelcoCostado, VuelcoLongitudinal, Count };
inline constexpr std::size_t kSentidos = static_cast<std::size_t>(SentidoBalance::Count);

enum class TipoGrupo { PorEncima, Diagonal, Muelle, Bucle, Recto, Count };

// The way a straight or spring lashing pulls the load; diagonal, loop and top-over groups act by
// their geometry.
enum class Direccion { Adelante, Atras, Costado, Count };

struct GrupoAmarres {
    TipoGrupo tipo = TipoGrupo::PorEncima;
    std::int32_t cantidad = 0; // straps or lashings; pairs for spring and loop lashing
    float fuerza = 0.0f;       // daN: STF of a top-over strap, LC of a direct lashing
    float alfa = 0.0f;         // degrees, vertical angle against the floor
    float beta = 0.0f; // degrees, horizontal angle to the long axis (diagonal, spring, loop)
    Direccion direccion = Direccion::Adelante; // straight and spring lashing
};

struct BalanceInputs {
    float masa = 0.0f;       // kg
    float rozamiento = 0.0f; // µ
    float alto = 0.0f;       // m; with the width or length, the tipping checks; 0 leaves them out
    float ancho = 0.0f;
    float largo = 0.0f;
    Transporte transporte = Transporte::Carretera;
    std::vector<GrupoAmarres> grupos;
    // Blocking capacity BC in daN per Direccion: the walls the load stands tight against, and
    // other blocking the user knows (stanchions, chocks, other load).
    std::array<float, 3> bloqueoParedes{};
    std::array<float, 3> bloqueoOtro{};
};

// One group's part of a direction's balance.
struct AporteGrupo {
    std::size_t grupo = 0;   // index into BalanceInputs::grupos
    std::int32_t actuan = 0; // lashings (or pairs) that act this way
    float porUnidad = 0.0f;  // N, one of them
    float total = 0.0f;      // N
};

// The smallest addition of the user's own kind that makes a direction hold.
struct Anadido {
    bool hayGrupo = false;     // a group of the user's that can act this way
    std::size_t grupo = 0;     // which
    bool posible = false;      // false: no number of such lashings holds the load
    std::int64_t cantidad = 0; // straps, lashings or pairs to add
};

struct BalanceSentido {
    SentidoBalance sentido = SentidoBalance::Adelante;
    bool comprobado = false; // tipping only with the dimensions it needs
    float c = 0.0f;
    float cz = 0.0f;
    float fs = 0.0f;
    float requerido = 0.0f; // N
    float base = 0.0f;      // N: friction (sliding) or stability (tipping)
    bool friccionReducida = false;
    std::vector<AporteGrupo> aportes;
    float bloqueo = 0.0f;  // N
    float aportado = 0.0f; // N
    float razon = 0.0f;
    bool cumple = false;
    float falta = 0.0f; // N, what is missing when it does not hold
    Anadido anadido;
};

struct BalanceResult {
    std::array<BalanceSentido, kSentidos> sentidos;
    bool cumpleTodo = false; // every checked direction holds
};

BalanceResult computeBalance(const BalanceInputs& in);

// Whether a group of that kind (and way) can act in a direction at all.
bool actuaEn(const GrupoAmarres& g, SentidoBalance s);

} // namespace trinca
