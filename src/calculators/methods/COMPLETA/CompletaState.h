#pragma once

#include "calculators/BalanceCompleta.h"
#include "calculators/CalculatorState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trinca {

// One group of the list as the user left it: the kind and each field's text as typed.
struct GrupoTecleado {
    int tipo = 0;      // an entry of CompletaList::TiposGrupo
    int direccion = 0; // an entry of CompletaList::Direcciones
    std::string numero, stf, lc, alfa, beta, bc;
};

// The kind "other blocking" that follows the lashing kinds in the list.
inline constexpr int kTipoBloqueo = static_cast<int>(TipoGrupo::Count);
inline constexpr std::size_t kMaxGrupos = 6;

// What the whole-load check's screen holds, as the user typed and chose it.
struct CompletaTecleado {
    bool iniciado = false;
    std::string masa, rozamiento, alto, ancho, largo, cargaUtil;
    int superficie = 0;
    int tipoCarga = 0;
    bool alfombrilla = false;
    int carroceria = 0; // none, L, XL
    bool cabecera = false, trasera = false, laterales = false;
    std::vector<GrupoTecleado> grupos;
};

// The check read from what the user typed: the balance's inputs, or the fields that do not read.
struct CompletaLectura {
    BalanceInputs in;
    std::vector<std::pair<std::string, std::string>> errores; // element, message
    // Whether a wall gives the blocking of each direction.
    std::array<bool, 3> pared{};
    int cintas = 0; // top-over straps in all, for the two-strap rule
    // For each of the balance's groups, its place in the user's list (blocking groups count).
    std::vector<std::size_t> lista;
};

// What the whole-load check keeps while the user moves between screens: the shared fields (the
// figures of its last check), what its screen holds, and whether the load held.
struct CompletaState : CalculatorState {
    CompletaTecleado tecleado;
    float resultado = 0.0f; // 1 when every direction held at the last check, else 0
};

CompletaLectura leerCompleta(const CompletaTecleado& st);

// The element of group i (from 0) that holds `campo`: "InputGrupo1Numero".
std::string elementoGrupo(std::size_t i, const char* campo);

} // namespace trinca
