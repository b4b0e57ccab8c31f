#pragma once

#include "base/Aviso.h"
#include "base/Session.h"
#include "base/Transporte.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace trinca {

// The built-in calculator classes, in the order of the method menu, each named by its unit
// (methods/Methods.def is the one list). A class is told by its row in the calculator table; the
// id only keeps its place in a Session.
enum class Calc {
#define TRINCA_METHOD(UNIT) UNIT,
#include "calculators/methods/Methods.def"
#undef TRINCA_METHOD
};

// The built-in ones, in that order.
inline constexpr Calc kBuiltInMethods[] = {
#define TRINCA_METHOD(UNIT) Calc::UNIT,
#include "calculators/methods/Methods.def"
#undef TRINCA_METHOD
};
inline constexpr std::size_t kCalcCount = std::size(kBuiltInMethods);

// What every calculator screen keeps for the whole run: the choices of its lists, the values of
// its fields (the quantities of the shared presets; a screen uses those it shows) and its advice.
// Each method's unit derives its own state from it, with its results.
struct CalculatorState : MethodState {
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

// A field of a method's own state, where the tables name the fields of every method's state: it
// is only ever applied to that method's state.
template <class State, class T> constexpr T CalculatorState::*ownField(T State::*member) {
    static_assert(std::is_base_of_v<CalculatorState, State>);
    return static_cast<T CalculatorState::*>(member);
}

// A calculator's state in the session, made on first use as its unit says.
CalculatorState& stateOf(Session& session, Calc id);
// The same; a class not used yet reads as its first entry would find it.
const CalculatorState& stateOf(const Session& session, Calc id);
// A method's state as its own type: only for the unit whose state it is.
template <class State> State& stateAs(Session& session, Calc id) {
    return static_cast<State&>(stateOf(session, id));
}
template <class State> const State& stateAs(const CalculatorState& st) {
    return static_cast<const State&>(st);
}
template <class State> State& stateAs(CalculatorState& st) {
    return static_cast<State&>(st);
}
// The client code of a calculator's technical sheets.
std::string& clienteOf(Session& session, Calc id);
const std::string& clienteOf(const Session& session, Calc id);

// A new state of the given type, as a unit names its maker.
template <class State> std::unique_ptr<MethodState> newState() {
    return std::make_unique<State>();
}

} // namespace trinca
