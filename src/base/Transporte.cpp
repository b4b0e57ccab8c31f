#include "base/Transporte.h"

#include <algorithm>

namespace trinca {

namespace {

// Road: the calculators' own literals. Combined rail: 1.0 g lengthwise (0.6 for tipping), cz 0.7
// with the sideways sliding check. Sea areas A, B and C: lengthwise 0.3, 0.3, 0.4 with cz 0.5,
// 0.3, 0.2; sideways 0.5, 0.7, 0.8 with cz 1.0. The sideways tipping case with LC/2 never asks
// less than the road's 0.6; a straight lashing not blocked either way takes 1.0 in every mode,
// which no mode's single direction exceeds.
constexpr std::array<Coeficientes, static_cast<std::size_t>(Transporte::Count)> kTabla{{
    //  fwd   rear  side  fwdTip sideLc noBlk czLong czSide czSideTip
    {0.8f, 0.5f, 0.5f, 0.8f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f}, // carretera
    {1.0f, 1.0f, 0.5f, 0.6f, 0.6f, 1.0f, 1.0f, 0.7f, 1.0f}, // ferrocarril
    {0.3f, 0.3f, 0.5f, 0.3f, 0.6f, 1.0f, 0.5f, 1.0f, 1.0f}, // mar-a
    {0.3f, 0.3f, 0.7f, 0.3f, 0.7f, 1.0f, 0.3f, 1.0f, 1.0f}, // mar-b
    {0.4f, 0.4f, 0.8f, 0.4f, 0.8f, 1.0f, 0.2f, 1.0f, 1.0f}, // mar-c
}};

constexpr std::array<std::string_view, static_cast<std::size_t>(Transporte::Count)> kNombres{
    "carretera", "ferrocarril", "mar-a", "mar-b", "mar-c"};

} // namespace

float Coeficientes::czMinimo() const {
    return std::min({czLongitudinal, czCostado, czCostadoVuelco});
}

const Coeficientes& coeficientes(Transporte modo) {
    const auto i = static_cast<std::size_t>(modo);
    return kTabla[i < kTabla.size() ? i : 0];
}

std::string_view nombreTransporte(Transporte modo) {
    const auto i = static_cast<std::size_t>(modo);
    return kNombres[i < kNombres.size() ? i : 0];
}

std::optional<Transporte> transportePorNombre(std::string_view nombre) {
    for (std::size_t i = 0; i < kNombres.size(); ++i)
        if (kNombres[i] == nombre)
            return static_cast<Transporte>(i);
    return std::nullopt;
}

std::string nombresTransporte() {
    std::string s;
    for (std::string_view n : kNombres)
        s += (s.empty() ? "" : "|") + std::string(n);
    return s;
}

} // namespace trinca
