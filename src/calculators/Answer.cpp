#include "calculators/Answer.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AnswerTexts.h"
#include "calculators/BlockingAdvice.h"
#include "calculators/BlockingTexts.h"
#include "calculators/CalculatorTable.h"

#include <algorithm>
#include <cmath>

namespace trinca {

namespace {

using T = RespuestaText;

// The capacity the Parts recommend as the least for each diagonal lashing: what a lashing point
// of a heavy truck holds.
constexpr std::int64_t kLcMinimaDiagonal = 2000;
// Not an advice of its own: the report's notes explain the recommended minimum.
constexpr const char* kLcMinima = "lc-minima";

const Aviso* find(const Avisos& avisos, const char* code) {
    for (const Aviso& a : avisos)
        if (a.codigo == code)
            return &a;
    return nullptr;
}

// Advice that leaves the figure standing but asks the driver to read it before using it.
bool pideCuidado(const Avisos& avisos) {
    return std::any_of(avisos.begin(), avisos.end(), [](const Aviso& a) {
        return a.codigo == kMuchos || a.codigo == kAnguloBajo || a.codigo == kDirectoExcesivo ||
               a.codigo == kMasaRara;
    });
}

// The whole number a result label shows, never below 0.
std::int64_t shown(float value) {
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

// A rated force as the driver typed it, in the answer's words.
std::string fuerza(float value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15f)
        return formatGroupedInt(static_cast<std::int64_t>(value));
    return numeroTexto(value);
}

// An answer that states no number: the advice that governs it says why.
Respuesta sinNumero(const Aviso& a, const std::string& fallback, Veredicto v) {
    Respuesta r;
    r.texto = a.resumen.empty() ? fallback : a.resumen;
    r.codigos = {a.codigo};
    r.veredicto = v;
    r.imposible = v == Veredicto::Imposible;
    return r;
}

// Where blocking and friction hold the load, the answer says the blocking does it too.
std::string noHaceFalta(const Avisos& avisos) {
    return find(avisos, kBloqueoSujeta) ? bloqueoText(BloqueoText::NoHaceFalta)
                                        : respuestaText(T::NoHaceFalta);
}

} // namespace

std::string Respuesta::titular() const {
    if (texto.empty())
        return {};
    const T sign = veredicto == Veredicto::Imposible ? T::SignoImposible
                   : veredicto == Veredicto::Cuidado ? T::SignoCuidado
                                                     : T::SignoCumple;
    return respuestaText(sign) + " " + texto;
}

Respuesta respuesta(const CalculatorSpec& spec, const CalculatorState& st) {
    const Avisos& avisos = st.avisos;
    if (const Aviso* a = find(avisos, kImposible))
        return sinNumero(*a, respuestaText(T::Imposible), Veredicto::Imposible);
    if (const Aviso* a = find(avisos, kPuntoMiles))
        return sinNumero(*a, respuestaText(T::RevisarDatos), Veredicto::Cuidado);
    if (const Aviso* a = find(avisos, kDatos))
        return sinNumero(*a, respuestaText(T::RevisarDatos), Veredicto::Cuidado);
    if (!spec.cifra)
        return {};

    const CifraMetodo c = spec.cifra(st);
    Respuesta r;
    r.veredicto = pideCuidado(avisos) ? Veredicto::Cuidado : Veredicto::Cumple;
    std::int64_t n = shown(c.valor);
    switch (c.tipo) {
    case Cifra::Amarres:
        // At least two, whatever friction alone would hold.
        // At sea the sideways count may be the larger; the advice says so and the answer takes it.
        if (find(avisos, kCostadoManda))
            if (const std::optional<std::int32_t> costado = amarresCostado(st);
                costado && *costado > n) {
                n = *costado;
                r.codigos.push_back(kCostadoManda);
            }
        // Blocked one way, the same straps may need more another way.
        if (find(avisos, kBloqueoManda))
            if (const std::optional<std::int32_t> otra = amarresOtroSentido(spec, st);
                otra && *otra > n) {
                n = *otra;
                r.codigos.push_back(kBloqueoManda);
            }
        if (n < 2) {
            n = 2;
            r.codigos.push_back(kMinimoDos);
        }
        r.unidad = respuestaText(T::UnidadAmarres);
        r.texto = fill(respuestaText(T::Amarres), {formatGroupedInt(n), fuerza(c.fuerza)});
        break;
    case Cifra::ParesBucle:
    case Cifra::ParesMuelle: {
        r.unidad = respuestaText(T::UnidadPares);
        if (n == 0)
            r.texto = noHaceFalta(avisos);
        else
            r.texto = fill(respuestaCount(c.tipo == Cifra::ParesBucle ? RespuestaCount::ParesBucle
                                                                      : RespuestaCount::ParesMuelle,
                                          static_cast<unsigned long>(n)),
                           {formatGroupedInt(n), fuerza(c.fuerza)});
        break;
    }
    case Cifra::Trincas: {
        r.unidad = respuestaText(T::UnidadDaN);
        if (find(avisos, kCostado)) {
            const double costado = lcCostadoEN(st);
            if (!std::isfinite(costado)) {
                r = Respuesta{};
                r.texto = respuestaText(T::Imposible);
                r.imposible = true;
                r.codigos = {kCostado};
                r.veredicto = Veredicto::Imposible;
                return r;
            }
            if (costado > static_cast<double>(n)) {
                n = costado < 9.2e18 ? static_cast<std::int64_t>(costado) : INT64_MAX;
                r.codigos.push_back(kCostado);
            }
        }
        if (find(avisos, kBloqueoAtras))
            if (const double atras = lcAtrasBloqueo(st);
                std::isfinite(atras) && atras > static_cast<double>(n)) {
                n = atras < 9.2e18 ? static_cast<std::int64_t>(atras) : INT64_MAX;
                r.codigos.push_back(kBloqueoAtras);
            }
        if (n == 0) {
            r.texto = noHaceFalta(avisos);
            break;
        }
        if (n < kLcMinimaDiagonal) {
            n = kLcMinimaDiagonal;
            r.codigos.push_back(kLcMinima);
        }
        r.texto = fill(respuestaText(T::Trincas), {formatGroupedInt(n)});
        break;
    }
    case Cifra::LCAmarre:
        r.unidad = respuestaText(T::UnidadDaN);
        r.texto =
            n == 0 ? noHaceFalta(avisos) : fill(respuestaText(T::LCAmarre), {formatGroupedInt(n)});
        break;
    }
    r.valor = n;
    return r;
}

} // namespace trinca
