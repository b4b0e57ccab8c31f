/*
 * Turns a calculator's inputs and result into advice for the driver, and supplies the texts its
 * result labels show. A method's rules and its evaluated state go through one shared frame, which
 * appends to a single list: doubtful readings, bad inputs, impossibility, odd mass, the method's
 * own advice, then other directions. Each stage can silence later ones, so the order matters.
 * Rounding and saturation checks are shared by labels and advice, so both agree on what counts as
 * impossible. The state must already be evaluated, which avisosCalculo does on a private copy.
 */
#include "calculators/Advice.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/AdviceRules.h"
#include "calculators/AdviceTexts.h"
#include "calculators/Blocking.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/Trig.h"
#include "calculators/methods/AS/FormulaAS.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

namespace trinca {

namespace {

using S = CalculatorState;
using A = AvisoText;

} // namespace

// The extern declarations in AdviceRules.h give these constants external linkage; without them,
// const at namespace scope would stay private to this unit. The tests for missing inputs match
// exactly zero, so a negative value is not explained by them.
const Causa kSinRozamiento{[](const S& s) { return s.rozamiento == 0.0f; }, A::CausaRozamiento,
                           A::BreveRozamiento};
const Causa kSinSTF{[](const S& s) { return s.stf == 0.0f; }, A::CausaSTF, A::BreveSTF};
const Causa kSinLC{[](const S& s) { return s.lc == 0.0f; }, A::CausaLC, A::BreveLC};
const Causa kSinLCenSTF{[](const S& s) { return s.stf == 0.0f; }, A::CausaLCAmarre, A::BreveLC};
const Causa kSinAncho{[](const S& s) { return s.ancho == 0.0f; }, A::CausaAncho, A::BreveAncho};
const Causa kSinLargo{[](const S& s) { return s.largo == 0.0f; }, A::CausaLargo, A::BreveLargo};
// Exactly 90 already counts, as it does for kCruzado below.
const Causa kVertical{[](const S& s) { return s.angulo >= 90.0f; }, A::CausaVertical,
                      A::BreveVertical};
const Causa kCruzado{[](const S& s) { return s.angulob >= 90.0f; }, A::CausaCruzado,
                     A::BreveCruzado};

std::string entero(std::int32_t n) {
    return formatGroupedInt(n);
}

// The range is tested before the cast because converting an out-of-range double to int32 is
// undefined. Inside the range a fraction is cut off, not rounded; beyond it, float precision
// limits the digits.
std::string enteroAgrupado(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0)
        return formatGroupedInt(static_cast<std::int32_t>(value));
    return formatAmount(static_cast<float>(value));
}

namespace {

// Both rules are written as conditions to meet, so a NaN fails them. Zero friction is valid here,
// although kSinRozamiento can still blame it for an impossible result.
bool valido(const Campo& c, const S& st) {
    const float v = st.*quantityField(c.cantidad);
    switch (c.regla) {
    case Regla::Positivo:
        return v > 0.0f;
    case Regla::Rozamiento:
        return v >= 0.0f && v <= 1.2f;
    }
    return true;
}

std::string textoDato(const Campo& c, const S& st) {
    const std::string nombre = avisoText(c.nombre);
    const std::string valor = numeroTexto(st.*quantityField(c.cantidad));
    // Friction has no unit, so its text takes two values instead of three.
    return c.regla == Regla::Rozamiento
               ? fill(avisoText(A::DatoRozamiento), {nombre, valor})
               : fill(avisoText(A::DatoPositivo), {nombre, valor, quantityUnit(c.cantidad)});
}

// The checks on the inputs: one piece of advice per field out of its plausible range.
void datosNoValidos(const Reglas& reglas, const S& st, Avisos& out) {
    for (const auto& c : reglas.campos)
        if (!valido(c, st))
            out.push_back(
                {kDatos, textoDato(c, st), fill(avisoText(A::RevisarDato), {avisoText(c.nombre)})});
}

// The first cause that applies is the only one named, so the order of reglas.causas is its
// priority. When none applies, the unknown-cause texts remain.
void imposible(const Reglas& reglas, const S& st, Avisos& out) {
    AvisoText porque = A::CausaDesconocida;
    AvisoText breve = A::BreveDesconocida;
    for (const auto& c : reglas.causas)
        if (c.aplica(st)) {
            porque = c.porque;
            breve = c.breve;
            break;
        }
    out.push_back({kImposible,
                   fill(avisoText(reglas.capacidad ? A::ImposibleCapacidad : A::ImposibleCuenta),
                        {avisoText(porque)}),
                   fill(avisoText(A::ImposibleBreve), {avisoText(breve)})});
}

} // namespace

void porEncima(const S& st, float angulo, std::int32_t cuenta, Avisos& out) {
    if (st.masa > 0.0f && cuenta < 2)
        out.push_back({kMinimoDos, fill(avisoText(A::MinimoDos), {entero(cuenta)})});
    // The comparison is strict: 30 degrees gives no advice. An angle equal to the fallback is
    // described in words, since the driver may not have typed that number.
    if (angulo < kAnguloMinimo) {
        const std::string a =
            angulo == kAnguloRespaldo ? avisoText(A::AnguloRespaldo) : numeroTexto(angulo) + "°";
        out.push_back({kAnguloBajo, fill(avisoText(A::AnguloBajo), {a})});
    }
    if (cuenta > kMuchosAmarres)
        out.push_back({kMuchos, fill(avisoText(A::MuchosAmarres),
                                     {entero(cuenta), calculatorSpec(Calc::ADD).methodTitle,
                                      calculatorSpec(Calc::ADR).methodTitle})});
}

std::optional<Aviso> avisoLcAjustada(const S& st) {
    // The empty check comes first because the comparison dereferences the optional.
    if (!st.lcTecleada || *st.lcTecleada == st.lc)
        return std::nullopt;
    return Aviso{kLcAjustada,
                 fill(avisoText(A::LcAjustada), {numeroTexto(*st.lcTecleada), numeroTexto(st.lc)})};
}

namespace {

void otrasDirecciones(const Reglas& reglas, Avisos& out) {
    if (const auto& o = reglas.otrasDirecciones)
        out.push_back(
            {kOtras,
             fill(o->texto, {o->pantalla ? calculatorSpec(*o->pantalla).methodTitle : ""})});
}

// A mass, STF or LC typed with a point before three digits: the other reading, offered.
bool lecturasMiles(const Reglas& reglas, const S& st, Avisos& out) {
    // The result tells avisos that a reading is in doubt, which holds back the odd-mass advice: a
    // mass with two possible readings should not also be questioned for its unit.
    bool any = false;
    for (const auto& c : reglas.campos)
        for (const auto& [cantidad, otra] : st.lecturasMiles)
            if (cantidad == quantityName(c.cantidad)) {
                out.push_back(
                    {kPuntoMiles,
                     fill(avisoText(A::PuntoMiles),
                          {formatGroupedInt(static_cast<std::int64_t>(otra)),
                           numeroTexto(st.*quantityField(c.cantidad)), quantityUnit(c.cantidad)}),
                     fill(avisoText(A::RevisarDato), {avisoText(c.nombre)})});
                any = true;
            }
    return any;
}

// The load a road vehicle can carry: a mass outside it is most likely typed in the wrong unit.
constexpr float kMasaMinima = 50.0f;
constexpr float kMasaMaxima = 44000.0f;

void masaRara(const S& st, Avisos& out) {
    // Both limits are acceptable masses. Zero and negative ones are left to the input checks.
    if (st.masa > 0.0f && (st.masa < kMasaMinima || st.masa > kMasaMaxima))
        out.push_back({kMasaRara, fill(avisoText(A::MasaRara), {numeroTexto(st.masa)})});
}

constexpr double kLcMaxima = 20000.0;
constexpr std::int32_t kMuchosPares = 20;

} // namespace

void lcAjustadaPrimero(const S& st, Avisos& out) {
    // Inserting at the front puts it ahead only of what the list already holds, so call this after
    // the other advice has been added.
    if (auto a = avisoLcAjustada(st))
        out.insert(out.begin(), *a);
}

void directoExcesivoLC(double lc, Avisos& out) {
    if (lc > kLcMaxima)
        out.push_back(
            {kDirectoExcesivo, fill(avisoText(A::DirectoExcesivoLC), {enteroAgrupado(lc)})});
}

void directoExcesivoPares(std::int32_t pares, Avisos& out) {
    if (pares > kMuchosPares)
        out.push_back(
            {kDirectoExcesivo, fill(avisoText(A::DirectoExcesivoPares), {entero(pares)})});
}

std::int32_t mostrada(float value) {
    // The saturated minimum also becomes 0 here, so callers that must tell impossible from none
    // needed check esImposible first.
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

Avisos avisos(const Reglas& reglas, const S& st, bool esImposibleResultado,
              const std::function<void(Avisos&)>& propios) {
    Avisos out;
    const bool dudas = lecturasMiles(reglas, st, out);
    // The size is taken after the doubtful readings are added, so that they don't count as invalid
    // data. If one reading is queued, antes is 1, and only growth beyond 1 clears datosValidos.
    const std::size_t antes = out.size();
    datosNoValidos(reglas, st, out);
    const bool datosValidos = out.size() == antes;
    if (esImposibleResultado)
        imposible(reglas, st, out);
    if (datosValidos && !dudas)
        masaRara(st, out);
    // The method's own advice is skipped for bad inputs or an impossible result, but a doubtful
    // reading alone does not stop it.
    if (datosValidos && !esImposibleResultado)
        propios(out);
    otrasDirecciones(reglas, out);
    return out;
}

bool esImposible(float value) {
    const std::int32_t n = roundUpCount(value);
    return n == std::numeric_limits<std::int32_t>::max() ||
           n == std::numeric_limits<std::int32_t>::min();
}

std::string textoCuenta(float value, bool imposible) {
    if (imposible || esImposible(value))
        return avisoText(A::Imposible);
    return formatInt(mostrada(value));
}

std::string etiquetaCuenta(const std::string& etiqueta, const std::string& etiquetaImposible,
                           float value, bool imposible) {
    if (imposible || esImposible(value))
        return etiquetaImposible;
    return fill(etiqueta, {formatInt(mostrada(value))});
}

bool directoImposible(float necesario, float divisor) {
    // The negated comparison also catches a NaN divisor. With nothing to restrain, even a zero
    // divisor is not impossible.
    return necesario > 0.0f && !(divisor > 0.0f);
}

std::string enteroGrande(double value) {
    // Same range guard as enteroAgrupado, but the digits are not grouped.
    if (value >= -2147483648.0 && value <= 2147483647.0)
        return formatInt(static_cast<std::int32_t>(value));
    return formatFloat(static_cast<float>(value));
}

std::string numeroTexto(float value) {
    return formatAmount(value);
}

Aviso avisoTextoNoValido(std::string_view typed, float kept, std::string_view quantity) {
    const std::optional<Quantity> q = quantityNamed(quantity);
    const std::string keptText = numeroTexto(kept) + (q ? quantityUnit(*q) : "");
    // Empty text, or text of only spaces and tabs, is reported as an empty field rather than as an
    // unreadable number. An unknown quantity name just leaves the unit out.
    bool vacio = true;
    for (char c : typed)
        if (c != ' ' && c != '\t')
            vacio = false;
    if (vacio)
        return {kTextoNoValido, fill(avisoText(A::CampoVacio), {keptText})};
    return {kTextoNoValido, fill(avisoText(A::TextoNoValido), {typed, keptText})};
}

std::optional<std::int32_t> amarresCostado(const S& st) {
    const FormulaASResult as =
        computeAS({st.rozamiento, st.masa, st.angulo, st.stf, 0.0f, 0.0f, 0.0f, 0.0f, st.transporte,
                   bcEnSentido(st, Pared::Cabecera), bcEnSentido(st, Pared::Lateral)});
    // Checked before mostrada, which would turn the saturated minimum into 0. An empty result
    // means no count holds the load, while 0 means none is needed.
    if (esImposible(as.asedt_resultado))
        return std::nullopt;
    return mostrada(as.asedt_resultado);
}

double lcDiagonalEN(const S& st, float c, float cz, float bloqueo, bool costado) {
    const double alfa =
        static_cast<double>(anguloConRespaldo(st.angulo)) * std::numbers::pi / 180.0;
    const double beta =
        static_cast<double>(anguloConRespaldo(st.angulob)) * std::numbers::pi / 180.0;
    const double mu = st.rozamiento;
    // Force still to be restrained, in newtons: blocking arrives in daN, hence the 10, and the
    // final division by 10 returns to daN. For 1000 kg, friction 0.3, c 0.5, cz 1, no blocking and
    // both angles resolved to 45 degrees, this is 9810 × 0.275 = 2697.75; reparto is about 1.318,
    // giving 204.65, rounded up to 205.
    const double necesario = static_cast<double>(st.masa) * 9.81 *
                                 (static_cast<double>(c) - 0.75 * mu * static_cast<double>(cz)) -
                             10.0 * static_cast<double>(bloqueo);
    const double horizontal = std::cos(alfa) * (costado ? std::sin(beta) : std::cos(beta));
    const double reparto = 2.0 * (horizontal + 0.75 * mu * std::sin(alfa));
    const double lc = std::ceil(necesario / reparto / 10.0);
    // Friction or blocking that already holds the load makes the need negative, which becomes 0. A
    // NaN also ends as 0 because it fails the comparison.
    return lc > 0.0 ? lc : 0.0;
}

double lcCostadoEN(const S& st) {
    const Coeficientes& k = coeficientes(st.transporte);
    return lcDiagonalEN(st, k.costado, k.czCostado, bcEnSentido(st, Pared::Lateral), true);
}

std::vector<AvisoDeCampo> datosNoValidosPorCampo(const CalculatorSpec& spec, const S& st) {
    std::vector<AvisoDeCampo> out;
    // A calculator without rules gives an empty list. Sharing valido and textoDato with
    // datosNoValidos keeps field messages and the advice list in step.
    if (spec.rules)
        for (const auto& c : spec.rules->campos)
            if (!valido(c, st))
                out.push_back({c.cantidad, textoDato(c, st)});
    return out;
}

Avisos avisosCalculo(Calc id, const S& inputs) {
    const CalculatorSpec& spec = calculatorSpec(id);
    // All three hooks are needed; a calculator lacking one gets no advice.
    if (!spec.advice || !spec.evaluate || !spec.newState)
        return {};
    const std::unique_ptr<MethodState> made = spec.newState();
    // The unchecked cast requires newState to return a CalculatorState or a type derived from it.
    // The assignment then replaces its CalculatorState part with the inputs, and evaluate must run
    // before advice, which reads the results.
    S& st = static_cast<S&>(*made);
    st = inputs;
    spec.evaluate(st);
    return spec.advice(st);
}

} // namespace trinca
