// The diagonal lashing's report: its data, its formula, the LC each of four lashings needs.
#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/ADD/ADD.h"

namespace trinca {

namespace {

using namespace report;

// k.resultado: the LC the calculate action recommends, the lashing points' minimum included.
const PrintKeys k{"ADD"};
constexpr const char* kValor = "add_resultado"; // the LC computed

// The words quote the recommended capacity and the notes the computed one. With 428 daN computed,
// the words give 2000 and the notes give 428 with the text about the minimum.
ReportWords words(const PrintRecord& r) {
    if (r.text(k.resultado).empty())
        return {}; // nothing printed yet
    const float computed = r.number(kValor);
    const float recommended = storedCount(r, k.resultado);
    // Both figures are tested because the floor can hide a bad one: a negative computed capacity
    // is stored as 2000, which alone looks like an ordinary answer.
    if (impossible(computed) || impossible(recommended))
        return {informeText(InformeText::ImposibleLC), ""};
    const std::string minimum = formatGroupedInt(2000);
    ReportWords w;
    w.words = fill(informeText(InformeText::TrincasADD), {capacityText(recommended)});
    // The choice compares the whole count shown, not the raw float, and a count of exactly 2000
    // still takes the minimum's text.
    w.notes = fill(informeText(InformeText::NotaADD), {capacityText(computed)}) +
              fill(shownCount(computed) > 2000 ? informeText(InformeText::SobreMinimoADD)
                                               : informeText(InformeText::MinimoADD),
                   {minimum});
    return w;
}

MethodReportBlocks blocks(const PrintRecord& r) {
    // The bindings follow the order of the key list, so a key moved there must move here too, and
    // in the lists that fill the texts below.
    const auto [masa, mu, a, b] = figures(r, {k.masa, k.rozamiento, k.anguloA1, k.anguloa2});
    // The worked formula ends in the computed capacity, while the result line shows the stored,
    // floored one, so the two differ whenever the floor applies.
    return {.datos = datos(informeText(InformeText::DatosADD), {masa, mu, a, b}),
            .despliegue = despliegue(informeText(InformeText::DespliegueADD),
                                     {masa, mu, a, b, figure(r, kValor)}),
            .resultado = storedResult(r, k.resultado, " daN"),
            .spoken = words(r)};
}

} // namespace

MethodReport reportADD() {
    using S = CalculatorState;
    // The keys listed here are the ones the blocks read back. The computed capacity is recorded
    // from the state's unfloored field, and the recommended one is a text already stored by the
    // calculation.
    return {.keys = k.list({PrintKey::input(k.anguloA1, &S::angulo),
                            PrintKey::input(k.anguloa2, &S::angulob),
                            PrintKey::result(kValor, ownField(&ADDState::resultado)),
                            PrintKey::text(k.resultado)}),
            .blocks = blocks};
}

} // namespace trinca
