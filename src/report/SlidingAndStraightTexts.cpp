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

std::string value(PreferenceStore& prefs, const char* key) {
    return formatFloat(prefs.getFloat(key));
}

// One of the three straight-lashing cases: its coefficient and the result computed with it.
std::string casoADR(PreferenceStore& prefs, ReportText heading, const char* coeficiente,
                    const char* resultKey) {
    return fill(reportText(ReportText::CasoADR),
                {reportText(heading), coeficiente, value(prefs, k::kMasaADR),
                 value(prefs, k::kRozamientoADR), value(prefs, k::kAnguloADR),
                 value(prefs, resultKey)});
}

} // namespace

ReportTexts reportTextsASED(PreferenceStore& prefs) {
    const std::string masa = value(prefs, k::kMasaASED);
    const std::string mu = value(prefs, k::kRozamientoASED);
    const std::string a = value(prefs, k::kAnguloASED);
    ReportTexts t;
    t.datos = reportText(ReportText::DatosTitulo) +
              fill(reportText(ReportText::DatosASED),
                   {masa, mu, formatFloat(10.0f * prefs.getFloat(k::kSTFASED)), a});
    t.despliegue =
        reportText(ReportText::DespliegueTitulo) +
        fill(reportText(ReportText::DespliegueASED),
             {mu, masa, a, value(prefs, k::kSTFASED), value(prefs, k::kResultadoValorASED)});
    t.resultado = countText(prefs.getFloat(k::kResultadoValorASED));
    return t;
}

ReportTexts reportTextsADR(PreferenceStore& prefs) {
    ReportTexts t;
    t.datos = reportText(ReportText::DatosTitulo) +
              fill(reportText(ReportText::DatosADR),
                   {value(prefs, k::kMasaADR), value(prefs, k::kRozamientoADR),
                    value(prefs, k::kAnguloADR)});
    t.despliegue =
        reportText(ReportText::DespliegueTitulo) +
        casoADR(prefs, ReportText::ConBloqueoLongitudinal, "0,5", k::kResultadoLongADR) +
        casoADR(prefs, ReportText::ConBloqueoTransversal, "0,8", k::kResultadoTransvADR) +
        casoADR(prefs, ReportText::SinBloqueo, "1", k::kResultadoSinADR);
    const auto daN = [&](const char* key) { return capacityText(prefs.getFloat(key)) + " daN"; };
    t.resultado = daN(k::kResultadoLongADR) + " / " + daN(k::kResultadoTransvADR) + " / " +
                  daN(k::kResultadoSinADR);
    return t;
}

} // namespace trinca
