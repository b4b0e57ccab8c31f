#pragma once

#include "base/Aviso.h"
#include "calculators/CalculatorState.h"

#include <optional>
#include <string>
#include <vector>

namespace trinca {

struct CalculatorSpec;

// What a method's own figure counts, which decides how the answer words it.
enum class Cifra {
    Amarres,     // top-over lashings, never fewer than two
    ParesBucle,  // pairs of loop lashings
    ParesMuelle, // pairs of spring lashings
    Trincas,     // the LC each of four diagonal lashings needs
    LCAmarre     // the LC each straight lashing needs, with no blocking
};

// A method's figure from its last computation: the unrounded count or LC its formula gave, and
// the rated force the driver typed (STF or LC), which the answer names.
struct CifraMetodo {
    Cifra tipo = Cifra::Amarres;
    float valor = 0.0f;
    float fuerza = 0.0f;
};

// How the answer reads at a glance, with a sign that does not need colour.
enum class Veredicto {
    Cumple,   // a count or LC the driver can use: "✔"
    Cuidado,  // use it, but read the advice first, or check an input: "⚠"
    Imposible // no number of such lashings holds the load: "✖"
};

// The one answer a driver reads for a calculation: the same on the screen's headline, the
// report, its history row, its PDF and the one-shot calculation's JSON.
struct Respuesta {
    // The whole count or LC in daN the driver must use: the method's figure raised to what the
    // advice asks. None when no number holds the load or an input must be checked first.
    std::optional<std::int64_t> valor;
    std::string unidad; // "amarres", "pares", "daN"
    std::string texto;  // "4 trincas de LC ≥ 3 297 daN"
    bool imposible = false;
    // The advice codes that raised the figure or took its place.
    std::vector<std::string> codigos;
    Veredicto veredicto = Veredicto::Cumple;

    // The headline: the sign, then the words.
    std::string titular() const;
};

// The answer to the calculator's last computation, from its stored results and the advice
// computed on them (st.avisos).
Respuesta respuesta(const CalculatorSpec& spec, const CalculatorState& st);

} // namespace trinca
