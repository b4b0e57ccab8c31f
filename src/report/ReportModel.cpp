#include "report/ReportModel.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "base/Transporte.h"
#include "calculators/CalculatorTexts.h"
#include "report/ReportSketch.h"
#include "report/ReportTextTable.h"
#include "report/ResultWords.h"

#include <optional>
#include <vector>

namespace trinca {

namespace {

// The captioned lines whose value is not empty, one a line.
struct Lines {
    std::string text;
    void operator()(ReportText caption, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : "\n") + fill(reportText(caption), {value});
    }
};

// The lines of the header whose value was handed over; a report printed before the header
// existed shows only the fixed lines.
std::string header(const PrintHeader& h) {
    Lines line;
    line(ReportText::CabeceraMetodo, h.metodo);
    line(ReportText::CabeceraTransporte, h.transporte);
    line(ReportText::CabeceraTipoCarga, h.tipoCarga);
    line(ReportText::CabeceraSuperficie, h.superficie);
    line(ReportText::CabeceraRozamiento, h.rozamiento);
    line(ReportText::CabeceraFecha, h.fecha);
    line(ReportText::CabeceraNorma, reportText(ReportText::Norma));
    line(ReportText::CabeceraVersion, h.version);
    return line.text;
}

// Away from the road, the development with the road's literals would be a wrong formula: the
// report names the coefficients the result was computed with instead.
std::optional<std::string> despliegueTransporte(const std::string& modo) {
    if (modo.empty())
        return std::nullopt;
    const std::vector<std::string> nombres = calcList(CalcList::Transportes);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (nombres[i] != modo)
            continue;
        const Coeficientes& c = coeficientes(static_cast<Transporte>(i));
        return informeText(InformeText::DespliegueTitulo) +
               fill(reportText(ReportText::DespliegueTransporte),
                    {modo, formatAmount(c.adelante), formatAmount(c.adelanteVuelco),
                     formatAmount(c.costado), formatAmount(c.czLongitudinal),
                     formatAmount(c.czCostado)});
    }
    return std::nullopt;
}

} // namespace

std::string identificationText(const PrintIdentification& id) {
    Lines line;
    line(ReportText::IdentMatriculaTractora, id.matriculaTractora);
    line(ReportText::IdentMatriculaRemolque, id.matriculaRemolque);
    line(ReportText::IdentCarroceria, id.carroceria);
    line(ReportText::IdentReferenciaCarga, id.referenciaCarga);
    line(ReportText::IdentLugar, id.lugar);
    line(ReportText::IdentConductor, id.conductor);
    return line.text;
}

ReportDocument buildReport(const PrintRecord& record, const MethodReport& report) {
    namespace k = reportkeys;
    MethodReportBlocks t = report.blocks ? report.blocks(record) : MethodReportBlocks{};
    if (std::optional<std::string> modo = despliegueTransporte(record.header.transporte))
        t.despliegue = *modo;
    // The development shows the formula without blocking: the blocking's subtraction follows it.
    if (const std::string bloqueo = record.text(k::kBloqueoInforme); !bloqueo.empty())
        t.despliegue += (t.despliegue.empty() ? "" : "\n\n") +
                        fill(reportText(ReportText::DespliegueBloqueo), {bloqueo});
    const ReportWords w = resultWords(record, t);
    // Where no number holds the load, the result says so too, whatever figure is stored.
    const bool imposible = record.answer && record.answer->imposible;
    const std::string resultado = imposible ? informeText(InformeText::Imposible) : t.resultado;
    std::string adviceText;
    for (const auto& [code, text] : record.advice)
        adviceText += (adviceText.empty() ? "" : "\n") + text;
    ReportDocument d;
    d.blocks = {
        {ReportBlockKind::Title, reportText(ReportText::DocumentoTitulo)},
        {ReportBlockKind::Header, header(record.header)},
        {ReportBlockKind::Identification, identificationText(record.identification)},
        {ReportBlockKind::Data, t.datos},
        {ReportBlockKind::Formula, t.despliegue},
        {ReportBlockKind::Result, reportText(ReportText::Resultado) + resultado},
        {ReportBlockKind::Words, w.words},
        {ReportBlockKind::Advice, adviceText},
        {ReportBlockKind::Notes, w.notes},
    };
    d.signer = record.identification.conductor;
    d.sketch = sketchOf(record);
    return d;
}

} // namespace trinca
