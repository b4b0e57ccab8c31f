#include "report/ResultWords.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "calculators/ComputeHandlers.h"
#include "report/ReportTextTable.h"

#include <cmath>
#include <limits>

namespace trinca {

namespace {

namespace k = reportkeys;

constexpr std::int32_t kSaturated = std::numeric_limits<std::int32_t>::max();
bool impossible(float value) {
    return !std::isfinite(value) || shownCount(value) == kSaturated;
}

// The sentence of a result that counts lashings or pairs, one whole sentence a count: "No se
// necesita ningún par…", "Se necesita 1 par…", "Se necesitan 3 pares…".
std::string needed(std::int32_t n, ReportText none, ReportCount some, const std::string& each) {
    if (n == 0)
        return fill(reportText(none), {each});
    return fill(reportCount(some, static_cast<unsigned long>(n)), {formatGroupedInt(n), each});
}

// An impossible result says so without a reason: the reason lies with the inputs, and the advice
// under the result names the one at fault.

ResultWords topOver(float count, float stf, bool tipping, const std::string& mark) {
    if (impossible(count))
        return {reportText(ReportText::ImposibleFriccion), ""};
    return {needed(shownCount(count),
                   tipping ? ReportText::NingunAmarreVuelcoLongitudinal
                           : ReportText::NingunAmarrePorEncima,
                   tipping ? ReportCount::AmarresVuelcoLongitudinal : ReportCount::AmarresPorEncima,
                   formatAmount(stf)) +
                mark,
            ""};
}

// The AS calculator stores its recommended count as integer text only.
float storedCount(const PrintRecord& r, const char* key) {
    const std::string text = r.text(key);
    if (std::optional<float> v = parseNumber(text))
        return *v;
    return std::numeric_limits<float>::quiet_NaN();
}

ResultWords pairs(float count, float lc, ReportText none, ReportCount some) {
    if (impossible(count))
        return {reportText(ReportText::ImposiblePares), ""};
    return {needed(shownCount(count), none, some, formatAmount(lc)), ""};
}

ResultWords add(const PrintRecord& r) {
    if (r.text(k::kResultadoADD).empty())
        return {}; // nothing printed yet
    const float computed = r.number(k::kResultadoValorADD);
    const float recommended = storedCount(r, k::kResultadoADD);
    if (impossible(computed) || impossible(recommended))
        return {reportText(ReportText::ImposibleLC), ""};
    const std::string minimum = formatGroupedInt(2000);
    ResultWords w;
    w.words = fill(reportText(ReportText::TrincasADD), {capacityText(recommended)});
    w.notes = fill(reportText(ReportText::NotaADD), {capacityText(computed)}) +
              fill(shownCount(computed) > 2000 ? reportText(ReportText::SobreMinimoADD)
                                               : reportText(ReportText::MinimoADD),
                   {minimum});
    return w;
}

ResultWords adr(const PrintRecord& r) {
    const float r1 = r.number(k::kResultadoLongADR);
    const float r2 = r.number(k::kResultadoTransvADR);
    const float r3 = r.number(k::kResultadoSinADR);
    ResultWords w;
    w.words = fill(reportText(ReportText::AmarresADR),
                   {capacityText(r1), capacityText(r2), capacityText(r3)});
    w.notes = reportText(ReportText::NotasADR);
    if (impossible(r1) || impossible(r2) || impossible(r3))
        w.notes += "\n" + reportText(ReportText::NotaImposibleLC);
    return w;
}

} // namespace

std::string capacityText(float daN) {
    if (impossible(daN))
        return reportText(ReportText::Imposible);
    return formatGroupedInt(shownCount(daN));
}

std::string countText(float count) {
    return impossible(count) ? reportText(ReportText::Imposible) : formatInt(shownCount(count));
}

namespace {

// The words of the Parts' report, from the stored results alone: reports printed before the
// calculator gave its answer.
ResultWords storedResultWords(const PrintRecord& r, ReportLayout layout) {
    switch (layout) {
    case ReportLayout::AEB:
        return pairs(r.number(k::kResultadoValorAEB), r.number(k::kLCAEB),
                     ReportText::NingunParEnBucle, ReportCount::ParesEnBucle);
    case ReportLayout::APR:
        return pairs(r.number(k::kResultadoValorAPR), r.number(k::kLCAPR),
                     ReportText::NingunParDeMuelle, ReportCount::ParesDeMuelle);
    case ReportLayout::ADD:
        return add(r);
    case ReportLayout::AS: {
        if (r.text(k::kResultadoAS).empty())
            return {};
        ResultWords w = topOver(storedCount(r, k::kResultadoAS), r.number(k::kSTF), false, " (*)");
        if (w.notes.empty() && w.words.find("(*)") != std::string::npos)
            w.notes = reportText(ReportText::NotaRecomendacionAS);
        return w;
    }
    case ReportLayout::ASEVL:
        if (r.text(k::kResultadoAS).empty())
            return {};
        return topOver(storedCount(r, k::kResultadoAS), r.number(k::kSTFASEVL), true, "");
    case ReportLayout::ASED:
        return topOver(r.number(k::kResultadoValorASED), r.number(k::kSTFASED), false, "");
    case ReportLayout::ADR:
        return adr(r);
    case ReportLayout::COMPLETA:
        return {r.text(k::kResultadoCOMPLETA), ""};
    }
    return {};
}

} // namespace

ResultWords resultWords(const PrintRecord& record, ReportLayout layout) {
    ResultWords w = storedResultWords(record, layout);
    const std::string answer = record.answer ? record.answer->texto : std::string();
    if (answer.empty())
        return w;
    // The calculator's answer replaces the words; a mark the notes explain stays with it, and
    // notes about a figure go where no number holds the load.
    if (record.answer->imposible)
        return {answer, layout == ReportLayout::ADR ? reportText(ReportText::NotasADR) : ""};
    const std::string mark = " (*)";
    const bool marked = w.words.size() >= mark.size() &&
                        w.words.compare(w.words.size() - mark.size(), mark.size(), mark) == 0;
    w.words = answer + (marked && !w.notes.empty() ? mark : "");
    return w;
}

} // namespace trinca
