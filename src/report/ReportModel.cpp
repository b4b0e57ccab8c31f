#include "report/ReportModel.h"

#include "base/ReportKeys.h"
#include "calculators/PrintHeader.h"
#include "report/ResultWords.h"

namespace trinca {

namespace {

namespace k = reportkeys;

// The lines of the header whose value was handed over; a report printed before the header
// existed shows only the fixed lines.
std::string header(PreferenceStore& values) {
    std::string text;
    const auto line = [&](const char* caption, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : "\n") + std::string(caption) + value;
    };
    line("Método: ", values.getString(k::kMetodoInforme));
    line("Tipo de carga: ", values.getString(k::kTipoCargaInforme));
    line("Superficie: ", values.getString(k::kSuperficieInforme));
    line("Fecha: ", values.getString(k::kFechaInforme));
    line("Norma: ", "EN 12195-1:2010");
    line("Versión de Trinca: ", values.getString(k::kVersionInforme));
    return text;
}

} // namespace

ReportDocument buildReport(PreferenceStore& values, ReportLayout layout) {
    const ReportTexts t = reportTexts(values, layout);
    const ResultWords w = resultWords(values, layout);
    std::string adviceText;
    for (const auto& [code, text] : storedAdvice(values.getString(k::kAvisosInforme)))
        adviceText += (adviceText.empty() ? "" : "\n") + text;
    ReportDocument d;
    d.blocks = {
        {ReportBlockKind::Title, "Informe de cálculo de amarres"},
        {ReportBlockKind::Header, header(values)},
        {ReportBlockKind::Data, t.datos},
        {ReportBlockKind::Formula, t.despliegue},
        {ReportBlockKind::Result, kResultadoInforme + t.resultado},
        {ReportBlockKind::Words, w.words},
        {ReportBlockKind::Advice, adviceText},
        {ReportBlockKind::Notes, w.notes},
    };
    return d;
}

} // namespace trinca
