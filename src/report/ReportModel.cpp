#include "report/ReportModel.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "base/Transporte.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/PrintHeader.h"
#include "report/ReportTextTable.h"
#include "report/ResultWords.h"

#include <optional>
#include <vector>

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
    line(ReportText::CabeceraTransporte, values.getString(k::kTransporteInforme));
    line(ReportText::CabeceraTipoCarga, values.getString(k::kTipoCargaInforme));
    line(ReportText::CabeceraSuperficie, values.getString(k::kSuperficieInforme));
    line(ReportText::CabeceraRozamiento, values.getString(k::kRozamientoInforme));
    line(ReportText::CabeceraFecha, values.getString(k::kFechaInforme));
    line(ReportText::CabeceraNorma, reportText(ReportText::Norma));
    line(ReportText::CabeceraVersion, values.getString(k::kVersionInforme));
    return text;
}

// Away from the road, the development with the road's literals would be a wrong formula: the
// report names the coefficients the result was computed with instead.
std::optional<std::string> despliegueTransporte(PreferenceStore& values) {
    const std::string modo = values.getString(k::kTransporteInforme);
    if (modo.empty())
        return std::nullopt;
    const std::vector<std::string> nombres = calcList(CalcList::Transportes);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (nombres[i] != modo)
            continue;
        const Coeficientes& c = coeficientes(static_cast<Transporte>(i));
        return reportText(ReportText::DespliegueTitulo) +
               fill(reportText(ReportText::DespliegueTransporte),
                    {modo, formatAmount(c.adelante), formatAmount(c.adelanteVuelco),
                     formatAmount(c.costado), formatAmount(c.czLongitudinal),
                     formatAmount(c.czCostado)});
    }
    return std::nullopt;
}

} // namespace

ReportDocument buildReport(PreferenceStore& values, ReportLayout layout) {
    ReportTexts t = reportTexts(values, layout);
    if (std::optional<std::string> modo = despliegueTransporte(values))
        t.despliegue = *modo;
    // The development shows the formula without blocking: the blocking's subtraction follows it.
    if (const std::string bloqueo = values.getString(k::kBloqueoInforme); !bloqueo.empty())
        t.despliegue += (t.despliegue.empty() ? "" : "\n\n") +
                        fill(reportText(ReportText::DespliegueBloqueo), {bloqueo});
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
