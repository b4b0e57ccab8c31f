#include "report/SlidingAndStraightTexts.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "calculators/ComputeHandlers.h"
#include "report/ResultWords.h"

namespace trinca {

namespace {

namespace k = reportkeys;

const char* const kDatos = "DATOS INTRODUCIDOS:\n\n";
const char* const kDespliegue = "DESPLIEGUE DE LA FÓRMULA:\n \n";

std::string value(PreferenceStore& prefs, const char* key) {
    return formatFloat(prefs.getFloat(key));
}

// One of the three straight-lashing cases: its coefficient and the result computed with it.
std::string casoADR(PreferenceStore& prefs, const char* heading, const char* coeficiente,
                    const char* resultKey) {
    const std::string masa = value(prefs, k::kMasaADR);
    const std::string mu = value(prefs, k::kRozamientoADR);
    const std::string a = value(prefs, k::kAnguloADR);
    return std::string(heading) + " (c=" + coeficiente + ") ->  LC ≥ ((" + masa + " * (" +
           coeficiente + " - " + mu + " * 0,75)) * 9,81) / (2 * (cos(" + a + ") + " + mu +
           " * 0,75 * sen(" + a + "))) / 10 = " + value(prefs, resultKey) + "\n";
}

} // namespace

ReportTexts reportTextsASED(PreferenceStore& prefs) {
    const std::string masa = value(prefs, k::kMasaASED);
    const std::string mu = value(prefs, k::kRozamientoASED);
    const std::string a = value(prefs, k::kAnguloASED);
    const std::string stf = value(prefs, k::kSTFASED);
    ReportTexts t;
    t.datos = std::string(kDatos) + "m = masa(kg) = " + masa + "\n" + "µ = rozamiento = " + mu +
              "\n" + "STF(daN) * 10 = " + formatFloat(10.0f * prefs.getFloat(k::kSTFASED)) +
              " N \n" + "α = " + a + "\n";
    t.despliegue = std::string(kDespliegue) + "n ≥ ((0,8 - " + mu + ") * (" + masa +
                   " * 9,81)) / ((" + mu + " + " + mu + ") * sen(" + a + ") * " + stf +
                   " * 10) * 1,25 = " + value(prefs, k::kResultadoValorASED);
    t.resultado = countText(prefs.getFloat(k::kResultadoValorASED));
    return t;
}

ReportTexts reportTextsADR(PreferenceStore& prefs) {
    ReportTexts t;
    t.datos = std::string(kDatos) + "m = masa(kg) = " + value(prefs, k::kMasaADR) + "\n" +
              "µ = rozamiento = " + value(prefs, k::kRozamientoADR) + "\n" +
              "α = " + value(prefs, k::kAnguloADR) + "\n";
    t.despliegue = std::string(kDespliegue) +
                   casoADR(prefs, "CON BLOQUEO LONG.", "0,5", k::kResultadoLongADR) +
                   casoADR(prefs, "CON BLOQUEO TRANSV.", "0,8", k::kResultadoTransvADR) +
                   casoADR(prefs, "SIN BLOQUEO", "1", k::kResultadoSinADR);
    const auto daN = [&](const char* key) { return capacityText(prefs.getFloat(key)) + " daN"; };
    t.resultado = daN(k::kResultadoLongADR) + " / " + daN(k::kResultadoTransvADR) + " / " +
                  daN(k::kResultadoSinADR);
    return t;
}

} // namespace trinca
