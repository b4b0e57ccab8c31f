#pragma once

#include "base/Aviso.h"
#include "base/Transporte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace trinca {

// The built-in calculator classes, in the order of the method menu's tables. A class is told by
// its row in the calculator table; the id only keeps its place in a Session.
enum class Calc {
    Amarres,
    AmarresADD,
    AmarresADR,
    AmarresAEB,
    AmarresAPR,
    AmarresASEV,
    AmarresASEVL
};
inline constexpr std::size_t kCalcCount = 7; // the built-in ones

// What one calculator class keeps for the whole run. Each class uses the fields its method
// needs; the others stay 0.
struct CalculatorState {
    std::int32_t seleccionSuperficie = 0;
    std::int32_t seleccionTipoCarga = 0;
    std::int32_t seleccionSuelo = 0;
    float rozamiento = 0.0f;
    float masa = 0.0f;
    float angulo = 0.0f;
    float angulob = 0.0f;
    float stf = 0.0f;
    float lc = 0.0f;
    float ancho = 0.0f;
    float alto = 0.0f;
    float largo = 0.0f;
    bool estasDeVuelta = false;
    // The mode of the last computation, taken from the preference when Calcular is pressed.
    Transporte transporte = Transporte::Carretera;
    // The "Bloqueo" section (calculators/Blocking.h reads it): none, a body wall or a known
    // force; the body's code (0 L, 1 XL), its rated payload in kg, the directions it blocks
    // (the walls the load stands tight against), and the known force in daN.
    std::int32_t tipoBloqueo = 0;
    std::int32_t carroceria = 0;
    float cargaUtil = 0.0f;
    bool contraDelante = false;
    bool contraAtras = false;
    bool contraLados = false;
    float fuerzaBloqueo = 0.0f;

    float resultado = 0.0f;
    float resultado_recomendado = 0.0f;
    float asevt1_resultado = 0.0f;
    float asevt2_resultado = 0.0f;
    float asevl_resultado = 0.0f;
    float asev_resultado = 0.0f;
    float asedl_resultado = 0.0f;
    float asedt_resultado = 0.0f;
    float ased_resultado = 0.0f;
    float as_resultado = 0.0f;
    float bloqueo_longitudinal = 0.0f;
    float bloqueo_transversal = 0.0f;
    float sin_bloqueo = 0.0f;

    // The LC as typed at the last end-of-editing that stored one, before the 2-10 x STF bounds;
    // unset until then and after first-entry defaults.
    std::optional<float> lcTecleada;
    // The fields whose text had a point before exactly three digits ("10.000"), by quantity
    // ("Masa"), with the value they have when that point separates thousands; the stored value
    // keeps the decimal reading.
    std::vector<std::pair<std::string, float>> lecturasMiles;
    // What the screen's advice label shows now, one line each.
    Avisos avisos;
};

using StateMember = std::variant<float CalculatorState::*, std::int32_t CalculatorState::*,
                                 bool CalculatorState::*>;

// Class-wide values that live for one run: a restart is a new Session.
struct Session {
    std::optional<std::string> pantalla; // method code of AmarresMenu; unset at start
    // The history entry the next report screen shows instead of the last print, if any.
    std::optional<std::int64_t> informeHistorial;

    Session();
    // A class beyond the built-in ones gets its state on first use.
    CalculatorState& operator[](Calc c);
    const CalculatorState& operator[](Calc c) const;
    // The client code of a technical-sheet class.
    std::string& cliente(Calc c);
    const std::string& cliente(Calc c) const;

  private:
    void reserve(Calc c);
    std::vector<CalculatorState> calc_;
    std::vector<std::string> cliente_;
};

} // namespace trinca
