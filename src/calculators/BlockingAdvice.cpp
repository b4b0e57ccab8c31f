/*
 * Adds advice on what blocking does to a computed result. Credit in the method's own direction
 * lowers its figure, so the other directions are worked out again with their own blocking and
 * reported when they need more. avisosBloqueo is the entry: it runs on the advice already
 * gathered, lets direcciones add what changes the figure, and ends with a description of the
 * credit. amarresOtroSentido and lcAtrasBloqueo supply the competing figures and can be called on
 * their own.
 */
#include "calculators/BlockingAdvice.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/BlockingSection.h"
#include "calculators/BlockingTexts.h"
#include "calculators/CalculatorTable.h"
#include "calculators/Trig.h"

#include <algorithm>
#include <cmath>

namespace trinca {

namespace {

using B = BloqueoText;
using S = CalculatorState;

// Only the chosen type is tested, so a section with no wall ticked still passes. Passing also
// guarantees that spec.bloqueo has a front element, which direcciones relies on.
bool conBloqueo(const CalculatorSpec& spec, const S& st) {
    return !spec.bloqueo.empty() && bloqueoDe(st).tipo != TipoBloqueo::Ninguno;
}

std::int32_t redondeada(float value) {
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

// Top-over lashing against sliding in one direction, in the operation order of the method's
// formula: ((c − µ·cz)·m·g − 10·BC) · fs / (2·µ·sin α · 10·STF).
float amarresPorEncima(const S& st, float c, float cz, float fs, float bc) {
    const float seno = sinf32(anguloConRespaldo(st.angulo) * kGradosARadianes);
    const float margen = c - st.rozamiento * cz;
    const float numerador = margen * (st.masa * 9.81f);
    // With c 0.5, cz 1, µ 0.3, 10000 kg, sin α 1, STF 500 and fs 1.1, the load needs 19620 / 3000
    // · 1.1 = 7.19 straps, so 8. Blocking of 1000 daN leaves 9620 N and 3.53 straps, so 4.
    const float resto = numerador - bc * 10.0f;
    const float denominador = ((st.rozamiento + st.rozamiento) * seno) * (st.stf * 10.0f);
    const float n = resto / denominador * fs;
    // Friction and blocking that already hold the load make the result negative, which means no
    // straps. With µ 0 the division gives infinity, which callers must test before rounding.
    return n <= 0.0f ? 0.0f : n;
}

// The method's own figure, before the answer raises it.
float propia(const CalculatorSpec& spec, const S& st) {
    return spec.cifra ? spec.cifra(st).valor : 0.0f;
}

} // namespace

std::optional<std::int32_t> amarresOtroSentido(const CalculatorSpec& spec, const S& st) {
    if (!conBloqueo(spec, st) || !spec.cifra || spec.cifra(st).tipo != Cifra::Amarres ||
        !(bcEnSentido(st, Pared::Cabecera) > 0.0f))
        return std::nullopt;
    const Coeficientes& k = coeficientes(st.transporte);
    // Below two straps the answer asks for two anyway.
    std::int32_t n = std::max(redondeada(spec.cifra(st).valor), 2);
    // Stays empty unless a direction beats n. With an own figure of 1, n starts at 2; rearward 5
    // raises it to 5, and sideways must then exceed 5 to replace it.
    std::optional<std::int32_t> out;
    const float atras =
        amarresPorEncima(st, k.atras, k.czLongitudinal, 1.1f, bcEnSentido(st, Pared::Trasera));
    // An impossible rearward figure is passed over here, and tested first so that it is never
    // rounded.
    if (!esImposible(atras) && redondeada(atras) > n)
        out = n = redondeada(atras);
    // The whole-load screen checks sideways itself; the forward screen does not.
    if (spec.tipping == Tipping::None)
        if (const auto costado = amarresCostado(st); costado && *costado > n)
            out = *costado;
    return out;
}

double lcAtrasBloqueo(const S& st) {
    const Coeficientes& k = coeficientes(st.transporte);
    return lcDiagonalEN(st, k.atras, k.czLongitudinal, bcEnSentido(st, Pared::Trasera), false);
}

namespace {

// What blocking changes in the method's own direction and in the others.
void direcciones(const CalculatorSpec& spec, const S& st, Avisos& out) {
    const Cifra tipo = spec.cifra(st).tipo;
    // The first wall listed in the calculator's section stands for the method's own direction.
    const Pared propiaPared = spec.bloqueo.front();
    const std::string hacia = bloqueoText(propiaPared == Pared::Cabecera  ? B::HaciaDelante
                                          : propiaPared == Pared::Trasera ? B::HaciaAtras
                                                                          : B::HaciaLados);
    if (tipo == Cifra::LCAmarre) {
        out.push_back({kBloqueoSinFila, bloqueoText(B::SinBloqueoADR)});
        // Leaves only this function: avisosBloqueo still adds the description of the credit.
        return;
    }
    const bool bloqueada = bcEnSentido(st, propiaPared) > 0.0f;
    // Both conditions are needed: a figure of 0 without blocking that way is owed to something
    // else, such as friction.
    if (bloqueada && redondeada(propia(spec, st)) == 0)
        out.push_back({kBloqueoSujeta, fill(bloqueoText(tipo == Cifra::Amarres ? B::SujetaAmarres
                                                                               : B::SujetaDirecto),
                                            {hacia})});
    if (tipo == Cifra::Amarres) {
        if (const auto otra = amarresOtroSentido(spec, st)) {
            const Coeficientes& k = coeficientes(st.transporte);
            const float atras = amarresPorEncima(st, k.atras, k.czLongitudinal, 1.1f,
                                                 bcEnSentido(st, Pared::Trasera));
            // amarresOtroSentido returns a count without its direction, so rearward is worked out
            // again and compared. Equality is enough, because sideways replaces rearward only when
            // strictly larger.
            const bool esAtras = !esImposible(atras) && redondeada(atras) == *otra;
            out.push_back(
                {kBloqueoManda,
                 fill(bloqueoText(B::OtroSentido),
                      {bloqueoText(esAtras ? B::HaciaAtras : B::HaciaLados),
                       formatGroupedInt(*otra),
                       formatGroupedInt(std::max(redondeada(spec.cifra(st).valor), 2))})});
        }
    }
    if (tipo == Cifra::Trincas && bcEnSentido(st, Pared::Cabecera) > 0.0f) {
        const double atras = lcAtrasBloqueo(st);
        const double delante = static_cast<double>(redondeada(propia(spec, st)));
        // The finite test also protects the conversion to an integer below, which is undefined for
        // infinity or NaN.
        if (std::isfinite(atras) && atras > delante)
            out.push_back(
                {kBloqueoAtras, fill(bloqueoText(B::AtrasDirecto),
                                     {formatGroupedInt(static_cast<std::int64_t>(atras)),
                                      formatGroupedInt(static_cast<std::int64_t>(delante))})});
    }
}

} // namespace

void avisosBloqueo(const CalculatorSpec& spec, const S& st, Avisos& out) {
    if (!conBloqueo(spec, st) || !spec.cifra)
        return;
    // When the advice already says the load cannot be held or an input needs checking, nothing is
    // added, not even the credit. This needs the method's own advice to be in out before the call.
    for (const Aviso& a : out)
        if (a.codigo == kImposible || a.codigo == kDatos || a.codigo == kPuntoMiles)
            return;
    direcciones(spec, st, out);
    // Last, so that the advice that changes the answer reads first: what was credited, as the
    // section says it, for the report and its history.
    std::string texto = blockingDescription(spec, st);
    // The section's text may span lines, while an advice is kept on one.
    for (char& c : texto)
        if (c == '\n')
            c = ' ';
    if (!texto.empty())
        out.push_back({kBloqueoDescontado, fill(bloqueoText(B::Descontado), {texto})});
}

} // namespace trinca
