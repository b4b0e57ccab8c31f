#include "report/ResultWords.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "calculators/ComputeHandlers.h"

#include <cmath>
#include <limits>

namespace trinca {

namespace {

namespace k = reportkeys;

constexpr std::int32_t kSaturated = std::numeric_limits<std::int32_t>::max();
const char* const kNoBreakSpace = "\u00A0";

bool impossible(float value) {
    return !std::isfinite(value) || shownCount(value) == kSaturated;
}

// A strength or capacity as entered: whole numbers grouped, others with a decimal comma.
std::string amount(float value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 2e9f)
        return groupedInt(static_cast<std::int32_t>(value));
    std::string s = formatFloat(value);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// "Se necesitan 3 pares…", "Se necesita 1 par…", "No se necesita ningún par…".
std::string needed(std::int32_t n, const std::string& singular, const std::string& plural,
                   const std::string& rest) {
    if (n == 0)
        return "No se necesita ningún " + singular + rest;
    if (n == 1)
        return "Se necesita 1 " + singular + rest;
    return "Se necesitan " + groupedInt(n) + " " + plural + rest;
}

// The reason lies with the inputs; the advice under the result names the one at fault.
const char* const kImposibleFriccion =
    "Imposible: con estos datos ningún número de amarres por encima sujeta la carga";
const char* const kImposiblePares =
    "Imposible: con estos datos ningún número de pares de amarres sujeta la carga";
const char* const kImposibleLC = "Imposible: con estos datos ninguna LC de amarre sujeta la carga";

ResultWords topOver(float count, float stf, const std::string& rest, const std::string& mark) {
    if (impossible(count))
        return {kImposibleFriccion, ""};
    return {needed(shownCount(count), "amarre por encima", "amarres por encima",
                   " de STF " + amount(stf) + " daN" + rest) +
                mark,
            ""};
}

// The AS calculator stores its recommended count as integer text only.
float storedCount(PreferenceStore& prefs, const char* key) {
    const std::string text = prefs.getString(key);
    if (std::optional<float> v = parseNumber(text))
        return *v;
    return std::numeric_limits<float>::quiet_NaN();
}

ResultWords pairs(float count, float lc, const char* kind) {
    if (impossible(count))
        return {kImposiblePares, ""};
    return {needed(shownCount(count), std::string("par de amarres ") + kind,
                   std::string("pares de amarres ") + kind, " de LC " + amount(lc) + " daN"),
            ""};
}

ResultWords add(PreferenceStore& prefs) {
    if (prefs.getString(k::kResultadoADD).empty())
        return {}; // nothing printed yet
    const float computed = prefs.getFloat(k::kResultadoValorADD);
    const float recommended = storedCount(prefs, k::kResultadoADD);
    if (impossible(computed) || impossible(recommended))
        return {kImposibleLC, ""};
    const std::string minimum = groupedInt(2000);
    ResultWords w;
    w.words = "Se necesitan 4 trincas diagonales de LC ≥ " + capacityText(recommended) + " daN (*)";
    w.notes =
        "(*) LC calculada para cada trinca: " + capacityText(computed) + " daN. " +
        (shownCount(computed) > 2000
             ? "Está por encima del mínimo recomendado de " + minimum + " daN por punto de amarre."
             : "Se recomienda un mínimo de " + minimum +
                   " daN por trinca, la capacidad mínima de cada punto de amarre.");
    return w;
}

ResultWords adr(PreferenceStore& prefs) {
    const float r1 = prefs.getFloat(k::kResultadoLongADR);
    const float r2 = prefs.getFloat(k::kResultadoTransvADR);
    const float r3 = prefs.getFloat(k::kResultadoSinADR);
    ResultWords w;
    w.words = "Amarres directos de LC ≥ " + capacityText(r1) +
              " daN con bloqueo longitudinal (1), ≥ " + capacityText(r2) +
              " daN con bloqueo transversal (2), ≥ " + capacityText(r3) + " daN sin bloqueo (3)";
    w.notes = "(1) Con bloqueo longitudinal: la carga apoya contra la cabecera o un tope; los "
              "amarres la sujetan de lado (coeficiente 0,5).\n"
              "(2) Con bloqueo transversal: la carga apoya contra los laterales; los amarres la "
              "sujetan hacia delante (coeficiente 0,8).\n"
              "(3) Sin bloqueo: solo los amarres sujetan la carga (coeficiente 1).\n"
              "Cada valor es la LC de un amarre; dos amarres trabajan juntos en cada dirección.";
    if (impossible(r1) || impossible(r2) || impossible(r3))
        w.notes += std::string("\n") + kImposibleLC + ".";
    return w;
}

} // namespace

std::string groupedInt(std::int32_t value) {
    const std::string digits = formatInt(value);
    const std::size_t sign = digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, sign);
    const std::size_t n = digits.size() - sign;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += kNoBreakSpace;
        out += digits[sign + i];
    }
    return out;
}

std::string capacityText(float daN) {
    if (impossible(daN))
        return "imposible";
    return groupedInt(shownCount(daN));
}

std::string countText(float count) {
    return impossible(count) ? "imposible" : formatInt(shownCount(count));
}

ResultWords resultWords(PreferenceStore& prefs, ReportLayout layout) {
    switch (layout) {
    case ReportLayout::AEB:
        return pairs(prefs.getFloat(k::kResultadoValorAEB), prefs.getFloat(k::kLCAEB), "en bucle");
    case ReportLayout::APR:
        return pairs(prefs.getFloat(k::kResultadoValorAPR), prefs.getFloat(k::kLCAPR), "de muelle");
    case ReportLayout::ADD:
        return add(prefs);
    case ReportLayout::AS: {
        if (prefs.getString(k::kResultadoAS).empty())
            return {};
        ResultWords w =
            topOver(storedCount(prefs, k::kResultadoAS), prefs.getFloat(k::kSTF), "", " (*)");
        if (w.notes.empty() && w.words.find("(*)") != std::string::npos)
            w.notes = "(*) Recomendación: el mayor de los resultados contra el vuelco y contra "
                      "el deslizamiento, redondeado hacia arriba. Use al menos 2 amarres por "
                      "encima aunque el cálculo dé menos.";
        return w;
    }
    case ReportLayout::ASEVL:
        if (prefs.getString(k::kResultadoAS).empty())
            return {};
        return topOver(storedCount(prefs, k::kResultadoAS), prefs.getFloat(k::kSTFASEVL),
                       " contra el vuelco longitudinal", "");
    case ReportLayout::ASED:
        return topOver(prefs.getFloat(k::kResultadoValorASED), prefs.getFloat(k::kSTFASED), "", "");
    case ReportLayout::ADR:
        return adr(prefs);
    }
    return {};
}

} // namespace trinca
