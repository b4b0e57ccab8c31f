/*
 * Turns a print's record into the figures and sentences of a method's report. PrintKeys derives
 * the key names from the report code, and the helpers look values up under those names and format
 * them. Numbers pass the impossible test before they are worded as a capacity or a count, so a
 * saturated or undefined value becomes a text and not a figure. Stored result texts have a check
 * of their own in storedResult.
 */
#include "calculators/MethodReport.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/ComputeHandlers.h"

#include <cmath>
#include <limits>

namespace trinca {

PrintKeys::PrintKeys(std::string_view code)
    : masa("masa"), rozamiento("rozamiento"), angulo("angulo"), anguloA1("anguloA1"),
      anguloa2("anguloa2"), stf("STF"), lcAmarre("LCAmarre"), resultado("resultado") {
    // Each name gets the code at its end: with the code AEB, "resultado" becomes "resultadoAEB".
    for (std::string* name :
         {&masa, &rozamiento, &angulo, &anguloA1, &anguloa2, &stf, &lcAmarre, &resultado})
        name->append(code);
    // Must follow the loop, so that the code comes before the suffix: "resultadoAEB_valor".
    resultadoValor = resultado + "_valor";
}

std::vector<PrintKey> PrintKeys::list(std::initializer_list<PrintKey> rest) const {
    std::vector<PrintKey> keys = {PrintKey::input(masa, &CalculatorState::masa),
                                  PrintKey::input(rozamiento, &CalculatorState::rozamiento)};
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

namespace report {

namespace {

// The largest 32-bit integer stands for a count too big to hold, not for a real number of
// lashings.
constexpr std::int32_t kSaturated = std::numeric_limits<std::int32_t>::max();

// The sentence of a result that counts lashings or pairs, one whole sentence a count: "No se
// necesita ningún par…", "Se necesita 1 par…", "Se necesitan 3 pares…".
std::string needed(std::int32_t n, InformeText none, InformeCount some, const std::string& each) {
    // n must not be negative, because it is cast to unsigned below; the callers pass shownCount's
    // result, which is at least 0.
    if (n == 0)
        return fill(informeText(none), {each});
    return fill(informeCount(some, static_cast<unsigned long>(n)), {formatGroupedInt(n), each});
}

} // namespace

std::string figure(const PrintRecord& r, std::string_view key) {
    return formatFloat(r.number(key));
}

std::string newtons(const PrintRecord& r, std::string_view key) {
    return formatFloat(10.0f * r.number(key));
}

std::string datos(std::string_view text, std::initializer_list<std::string_view> values) {
    return informeText(InformeText::DatosTitulo) + fill(text, values);
}

std::string despliegue(std::string_view text, std::initializer_list<std::string_view> values) {
    return informeText(InformeText::DespliegueTitulo) + fill(text, values);
}

std::string storedResult(const PrintRecord& r, std::string_view key, const char* unit) {
    const std::string text = r.text(key);
    const auto value = parseNumber(text);
    // The infinite texts are compared literally, so they are caught even if parseNumber gives no
    // value for them. A possible result keeps its stored text as it is, and only then takes the
    // unit.
    if ((value && esImposible(*value)) || text == "inf" || text == "-inf")
        return informeText(InformeText::Imposible);
    return text + unit;
}

float storedCount(const PrintRecord& r, std::string_view key) {
    if (std::optional<float> v = parseNumber(r.text(key)))
        return *v;
    // NaN is not finite, so impossible and countText treat an unreadable count as one that cannot
    // be reached.
    return std::numeric_limits<float>::quiet_NaN();
}

bool impossible(float value) {
    // The finite test comes first and keeps NaN and infinity away from the rounding. A count of
    // -11 is possible and shows as 0.
    return !std::isfinite(value) || shownCount(value) == kSaturated;
}

std::string capacityText(float daN) {
    if (impossible(daN))
        return informeText(InformeText::Imposible);
    return formatGroupedInt(shownCount(daN));
}

std::string countText(float count) {
    return impossible(count) ? informeText(InformeText::Imposible) : formatInt(shownCount(count));
}

// An impossible result says so without a reason: the reason lies with the inputs, and the advice
// under the result names the one at fault.

ReportWords topOverWords(float count, float stf, bool tipping, const std::string& mark) {
    // Returns before the mark is added, so an impossible result carries none. A count of 0 does
    // get the mark, after its own sentence.
    if (impossible(count))
        return {informeText(InformeText::ImposibleFriccion), ""};
    return {
        needed(shownCount(count),
               tipping ? InformeText::NingunAmarreVuelcoLongitudinal
                       : InformeText::NingunAmarrePorEncima,
               tipping ? InformeCount::AmarresVuelcoLongitudinal : InformeCount::AmarresPorEncima,
               formatAmount(stf)) +
            mark,
        ""};
}

// Works as topOverWords does, but the caller chooses both sentences and no mark is added.
ReportWords pairsWords(float count, float lc, InformeText none, InformeCount some) {
    if (impossible(count))
        return {informeText(InformeText::ImposiblePares), ""};
    return {needed(shownCount(count), none, some, formatAmount(lc)), ""};
}

} // namespace report

} // namespace trinca
