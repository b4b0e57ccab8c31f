/*
 * Builds the data, working and result texts of two reports from the numbers kept in a print
 * record. Each number is turned into text and handed to a stored phrase as a list, so the order of
 * a list must match the places in its phrase. Apart from one scaling by ten, the results are read
 * from the record and not worked out again.
 */
#include "report/SlidingAndStraightTexts.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "calculators/ComputeHandlers.h"
#include "report/ReportTextTable.h"
#include "report/ResultWords.h"

namespace trinca {

namespace {

namespace k = reportkeys;

std::string value(const PrintRecord& r, const char* key) {
    return formatFloat(r.number(key));
}

// One of the three straight-lashing cases: its coefficient and the result computed with it.
std::string casoADR(const PrintRecord& r, ReportText heading, const char* coeficiente,
                    const char* resultKey) {
    // The coefficient is only printed: the result comes from the record under its own key, so
    // changing one leaves the other as it was.
    return fill(reportText(ReportText::CasoADR),
                {reportText(heading), coeficiente, value(r, k::kMasaADR),
                 value(r, k::kRozamientoADR), value(r, k::kAnguloADR), value(r, resultKey)});
}

} // namespace

ReportTexts reportTextsASED(const PrintRecord& r) {
    const std::string masa = value(r, k::kMasaASED);
    const std::string mu = value(r, k::kRozamientoASED);
    const std::string a = value(r, k::kAnguloASED);
    ReportTexts t;
    // The STF goes in here times ten and in the working below as stored: a stored 35 is passed as
    // 350, then as 35.
    t.datos = reportText(ReportText::DatosTitulo) +
              fill(reportText(ReportText::DatosASED),
                   {masa, mu, formatFloat(10.0f * r.number(k::kSTFASED)), a});
    t.despliegue = reportText(ReportText::DespliegueTitulo) +
                   fill(reportText(ReportText::DespliegueASED),
                        {mu, masa, a, value(r, k::kSTFASED), value(r, k::kResultadoValorASED)});
    t.resultado = countText(r.number(k::kResultadoValorASED));
    return t;
}

ReportTexts reportTextsADR(const PrintRecord& r) {
    ReportTexts t;
    t.datos = reportText(ReportText::DatosTitulo) +
              fill(reportText(ReportText::DatosADR),
                   {value(r, k::kMasaADR), value(r, k::kRozamientoADR), value(r, k::kAnguloADR)});
    t.despliegue = reportText(ReportText::DespliegueTitulo) +
                   casoADR(r, ReportText::ConBloqueoLongitudinal, "0,5", k::kResultadoLongADR) +
                   casoADR(r, ReportText::ConBloqueoTransversal, "0,8", k::kResultadoTransvADR) +
                   casoADR(r, ReportText::SinBloqueo, "1", k::kResultadoSinADR);
    const auto daN = [&](const char* key) { return capacityText(r.number(key)) + " daN"; };
    t.resultado = daN(k::kResultadoLongADR) + " / " + daN(k::kResultadoTransvADR) + " / " +
                  daN(k::kResultadoSinADR);
    return t;
}

} // namespace trinca
