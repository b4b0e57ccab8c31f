/*
 * Works out how many daN of blocking may be credited in one direction. bloqueoDe turns a
 * calculator's raw state into a Bloqueo, bloqueoEnSentido checks whether that direction is ticked,
 * and then either takes the typed force or asks capacidadPared for the wall's figure from the
 * table. bcEnSentido runs that chain for callers who need only the number. Whatever is unticked,
 * unknown or not a positive number ends as 0, so it never lightens the lashing.
 */
#include "calculators/Blocking.h"

#include <array>
#include <cmath>
#include <string>

namespace trinca {

namespace {

constexpr std::size_t kCodigos = static_cast<std::size_t>(Carroceria::Count);
constexpr std::size_t kParedes_ = static_cast<std::size_t>(Pared::Count);

// EN 12642, as a fraction of the rated payload P: headboard, rear wall or doors, each side wall.
// A code L body's curtains give no sideways restraint; its side figure is for rigid side walls.
const std::array<std::array<ReglaPared, kParedes_>, kCodigos> kTabla{{
    {{{0.4f, 5000.0f}, {0.25f, 3100.0f}, {0.3f, std::nullopt}}},          // L
    {{{0.5f, std::nullopt}, {0.3f, std::nullopt}, {0.4f, std::nullopt}}}, // XL
}};

// In the order of Carroceria, since both name lookups use the enum value as index.
constexpr std::array<std::string_view, kCodigos> kNombresCarroceria{"L", "XL"};

bool positivo(float x) {
    return std::isfinite(x) && x > 0.0f;
}

} // namespace

// A value outside either enum falls back to the first row or column instead of reading past the
// table.
const ReglaPared& reglaPared(Carroceria codigo, Pared pared) {
    const auto c = static_cast<std::size_t>(codigo);
    const auto s = static_cast<std::size_t>(pared);
    return kTabla[c < kCodigos ? c : 0][s < kParedes_ ? s : 0];
}

CapacidadPared capacidadPared(Carroceria codigo, Pared pared, float masaKg, float cargaUtilKg) {
    CapacidadPared out;
    // Set before the early return, so the rule can be shown even when nothing is credited.
    out.regla = reglaPared(codigo, pared);
    if (!positivo(masaKg) || !positivo(cargaUtilKg))
        return out;
    const float peso = masaKg * 9.81f;
    out.porMasa = out.regla.fraccion * peso / 10.0f;
    const float p = cargaUtilKg * 9.81f / 10.0f;
    out.porCargaUtil = out.regla.fraccion * p;

    // Code L headboard, 25000 kg payload: a 10000 kg load gives 3924 daN by mass, below the 5000
    // cap and the 9810 by payload, so Masa wins. At 20000 kg the mass gives 7848 and the cap wins.
    // With a tie the earlier label stays.
    out.bc = out.porMasa;
    out.cifra = CifraPared::Masa;
    if (out.regla.tope && *out.regla.tope < out.bc) {
        out.bc = *out.regla.tope;
        out.cifra = CifraPared::Tope;
    }
    if (out.porCargaUtil < out.bc) {
        out.bc = out.porCargaUtil;
        out.cifra = CifraPared::CargaUtil;
    }
    return out;
}

BloqueoSentido bloqueoEnSentido(const Bloqueo& b, Pared pared, float masaKg) {
    BloqueoSentido out;
    const bool contra = pared == Pared::Cabecera  ? b.delante
                        : pared == Pared::Trasera ? b.atras
                                                  : b.lados;
    if (!contra)
        return out;
    switch (b.tipo) {
    case TipoBloqueo::Conocido:
        if (positivo(b.fuerza)) {
            out.bc = b.fuerza;
            out.tipo = TipoBloqueo::Conocido;
        }
        break;
    case TipoBloqueo::Pared:
        out.pared = capacidadPared(b.carroceria, pared, masaKg, b.cargaUtil);
        // The capacity is kept even when it is 0, but tipo stays Ninguno then, so tipo tells
        // whether a force was really credited.
        out.bc = out.pared->bc;
        if (out.bc > 0.0f)
            out.tipo = TipoBloqueo::Pared;
        break;
    case TipoBloqueo::Ninguno:
    case TipoBloqueo::Count:
        break;
    }
    return out;
}

Bloqueo bloqueoDe(const CalculatorState& st) {
    Bloqueo b;
    // The range test comes before the cast, so a stored number outside the enum means no blocking.
    // Likewise any body code but 1 reads as L, whose fractions are the lower ones.
    if (st.tipoBloqueo > 0 && st.tipoBloqueo < static_cast<std::int32_t>(TipoBloqueo::Count))
        b.tipo = static_cast<TipoBloqueo>(st.tipoBloqueo);
    b.carroceria = st.carroceria == 1 ? Carroceria::XL : Carroceria::L;
    b.cargaUtil = st.cargaUtil;
    b.delante = st.contraDelante;
    b.atras = st.contraAtras;
    b.lados = st.contraLados;
    b.fuerza = st.fuerzaBloqueo;
    return b;
}

float bcEnSentido(const CalculatorState& st, Pared pared) {
    return bloqueoEnSentido(bloqueoDe(st), pared, st.masa).bc;
}

// Compares the inputs, not the daN they credit: a new payload counts as a change even while a
// known force is in use.
bool mismoBloqueo(const CalculatorState& a, const CalculatorState& b) {
    return a.tipoBloqueo == b.tipoBloqueo && a.carroceria == b.carroceria &&
           a.cargaUtil == b.cargaUtil && a.contraDelante == b.contraDelante &&
           a.contraAtras == b.contraAtras && a.contraLados == b.contraLados &&
           a.fuerzaBloqueo == b.fuerzaBloqueo;
}

std::string_view nombreCarroceria(Carroceria c) {
    const auto i = static_cast<std::size_t>(c);
    return kNombresCarroceria[i < kCodigos ? i : 0];
}

// The match is exact, so "xl" finds nothing.
std::optional<Carroceria> carroceriaPorNombre(std::string_view nombre) {
    for (std::size_t i = 0; i < kCodigos; ++i)
        if (kNombresCarroceria[i] == nombre)
            return static_cast<Carroceria>(i);
    return std::nullopt;
}

bool leerParedes(std::string_view lista, Bloqueo& b) {
    bool delante = false, atras = false, lados = false;
    std::size_t i = 0;
    // The bound includes size() so that an empty list or a trailing comma yields one last empty
    // word, which is refused. For "delante,atras" i goes 0, 8, 14 and stops past size 13.
    while (i <= lista.size()) {
        const std::size_t fin = std::min(lista.find(',', i), lista.size());
        const std::string_view w = lista.substr(i, fin - i);
        if (w == "delante")
            delante = true;
        else if (w == "atras")
            atras = true;
        else if (w == "lados")
            lados = true;
        else
            return false;
        i = fin + 1;
    }
    // Written only once the whole list is valid, so a refused list leaves b untouched; walls not
    // named are cleared.
    b.delante = delante;
    b.atras = atras;
    b.lados = lados;
    return true;
}

} // namespace trinca
