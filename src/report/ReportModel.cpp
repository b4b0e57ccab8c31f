#include "report/ReportModel.h"

#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "calculators/PrintHeader.h"
#include "report/ReportTextTable.h"
#include "report/ResultWords.h"

namespace trinca {

namespace {

namespace k = reportkeys;

// The lines of the header whose value was handed over; a report printed before the header
// existed shows only the fixed lines.
std::string header(PreferenceStore& values) {
    std::string text;
    const auto line = [&](ReportText caption, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : "\n") + fill(reportText(caption), {value});
    };
    line(ReportText::CabeceraMetodo, values.getString(k::kMetodoInforme));
    line(ReportText::CabeceraTipoCarga, values.getString(k::kTipoCargaInforme));
    line(ReportText::CabeceraSuperficie, values.getString(k::kSuperficieInforme));
    line(ReportText::CabeceraRozamiento, values.getString(k::kRozamientoInforme));
    line(ReportText::CabeceraFecha, values.getString(k::kFechaInforme));
    line(ReportText::CabeceraNorma, reportText(ReportText::Norma));
    line(ReportText::CabeceraVersion, values.getString(k::kVersionInforme));
    return text;
}

} // namespace

ReportDocument buildReport(PreferenceStore& values, ReportLayout layout) {
    const ReportTexts t = reportTexts(values, layout);
    const ResultWords w = resultWords(values, layout);
    // Where no number holds the load, the result says so too, whatever figure is stored.
    const bool imposible = values.getString(k::kRespuestaImposible) == "si";
    const std::string resultado = imposible ? reportText(ReportText::Imposible) : t.resultado;
    std::string adviceText;
    for (const auto& [code, text] : storedAdvice(values.getString(k::kAvisosInforme)))
        adviceText += (adviceText.empty() ? "" : "\n") + text;
    ReportDocument d;
    d.blocks = {
        {ReportBlockKind::Title, reportText(ReportText::DocumentoTitulo)},
        {ReportBlockKind::Header, header(values)},
        {ReportBlockKind::Data, t.datos},
        {ReportBlockKind::Formula, t.despliegue},
        {ReportBlockKind::Result, reportText(ReportText::Resultado) + resultado},
        {ReportBlockKind::Words, w.words},
        {ReportBlockKind::Advice, adviceText},
        {ReportBlockKind::Notes, w.notes},
    };
    return d;
}

} // namespace trinca
