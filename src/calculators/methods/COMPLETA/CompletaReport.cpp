/*
 * Puts a computed balance into words for the screen and for the printed report. lineasCompleta
 * writes a line for each direction, the answer and the advice; informeDatos lists the data as
 * typed, and informeBalance shows the working, direction by direction. reportCOMPLETA computes
 * nothing: it returns three texts stored earlier under their keys. Forces arrive in newtons and
 * are shown in daN by a few small formatters, and one index runs over directions, names and
 * results alike, so these must keep the same order.
 */
#include "calculators/methods/COMPLETA/CompletaReport.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/Trig.h"
#include "calculators/methods/COMPLETA/CompletaTexts.h"

#include <cctype>
#include <cmath>

namespace trinca {

namespace {

using C = CompletaText;
using L = CompletaList;

std::string t(C id) {
    return completaText(id);
}

std::string sentido(std::size_t i) {
    return completaList(L::Sentidos)[i];
}

// Lowers the first byte so that a name can stand inside a sentence. The cast to unsigned char is
// needed because tolower is undefined for negative values, which the bytes of accented letters can
// be.
std::string minuscula(std::string s) {
    if (!s.empty())
        s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

// N as whole daN: what the standard asks rounded up, what the load has rounded down, each from
// the whole newton, so that the last bit of a product never adds a daN.
std::string pide(float newtons) {
    // 12340.3 N is first rounded to 12340 and gives 1234 daN; without that step ceil would give
    // 1235. A true 12341 N does give 1235.
    const double daN = std::ceil(std::round(static_cast<double>(newtons)) / 10.0);
    return std::isfinite(daN) ? formatGroupedInt(static_cast<std::int64_t>(daN)) : "—";
}
std::string tiene(float newtons) {
    // The mirror case: 12339.8 N counts as 12340 and gives 1234 daN, while 12339 N gives 1233. The
    // finite test must come before the cast, since infinity or NaN has no integer value.
    const double daN = std::floor(std::round(static_cast<double>(newtons)) / 10.0);
    return std::isfinite(daN) ? formatGroupedInt(static_cast<std::int64_t>(daN)) : "—";
}
// N as daN with one decimal, for the report's terms.
std::string daN(float newtons) {
    return formatAmount(static_cast<float>(std::round(static_cast<double>(newtons)) / 10.0));
}
// Two decimals, rounded down, so that a ratio just below 1 never reads 1,00.
std::string razon(float r) {
    if (!std::isfinite(r))
        return "—";
    // 0.998 becomes 99.8, then 99, and reads as 0.99; ordinary rounding would show 1.00 beside a
    // check that fails.
    return formatAmount(static_cast<float>(std::floor(static_cast<double>(r) * 100.0) / 100.0));
}
// Rounds to the nearest multiple of paso: 0.70711 with a step of 0.001 becomes 707 steps, or
// 0.707.
std::string redondo(float v, double paso) {
    return formatAmount(static_cast<float>(std::round(static_cast<double>(v) / paso) * paso));
}

// Relies on the tipping directions standing last in the enumeration, after the three sliding ones.
bool esVuelco(std::size_t i) {
    return i >= static_cast<std::size_t>(SentidoBalance::VuelcoCostado);
}

// Words for what would close a failed direction's gap: so many more lashings of a group already in
// the load, at that group's own force. When the balance found no such number, the text depends on
// whether the load slides or tips.
std::string anadido(const BalanceInputs& in, const BalanceSentido& b) {
    if (!b.anadido.posible)
        return t(esVuelco(static_cast<std::size_t>(b.sentido)) ? C::SinAnadidoVuelco
                                                               : C::SinAnadidoDesliz);
    const GrupoAmarres& g = in.grupos[b.anadido.grupo];
    // Indexed by the group's type, so the order must follow TipoGrupo.
    static const CompletaCount kinds[] = {CompletaCount::Cintas, CompletaCount::Diagonales,
                                          CompletaCount::Muelle, CompletaCount::Bucle,
                                          CompletaCount::Rectos};
    const auto n = static_cast<unsigned long>(b.anadido.cantidad);
    return fill(completaCount(kinds[static_cast<std::size_t>(g.tipo)], n),
                {std::to_string(b.anadido.cantidad), formatAmount(g.fuerza)});
}

} // namespace

CompletaLineas lineasCompleta(const BalanceInputs& in, const BalanceResult& r,
                              const CompletaLectura& lectura) {
    CompletaLineas out;
    std::string fallan;
    bool reducida = false;
    for (std::size_t i = 0; i < kSentidos; ++i) {
        const BalanceSentido& b = r.sentidos[i];
        // An unchecked direction gets a line saying so but counts neither as a failure nor among
        // the checked ones, so the answer can be favourable while a direction lacks data.
        if (!b.comprobado) {
            out.sentidos[i] = fill(t(C::LineaSinDatos), {sentido(i)});
            continue;
        }
        reducida = reducida || b.friccionReducida;
        out.sentidos[i] = fill(t(b.cumple ? C::LineaCumple : C::LineaNoCumple),
                               {sentido(i), pide(b.requerido), tiene(b.aportado), razon(b.razon)});
        if (b.cumple)
            continue;
        fallan += (fallan.empty() ? "" : ", ") + minuscula(sentido(i));
        // Holds the sliding directions alone; the esVuelco test below keeps indexes 3 and 4 from
        // reaching it.
        static const C faltas[] = {C::FaltaAdelante, C::FaltaAtras, C::FaltaCostado};
        const std::string que = anadido(in, b);
        const std::string texto = esVuelco(i) ? fill(t(C::FaltaVuelco), {sentido(i), que})
                                              : fill(t(faltas[i]), {pide(b.falta), que});
        static const char* const codigos[] = {"FALTA_ADELANTE", "FALTA_ATRAS", "FALTA_COSTADO",
                                              "FALTA_VUELCO_COSTADO", "FALTA_VUELCO_LONGITUDINAL"};
        out.avisos.push_back({codigos[i], texto});
    }
    out.respuesta = fallan.empty() ? t(C::BienSujeta) : fill(t(C::Falla), {fallan});
    int comprobadas = 0, cumplen = 0;
    for (const BalanceSentido& b : r.sentidos) {
        comprobadas += b.comprobado ? 1 : 0;
        cumplen += b.comprobado && b.cumple ? 1 : 0;
    }
    // With four directions checked and three met, the text receives 3 and 4.
    out.cuenta =
        fill(t(C::ResultadoCuenta), {std::to_string(cumplen), std::to_string(comprobadas)});
    for (std::size_t d = 0; d < 3; ++d)
        if (lectura.pared[d])
            out.avisos.push_back(
                {"PARED_EN12642",
                 fill(t(C::ParedUsada), {sentido(d), tiene(in.bloqueoParedes[d] * 10.0f)})});
    if (reducida)
        out.avisos.push_back({"FRICCION_DIRECTA", t(C::FriccionReducida)});
    // Exactly one brings the advice; with none there is nothing to warn about.
    if (lectura.cintas == 1)
        out.avisos.push_back({"MINIMO_DOS_CINTAS", t(C::MinimoDosCintas)});
    return out;
}

// Walks the groups as typed, so that blocking groups appear in their place in the list, and takes
// the lashings' figures from the inputs already read. It expects every typed lashing group to have
// its entry in in.grupos.
std::string informeDatos(const CompletaTecleado& st, const BalanceInputs& in) {
    std::string s = fill(t(C::InformeDatosMasa), {formatAmount(in.masa)});
    s += "\n" + fill(t(C::InformeDatosRozamiento), {formatAmount(in.rozamiento)});
    // A height of 0 leaves out the whole line of dimensions, width and length included.
    if (in.alto > 0.0f)
        s += "\n" + fill(t(C::InformeDatosMedidas),
                         {formatAmount(in.alto), formatAmount(in.ancho), formatAmount(in.largo)});
    if (st.carroceria > 0)
        s +=
            "\n" +
            fill(t(C::InformeDatosCarroceria),
                 {completaList(L::Carrocerias)[static_cast<std::size_t>(st.carroceria)],
                  formatAmount(readField(st.cargaUtil, FieldQuantity::Mass).value.value_or(0.0f))});
    const std::vector<std::string> direcciones = completaList(L::Direcciones);
    // A second index, because in.grupos leaves out the blocking groups. For straps, blocking and
    // diagonals typed in that order, the diagonals are typed group 2 but in.grupos[1].
    std::size_t lashing = 0;
    for (std::size_t i = 0; i < st.grupos.size(); ++i) {
        const GrupoTecleado& tecleado = st.grupos[i];
        std::string linea;
        const std::string dir =
            minuscula(direcciones[static_cast<std::size_t>(tecleado.direccion) % 3]);
        if (tecleado.tipo == kTipoBloqueo) {
            const std::optional<float> bc = readField(tecleado.bc, FieldQuantity::Force).value;
            // A blocking force that cannot be read is printed just as it was typed.
            linea = fill(t(C::DatosBloqueo), {bc ? formatAmount(*bc) : tecleado.bc, dir});
        } else {
            const GrupoAmarres& g = in.grupos[lashing++];
            const std::string n = std::to_string(g.cantidad), f = formatAmount(g.fuerza),
                              a = formatAmount(g.alfa), b = formatAmount(g.beta);
            switch (g.tipo) {
            case TipoGrupo::PorEncima:
                linea = fill(t(C::DatosCintas), {n, f, a});
                break;
            case TipoGrupo::Diagonal:
                linea = fill(t(C::DatosDiagonal), {n, f, a, b});
                break;
            case TipoGrupo::Muelle:
                linea = fill(t(C::DatosMuelle), {n, f, a, b, dir});
                break;
            case TipoGrupo::Bucle:
                linea = fill(t(C::DatosBucle), {n, f, a, b});
                break;
            default:
                linea = fill(t(C::DatosRecto), {n, f, a, dir});
                break;
            }
        }
        s += "\n" + fill(t(C::InformeDatosGrupo), {std::to_string(i + 1), linea});
    }
    return s;
}

// Writes one block for each checked direction: the coefficients, what is demanded, what weight or
// friction gives, each group's share, the blocking and the total with its ratio. Notes that hold
// for several directions are gathered in flags and added once at the end.
std::string informeBalance(const BalanceInputs& in, const BalanceResult& r,
                           const CompletaLectura& lectura) {
    std::string s;
    bool vuelco = false, reducida = false;
    const std::string masa = formatAmount(in.masa);
    const std::string mu = formatAmount(in.rozamiento);
    for (std::size_t i = 0; i < kSentidos; ++i) {
        const BalanceSentido& b = r.sentidos[i];
        if (!b.comprobado)
            continue;
        // Tests the text and not the index, so no blank lines come first when the first direction
        // was skipped.
        if (!s.empty())
            s += "\n\n";
        s += fill(t(C::InformeSentido),
                  {sentido(i), formatAmount(b.c), formatAmount(b.cz), formatAmount(b.fs)});
        const std::string c = formatAmount(b.c), cz = formatAmount(b.cz);
        if (esVuelco(i)) {
            vuelco = true;
            // Sideways tipping turns on the load's width, lengthwise tipping on its length.
            const float brazo = b.sentido == SentidoBalance::VuelcoCostado ? in.ancho : in.largo;
            s += "\n" +
                 fill(t(C::InformePideVuelco),
                      {c, formatAmount(in.alto), formatAmount(brazo), masa, daN(b.requerido)});
            // Friction does not help against tipping, so this line shows the weight's share
            // without mu, unlike the sliding branch.
            s += "\n" + fill(t(C::InformePeso), {cz, masa, daN(b.base)});
        } else {
            s += "\n" + fill(t(C::InformePide), {c, masa, daN(b.requerido)});
            reducida = reducida || b.friccionReducida;
            s +=
                "\n" + fill(t(b.friccionReducida ? C::InformeFriccionReducida : C::InformeFriccion),
                            {mu, cz, masa, daN(b.base)});
        }
        for (const AporteGrupo& a : b.aportes) {
            const GrupoAmarres& g = in.grupos[a.grupo];
            // The group's number as the user's list shows it, blocking groups included.
            const std::string n = std::to_string(lectura.lista[a.grupo] + 1);
            const std::string actuan = std::to_string(a.actuan);
            // Straps over the load resist sliding through friction, so that text takes mu; against
            // tipping their downward pull counts directly and mu is left out.
            if (g.tipo == TipoGrupo::PorEncima) {
                s += "\n" + (esVuelco(i)
                                 ? fill(t(C::InformeCintasVuelco),
                                        {n, actuan, formatAmount(g.alfa), formatAmount(g.fuerza),
                                         formatAmount(b.fs), daN(a.total)})
                                 : fill(t(C::InformeCintas), {n, actuan, mu, formatAmount(g.alfa),
                                                              formatAmount(g.fuerza),
                                                              formatAmount(b.fs), daN(a.total)}));
            } else {
                // Works the geometry factor back from the computed share: 17678 N from a lashing
                // of 2500 daN is 17678 / 25000, shown as 0.707.
                const float factor = a.porUnidad / (g.fuerza * 10.0f);
                s += "\n" + fill(t(C::InformeDirecto), {n, actuan, formatAmount(g.fuerza),
                                                        redondo(factor, 0.001), daN(a.total)});
            }
        }
        if (b.bloqueo > 0.0f)
            s += "\n" + fill(t(C::InformeBloqueo), {daN(b.bloqueo)});
        s += "\n" + fill(t(C::InformeTiene),
                         {daN(b.aportado), razon(b.razon), t(b.cumple ? C::Cumple : C::NoCumple)});
    }
    if (reducida)
        s += "\n\n" + t(C::FriccionReducida);
    if (vuelco)
        s += "\n\n" + t(C::InformeVuelcoNota);
    return s;
}

MethodReport reportCOMPLETA() {
    // All three keys hold finished text, so the printed report repeats what was stored at the time
    // of the calculation, even if the fields have changed since.
    return {.keys = {PrintKey::text(kDatosCOMPLETA), PrintKey::text(kBalanceCOMPLETA),
                     PrintKey::text(kResultadoCOMPLETA)},
            .blocks = [](const PrintRecord& r) {
                return MethodReportBlocks{.datos = r.text(kDatosCOMPLETA),
                                          .despliegue = r.text(kBalanceCOMPLETA),
                                          .resultado = r.text(kResultadoCOMPLETA),
                                          .spoken = {r.text(kResultadoCOMPLETA), ""}};
            }};
}

} // namespace trinca
