// The top-over lashing's report against tipping and sliding: its data, the five cases, the
// lashings the largest of them needs.
#include "calculators/methods/AS/ReportAS.h"

#include "base/TextTable.h"
#include "calculators/methods/AS/AS.h"

namespace trinca {

namespace reportas {

namespace {

// These names serve both when the keys are written, in loadKeys(), and when the figures are read
// back, so the two sides cannot drift apart.
constexpr const char* kAlto = "alto";
constexpr const char* kAncho = "ancho";
constexpr const char* kLargo = "largo";

} // namespace

// Built on the first call, so it can be used during the start-up of other units, and the returned
// reference stays valid until the program ends.
const PrintKeys& keys() {
    static const PrintKeys k{"AS"};
    return k;
}

// The shared load keys come first and the caller's follow in the order given.
std::vector<PrintKey> loadKeys(std::initializer_list<PrintKey> rest) {
    using S = CalculatorState;
    std::vector<PrintKey> out =
        keys().list({PrintKey::input(keys().anguloA1, &S::angulo), PrintKey::input(kAlto, &S::alto),
                     PrintKey::input(kAncho, &S::ancho), PrintKey::input(kLargo, &S::largo)});
    // The elements of an initializer_list are const, so they are copied into the vector, not
    // moved.
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::string datos(const PrintRecord& r, std::string_view stfKey, std::string_view lcKey) {
    using namespace report;
    const PrintKeys& k = keys();
    // The qualifier is needed: inside reportas the plain name datos finds this function before the
    // one in report. The strengths go through newtons(), the other values through figure().
    return report::datos(informeText(InformeText::DatosAS),
                         {figure(r, k.masa), figure(r, k.rozamiento), newtons(r, stfKey),
                          newtons(r, lcKey), figure(r, k.anguloA1), figure(r, kAlto),
                          figure(r, kAncho), figure(r, kLargo)});
}

// The caller names the strength and result keys, so each calculator prints its own figures in the
// same text.
std::string vuelcoLongitudinal(const PrintRecord& r, std::string_view stfKey,
                               std::string_view resultKey) {
    using namespace report;
    return fill(informeText(InformeText::VuelcoLongitudinal),
                {figure(r, keys().masa), figure(r, kAlto), figure(r, kLargo), newtons(r, stfKey),
                 figure(r, keys().anguloA1), figure(r, resultKey)});
}

} // namespace reportas

namespace {

using namespace report;
using namespace reportas;

// Written by the AS calculator only.
constexpr const char* kSTF = "STF";
constexpr const char* kLC = "LC";
constexpr const char* kAsevl = "asevl_resultado";
constexpr const char* kAsevt1 = "asevt1_resultado";
constexpr const char* kAsevt2 = "asevt2_resultado";
constexpr const char* kAsedl = "asedl_resultado";
constexpr const char* kAsedt = "asedt_resultado";

// An empty stored text means there is no recommendation to put into words, so the words stay empty
// too.
ReportWords words(const PrintRecord& r) {
    const std::string& recomendado = keys().resultado;
    if (r.text(recomendado).empty())
        return {};
    ReportWords w = topOverWords(storedCount(r, recomendado), r.number(kSTF), false, " (*)");
    // The footnote is added only if its mark (*) really appears in the sentence and topOverWords()
    // has not already supplied notes.
    if (w.notes.empty() && w.words.find("(*)") != std::string::npos)
        w.notes = informeText(InformeText::NotaRecomendacionAS);
    return w;
}

// Sets the title, then appends tipping lengthwise, tipping sideways with STF and with LC, and
// sliding in both directions. The order of the += lines is the order on paper.
MethodReportBlocks blocks(const PrintRecord& r) {
    const PrintKeys& k = keys();
    const auto [masa, mu, a] = figures(r, {k.masa, k.rozamiento, k.anguloA1});
    const std::string alto = figure(r, kAlto);
    const std::string ancho = figure(r, kAncho);
    const std::string stf = figure(r, kSTF);
    MethodReportBlocks b;
    b.datos = reportas::datos(r, kSTF, kLC);
    b.despliegue = informeText(InformeText::DespliegueEvitarTitulo);
    b.despliegue += vuelcoLongitudinal(r, kSTF, kAsevl);
    b.despliegue += fill(informeText(InformeText::VuelcoTransversalSTF),
                         {masa, newtons(r, kSTF), a, alto, ancho, figure(r, kAsevt1)});
    b.despliegue += fill(informeText(InformeText::VuelcoTransversalLC),
                         {masa, newtons(r, kLC), a, alto, ancho, figure(r, kAsevt2)});
    // The sliding texts take the STF as stored, through figure(), while the tipping texts take it
    // through newtons(); exchanging them would print a number in the wrong unit.
    b.despliegue += fill(informeText(InformeText::DeslizamientoLongitudinal),
                         {mu, masa, a, stf, figure(r, kAsedl)});
    b.despliegue += fill(informeText(InformeText::DeslizamientoTransversal),
                         {mu, masa, a, stf, figure(r, kAsedt)});
    b.resultado = storedResult(r, k.resultado);
    b.spoken = words(r);
    return b;
}

} // namespace

// The single results are stored beside the inputs because blocks() prints each case from the
// record without calculating again. A key missing here leaves its figure without a source there.
MethodReport reportAS() {
    using S = CalculatorState;
    return {.keys = loadKeys({PrintKey::input(kSTF, &S::stf), PrintKey::input(kLC, &S::lc),
                              PrintKey::result(kAsevl, ownField(&ASState::asevl_resultado)),
                              PrintKey::result(kAsevt1, ownField(&ASState::asevt1_resultado)),
                              PrintKey::result(kAsevt2, ownField(&ASState::asevt2_resultado)),
                              PrintKey::result(kAsedl, ownField(&ASState::asedl_resultado)),
                              PrintKey::result(kAsedt, ownField(&ASState::asedt_resultado)),
                              PrintKey::text(keys().resultado)}),
            .blocks = blocks};
}

} // namespace trinca
