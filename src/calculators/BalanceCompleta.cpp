/*
 * Weighs the force each direction asks against what friction or the load's own weight, the
 * lashings and the blocking provide, and proposes an addition where that falls short.
 * computeBalance takes the directions in turn: it picks the coefficients, works out the base, adds
 * each group as porUnidad times actuan, then the blocking, and compares the sum with the
 * requirement. actuaEn decides which groups count both there and in anadir, so a proposed group is
 * one the balance would credit. Nothing is kept between calls.
 */
#include "calculators/BalanceCompleta.h"

#include "base/NumberText.h"
#include "calculators/Trig.h"

#include <algorithm>
#include <cmath>

namespace trinca {

namespace {

bool esVuelco(SentidoBalance s) {
    return s == SentidoBalance::VuelcoCostado || s == SentidoBalance::VuelcoLongitudinal;
}

bool esDirecto(TipoGrupo t) {
    return t != TipoGrupo::PorEncima;
}

// What one strap, lashing or pair of the group holds in direction s, N.
float porUnidad(const GrupoAmarres& g, SentidoBalance s, float rozamiento, float fs) {
    const float alfa = g.alfa * kGradosARadianes;
    const float beta = g.beta * kGradosARadianes;
    const float senoAlfa = sinf32(alfa);
    const float tension = g.fuerza * 10.0f;
    if (g.tipo == TipoGrupo::PorEncima) {
        // Against sliding a strap works through friction, so µ scales it; against tipping its
        // downward pull counts in full. With µ 0.3, sin α 1, STF 500 and fs 1.25, sliding gives
        // 0.6 · 10 · 500 / 1.25 = 2400 N.
        const float doble = esVuelco(s) ? 2.0f : 2.0f * rozamiento;
        const float vertical = doble * senoAlfa;
        const float newtons = vertical * 10.0f;
        const float fuerza = newtons * g.fuerza;
        return fuerza / fs;
    }
    const float cosenoAlfa = cosf32(alfa);
    // The same 0.75 reduces the load's own friction in computeBalance, and anadir takes off the
    // matching quarter; the three must change together.
    const float reducido = 0.75f * rozamiento;
    const float friccion = reducido * senoAlfa;
    float factor = 0.0f;
    switch (g.tipo) {
    case TipoGrupo::Diagonal: {
        // β is measured from the long axis, so its sine pulls sideways and its cosine lengthwise.
        const float horizontal = s == SentidoBalance::Costado ? sinf32(beta) : cosf32(beta);
        factor = cosenoAlfa * horizontal + friccion;
        break;
    }
    case TipoGrupo::Recto:
        factor = cosenoAlfa + friccion;
        break;
    case TipoGrupo::Muelle: {
        const float uno = cosenoAlfa * cosf32(beta) + friccion;
        factor = 2.0f * uno;
        break;
    }
    case TipoGrupo::Bucle: {
        const float senoBeta = sinf32(beta);
        const float cruzado = cosenoAlfa * senoBeta;
        // Only one of the two parts shrinks with the vertical angle: at α 0° and β 90° they give 1
        // + 1 = 2, at α 60° 0.5 + 1 = 1.5.
        const float piernas = cruzado + senoBeta;
        factor = piernas + friccion;
        break;
    }
    default:
        break;
    }
    return tension * factor;
}

// Five diagonal lashings give 2 that act; a single one gives 0, so it neither holds the load nor
// reduces its friction. A negative count gives 0.
std::int32_t actuan(const GrupoAmarres& g) {
    if (g.cantidad <= 0)
        return 0;
    return g.tipo == TipoGrupo::Diagonal ? g.cantidad / 2 : g.cantidad;
}

// Both tipping checks would fall into the default, so callers rule them out with esVuelco first.
Direccion direccionDe(SentidoBalance s) {
    switch (s) {
    case SentidoBalance::Atras:
        return Direccion::Atras;
    case SentidoBalance::Costado:
        return Direccion::Costado;
    default:
        return Direccion::Adelante;
    }
}

struct Coef {
    float c, cz, fs;
};

// The default is lengthwise tipping, which has its own c but shares cz and fs with forward
// sliding.
Coef coeficientesDe(SentidoBalance s, const Coeficientes& k) {
    switch (s) {
    case SentidoBalance::Adelante:
        return {k.adelante, k.czLongitudinal, 1.25f};
    case SentidoBalance::Atras:
        return {k.atras, k.czLongitudinal, 1.1f};
    case SentidoBalance::Costado:
        return {k.costado, k.czCostado, 1.1f};
    case SentidoBalance::VuelcoCostado:
        return {k.costado, k.czCostadoVuelco, 1.1f};
    default:
        return {k.adelanteVuelco, k.czLongitudinal, 1.25f};
    }
}

// The smallest addition of the first group that can act in direction s and hold the load.
Anadido anadir(const BalanceInputs& in, const BalanceSentido& b, bool hayDirecto) {
    Anadido a;
    for (std::size_t i = 0; i < in.grupos.size(); ++i) {
        const GrupoAmarres& g = in.grupos[i];
        if (!actuaEn(g, b.sentido))
            continue;
        // The first group able to act is remembered even if it turns out useless, so the result
        // tells "no group acts this way" from "one does, but no number of them holds".
        if (!a.hayGrupo) {
            a.hayGrupo = true;
            a.grupo = i;
        }
        float falta = b.falta;
        // A first direct lashing in the balance takes a quarter of the friction away.
        if (esDirecto(g.tipo) && !hayDirecto && !esVuelco(b.sentido)) {
            // Example: 1000 kg, c 0.8, cz 1 and µ 0.4 need 7848 N and have 3924 N of friction, so
            // 3924 N are missing. The first direct lashing cuts that friction by 981 N, and the
            // addition must cover 4905 N.
            const float cuarto = b.base * 0.25f;
            falta = falta + cuarto;
        }
        const float unidad = porUnidad(g, b.sentido, in.rozamiento, b.fs);
        const float unidades = falta / unidad;
        // Written as a negation so that a NaN unit is skipped too, along with zero (a strap at 0°
        // or with µ 0) and a quotient that overflowed. The next group is then tried.
        if (!(unidad > 0.0f) || !std::isfinite(unidades))
            continue;
        const std::int64_t n = roundUpCount(unidades);
        a.grupo = i;
        a.posible = true;
        if (g.tipo == TipoGrupo::Diagonal) {
            // Half of the lashings act each way: the group must reach twice what acts.
            const std::int64_t actuanYa = actuan(g);
            // Counting from what acts, not from the group's size, settles odd groups: with 3
            // lashings 1 acts, and if 2 more must act the group needs 2 · (1 + 2) = 6, so 3 are
            // added.
            const std::int64_t total = 2 * (actuanYa + n);
            a.cantidad = total - std::max<std::int64_t>(g.cantidad, 0);
        } else {
            a.cantidad = n;
        }
        // The first usable group in the user's order wins; later ones are not compared for a
        // smaller count.
        return a;
    }
    return a;
}

} // namespace

bool actuaEn(const GrupoAmarres& g, SentidoBalance s) {
    switch (g.tipo) {
    case TipoGrupo::PorEncima:
        return true;
    case TipoGrupo::Diagonal:
        return !esVuelco(s);
    case TipoGrupo::Bucle:
        return s == SentidoBalance::Costado;
    case TipoGrupo::Muelle:
        // A spring pair set to pull sideways acts nowhere; without the explicit test it would
        // match the sideways check.
        return !esVuelco(s) && g.direccion != Direccion::Costado && g.direccion == direccionDe(s);
    case TipoGrupo::Recto:
        return !esVuelco(s) && g.direccion == direccionDe(s);
    default:
        return false;
    }
}

BalanceResult computeBalance(const BalanceInputs& in) {
    BalanceResult out;
    const Coeficientes& k = coeficientes(in.transporte);
    out.cumpleTodo = true;
    for (std::size_t i = 0; i < kSentidos; ++i) {
        BalanceSentido& b = out.sentidos[i];
        b.sentido = static_cast<SentidoBalance>(i);
        const Coef co = coeficientesDe(b.sentido, k);
        b.c = co.c;
        b.cz = co.cz;
        b.fs = co.fs;
        const bool vuelco = esVuelco(b.sentido);
        const float brazo = b.sentido == SentidoBalance::VuelcoCostado ? in.ancho : in.largo;
        // An unchecked tipping direction keeps its coefficients but no forces, and leaves
        // cumpleTodo alone. Its cumple stays false, so comprobado has to be read first.
        b.comprobado = !vuelco || (in.alto > 0.0f && brazo > 0.0f);
        if (!b.comprobado)
            continue;

        if (vuelco) {
            const float alto = b.c * in.alto;
            const float esbeltez = alto / brazo;
            const float masa = esbeltez * in.masa;
            // With c 0.5, height 3 m, width 2.5 m and 1000 kg this is 0.6 · 1000 · 9.81 = 5886 N,
            // which the 9810 N of stability at cz 1 cover without straps.
            b.requerido = masa * 9.81f;
            const float estable = b.cz * in.masa;
            b.base = estable * 9.81f;
        } else {
            const float masa = b.c * in.masa;
            b.requerido = masa * 9.81f;
        }

        // Must be settled before the friction is worked out. It is decided per direction: a
        // straight lashing pulling forward reduces friction forward only. For tipping it stays
        // false, since actuaEn refuses direct lashings there.
        bool hayDirecto = false;
        for (std::size_t g = 0; g < in.grupos.size(); ++g)
            if (esDirecto(in.grupos[g].tipo) && actuan(in.grupos[g]) > 0 &&
                actuaEn(in.grupos[g], b.sentido))
                hayDirecto = true;
        if (!vuelco) {
            b.friccionReducida = hayDirecto;
            const float mu = hayDirecto ? 0.75f * in.rozamiento : in.rozamiento;
            const float vertical = mu * b.cz;
            const float masa = vertical * in.masa;
            b.base = masa * 9.81f;
        }

        // The order of the additions matters, because single precision sums can differ in the last
        // digits when reordered.
        float total = b.base;
        // Top-over straps first, then direct lashings, each in the user's order.
        for (int pasada = 0; pasada < 2; ++pasada) {
            for (std::size_t g = 0; g < in.grupos.size(); ++g) {
                const GrupoAmarres& grupo = in.grupos[g];
                if (esDirecto(grupo.tipo) != (pasada == 1) || !actuaEn(grupo, b.sentido))
                    continue;
                AporteGrupo a;
                a.grupo = g;
                a.actuan = actuan(grupo);
                a.porUnidad = porUnidad(grupo, b.sentido, in.rozamiento, b.fs);
                a.total = a.porUnidad * static_cast<float>(a.actuan);
                total = total + a.total;
                b.aportes.push_back(a);
            }
        }
        if (!vuelco) {
            // Direccion indexes both blocking arrays, so its first three values must stay in step
            // with their size.
            const auto d = static_cast<std::size_t>(direccionDe(b.sentido));
            const float bc = in.bloqueoParedes[d] + in.bloqueoOtro[d];
            b.bloqueo = 10.0f * bc;
            total = total + b.bloqueo;
        }
        b.aportado = total;
        b.razon = b.aportado / b.requerido;
        // A NaN ratio compares false and so counts as not holding.
        b.cumple = b.razon >= 1.0f;
        if (!b.cumple) {
            out.cumpleTodo = false;
            b.falta = b.requerido - b.aportado;
            b.anadido = anadir(in, b, hayDirecto);
        }
    }
    return out;
}

} // namespace trinca
