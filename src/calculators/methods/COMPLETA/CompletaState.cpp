/*
 * Turns the texts typed on the screen into the numbers of BalanceInputs. leerCompleta goes through
 * the load, the walls and then the groups, while Lector checks each value and notes its error
 * under the name of the screen element. A rejected value becomes 0 and reading goes on, so one
 * pass reports all the bad fields it meets. The caller must therefore see that errores is empty
 * before it computes with the result.
 */
#include "calculators/methods/COMPLETA/CompletaState.h"

#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "calculators/methods/COMPLETA/CompletaParedes.h"
#include "calculators/methods/COMPLETA/CompletaTexts.h"

#include <cmath>

namespace trinca {

namespace {

using C = CompletaText;

// Writes into the caller's CompletaLectura by reference, so it must not outlive it.
struct Lector {
    CompletaLectura& out;

    static std::optional<float> numero(const std::string& text, FieldQuantity q) {
        const FieldReading r = readField(text, q);
        // NaN has to be stopped here: every comparison in rango would be false for it, and it
        // would pass as valid.
        if (!r.value || !std::isfinite(*r.value))
            return std::nullopt;
        return r.value;
    }
    void error(const std::string& element, C message) {
        out.errores.emplace_back(element, completaText(message));
    }
    // A value that must lie in [lo, hi]; hi exclusive of nothing.
    float rango(const std::string& element, const std::string& text, FieldQuantity q, float lo,
                float hi, bool loAbierto, C message) {
        const std::optional<float> v = numero(text, q);
        // loAbierto also shuts out the lower limit itself: a mass of 0 is an error, a friction of
        // 0 is accepted.
        if (!v || *v < lo || (loAbierto && *v == lo) || *v > hi) {
            error(element, message);
            return 0.0f;
        }
        return *v;
    }
    // An optional dimension: empty is "not given", 0.
    float medida(const std::string& element, const std::string& text) {
        // Blank means not given, but a typed 0 is an error, so a 0 without an error stands for a
        // missing dimension.
        if (text.find_first_not_of(' ') == std::string::npos)
            return 0.0f;
        return rango(element, text, FieldQuantity::Other, 0.0f, 1e6f, true, C::ErrorMedida);
    }
};

} // namespace

// Index 0 with "LC" gives "InputGrupo1LC"; the screen builds its fields with this same function,
// so errors land on them.
std::string elementoGrupo(std::size_t i, const char* campo) {
    return "InputGrupo" + std::to_string(i + 1) + campo;
}

CompletaLectura leerCompleta(const CompletaTecleado& st) {
    CompletaLectura out;
    Lector l{out};
    BalanceInputs& in = out.in;
    in.masa = l.rango("InputMasa", st.masa, FieldQuantity::Mass, 0.0f, 1e7f, true, C::ErrorMasa);
    float mu = l.rango("InputRozamiento", st.rozamiento, FieldQuantity::Other, 0.0f, 1.2f, false,
                       C::ErrorRozamiento);
    // The mat's own coefficient holds between the load and the floor.
    float alfombrilla = 0.0f;
    // The typed coefficient has been checked by now, so a bad one is an error even when the mat
    // replaces it.
    if (st.alfombrilla && frictionFor(14, 0.7f, alfombrilla))
        mu = alfombrilla;
    in.rozamiento = mu;
    in.alto = l.medida("InputAlto", st.alto);
    in.ancho = l.medida("InputAncho", st.ancho);
    in.largo = l.medida("InputLargo", st.largo);

    const bool paredes = st.carroceria > 0 && (st.cabecera || st.trasera || st.laterales);
    float cargaUtil = 0.0f;
    if (paredes)
        cargaUtil = l.rango("InputCargaUtil", st.cargaUtil, FieldQuantity::Mass, 0.0f, 1e7f, true,
                            C::ErrorCargaUtil);
    // The order must follow the values of Direccion, because d is cast to it below.
    const bool contra[3] = {st.cabecera, st.trasera, st.laterales};
    for (std::size_t d = 0; d < 3; ++d) {
        if (!paredes || !contra[d] || !out.errores.empty())
            continue;
        in.bloqueoParedes[d] =
            bcPared(st.carroceria == 2, static_cast<Direccion>(d), in.masa, cargaUtil);
        out.pared[d] = true;
    }

    for (std::size_t i = 0; i < st.grupos.size(); ++i) {
        const GrupoTecleado& g = st.grupos[i];
        const auto dir = static_cast<Direccion>(g.direccion);
        if (g.tipo == kTipoBloqueo) {
            const float bc = l.rango(elementoGrupo(i, "BC"), g.bc, FieldQuantity::Force, 0.0f, 1e7f,
                                     false, C::ErrorBC);
            // Blocking adds up per direction: 500 and 300 the same way give 800.
            in.bloqueoOtro[static_cast<std::size_t>(dir)] += bc;
            continue;
        }
        GrupoAmarres a;
        a.tipo = static_cast<TipoGrupo>(g.tipo);
        a.direccion = dir;
        const float n = l.rango(elementoGrupo(i, "Numero"), g.numero, FieldQuantity::Other, 0.0f,
                                1000.0f, false, C::ErrorNumero);
        // Rejects 2.5, for example. A count that failed above is 0 and raises no second error.
        if (n != std::floor(n))
            l.error(elementoGrupo(i, "Numero"), C::ErrorNumero);
        a.cantidad = static_cast<std::int32_t>(n);
        const bool cinta = a.tipo == TipoGrupo::PorEncima;
        // Just the force field this kind shows is read, so text left in the hidden one can't cause
        // an error.
        a.fuerza = cinta ? l.rango(elementoGrupo(i, "STF"), g.stf, FieldQuantity::Force, 0.0f, 1e6f,
                                   true, C::ErrorFuerza)
                         : l.rango(elementoGrupo(i, "LC"), g.lc, FieldQuantity::Force, 0.0f, 1e6f,
                                   true, C::ErrorFuerza);
        a.alfa = l.rango(elementoGrupo(i, "Alfa"), g.alfa, FieldQuantity::Other, 0.0f, 90.0f, false,
                         C::ErrorAngulo);
        const bool conBeta = a.tipo == TipoGrupo::Diagonal || a.tipo == TipoGrupo::Muelle ||
                             a.tipo == TipoGrupo::Bucle;
        if (conBeta)
            a.beta = l.rango(elementoGrupo(i, "Beta"), g.beta, FieldQuantity::Other, 0.0f, 90.0f,
                             false, C::ErrorAngulo);
        if (a.tipo == TipoGrupo::Muelle && dir == Direccion::Costado)
            l.error("DropboxGrupo" + std::to_string(i + 1) + "Direccion", C::ErrorDireccionMuelle);
        if (cinta)
            out.cintas += a.cantidad;
        // grupos and lista grow together: with a blocking group second of three, lista is {0, 2},
        // which leads each lashing group back to its place on the screen.
        in.grupos.push_back(a);
        out.lista.push_back(i);
    }
    return out;
}

} // namespace trinca
