#include "report/ReportTexts.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "calculators/Advice.h"
#include "calculators/CalculatorTable.h"
#include "report/SlidingAndStraightTexts.h"

namespace trinca {

namespace {

namespace k = reportkeys;

// The texts carry the decimal commas, dashes and spacing of the printed report form character
// for character: drivers compare them with the paper sheet, so none of it is tidied here.
const char* const kDatos = "DATOS INTRODUCIDOS:\n\n";
const char* const kDespliegue = "DESPLIEGUE DE LA FÓRMULA:\n \n";
const char* const kDespliegueAS = "DESPLIEGUE DE LA FÓRMULA PARA EVITAR:\n \n";

// A stored result that no number of lashings reaches reads "imposible"; the stored text keeps its
// number, since files written before rely on it.
std::string storedResult(PreferenceStore& prefs, const char* key, const char* unit = "") {
    const std::string text = prefs.getString(key);
    const auto value = parseNumber(text);
    if ((value && esImposible(*value)) || text == "inf" || text == "-inf")
        return "imposible";
    return text + unit;
}

struct Values {
    PreferenceStore& prefs;
    std::string operator()(const char* key) const { return formatFloat(prefs.getFloat(key)); }
    // A strength shown in newtons: the daN entry times 10, in single precision.
    std::string times10(const char* key) const { return formatFloat(10.0f * prefs.getFloat(key)); }
};

ReportTexts aeb(PreferenceStore& prefs) {
    Values v{prefs};
    const std::string masa = v(k::kMasaAEB);
    const std::string mu = v(k::kRozamientoAEB);
    const std::string a1 = v(k::kAnguloA1AEB);
    const std::string b = v(k::kAnguloA2AEB);
    const std::string lc = v(k::kLCAEB);
    ReportTexts t;
    t.datos = std::string(kDatos) + "m = masa(kg) = " + masa + "\n" + "µ = rozamiento = " + mu +
              "\n" + "FR (daN) = LC (daN) * 10 = " + v.times10(k::kLCAEB) + "\n" + "α1 = " + a1 +
              "\n" + "β = β1 = β2 = " + b + "\n";
    t.despliegue = std::string(kDespliegue) + "n ≥ (" + masa + " * 9,81 * (0,5 - 1 * 0,75 * " + mu +
                   ")) / (" + lc + " * 10 * (cos(" + a1 + ") * sen(" + b + ") + cos(0) * sen (" +
                   b + ") * sen(90) + 0,75 * " + mu + " * sen(" + a1 + ") + 0,75 * " + mu +
                   " * sen(0)))) = " + v(k::kResultadoValorAEB);
    t.resultado = storedResult(prefs, k::kResultadoAEB);
    return t;
}

ReportTexts add(PreferenceStore& prefs) {
    Values v{prefs};
    const std::string masa = v(k::kMasaADD);
    const std::string mu = v(k::kRozamientoADD);
    const std::string a = v(k::kAnguloA1ADD);
    const std::string b = v(k::kAnguloA2ADD);
    ReportTexts t;
    t.datos = std::string(kDatos) + "m = masa(kg) = " + masa + "\n" + "µ = rozamiento = " + mu +
              "\n" + "α = " + a + "\n" + "β = " + b + "\n";
    t.despliegue = std::string(kDespliegue) + "FR ≥ (" + masa + " * 9,81 * (0,8 – (" + mu +
                   " * 0,75 * 1))) / (2 * (cos(" + a + ") * cos(" + b + ") + " + mu +
                   " * 0,75 * sen(" + a + ")) / 10 = " + v(k::kResultadoValorADD);
    t.resultado = storedResult(prefs, k::kResultadoADD, " daN");
    return t;
}

ReportTexts apr(PreferenceStore& prefs) {
    Values v{prefs};
    const std::string masa = v(k::kMasaAPR);
    const std::string mu = v(k::kRozamientoAPR);
    const std::string lc = v(k::kLCAPR);
    const std::string a = v(k::kAnguloAAPR);
    const std::string b = v(k::kAnguloBAPR);
    ReportTexts t;
    t.datos = std::string(kDatos) + "m = masa(kg) = " + masa + "\n" + "µ = rozamiento = " + mu +
              "\n" + "LC(daN) = " + lc + "\n" + "α = " + a + "\n" + "β = " + b + "\n";
    t.despliegue = std::string(kDespliegue) + "n ≥ (" + masa + " * 9,81 * (0,8 - 0,75 * " + mu +
                   "* 1)/(2 *" + lc + " * 10 * sen(" + a + " * 0,75 * " + mu + " + 2 * " + lc +
                   " * 10 * cos(" + a + ") * cos(" + b + ") = " + v(k::kResultadoValorAPR);
    t.resultado = storedResult(prefs, k::kResultadoAPR);
    return t;
}

// The AS data text; the two calculators that print it keep their strengths under different keys.
std::string datosAS(const Values& v, const char* stfKey, const char* lcKey) {
    return std::string(kDatos) + "m = masa(kg) = " + v(k::kMasaAS) + "\n" +
           "µ = rozamiento = " + v(k::kRozamientoAS) + "\n" +
           "STF(daN) * 10 = " + v.times10(stfKey) + " N \n" + "LC(daN) * 10 = " + v.times10(lcKey) +
           " N \n" + "α = " + v(k::kAnguloA1AS) + "\n" + "Alto(m) = " + v(k::kAlto) +
           "/ Ancho(m) = " + v(k::kAncho) + "/ Largo(m) = " + v(k::kLargo);
}

std::string vuelcoLongitudinal(const Values& v, const char* stfKey, const char* resultKey) {
    return "VUELCO LONG. (Cx=0,8 y Fs=1,25) ->  ((" + v(k::kMasaAS) + " * 9,81) * (0.8 * " +
           v(k::kAlto) + " - 1 * " + v(k::kLargo) + ")  / ((2 * " + v.times10(stfKey) + " * sen(" +
           v(k::kAnguloA1AS) + ") * " + v(k::kLargo) + ")) * 1,25 = " + v(resultKey) + "\n";
}

ReportTexts as(PreferenceStore& prefs) {
    Values v{prefs};
    const std::string masa = v(k::kMasaAS);
    const std::string mu = v(k::kRozamientoAS);
    const std::string a = v(k::kAnguloA1AS);
    const std::string alto = v(k::kAlto);
    const std::string ancho = v(k::kAncho);
    const std::string stf = v(k::kSTF);
    const std::string stf10 = v.times10(k::kSTF);
    const std::string lc10 = v.times10(k::kLC);
    ReportTexts t;
    t.datos = datosAS(v, k::kSTF, k::kLC);
    t.despliegue = std::string(kDespliegueAS);
    t.despliegue += vuelcoLongitudinal(v, k::kSTF, k::kAsevl);
    t.despliegue += "VUELCO TRANSV. (Ft=STF, Cy=0,5 y Fs=1,10) ->  ((" + masa +
                    " * 9,81) / ((2 * " + stf10 + " * sen(" + a + "))) * (0,5 * (" + alto + "/" +
                    ancho + ") – 1)) * 1,1 = " + v(k::kAsevt1) + "\n";
    t.despliegue += "VUELCO TRANSV. (Ft=LC/2, Cy=0,6 y Fs=1,10) ->  ((" + masa +
                    " * 9,81) / ((2 * " + lc10 + "/2 * sen(" + a + "))) * (0,6 * (" + alto + "/" +
                    ancho + ") – 1)) * 1,1 = " + v(k::kAsevt2) + "\n";
    t.despliegue += "DESLIZ. LONG. (Cx=0,8 y Fs=1,25)-> ((0,8 - (" + mu + " * 1)) * " + masa +
                    " * 9,81) / (2 * " + mu + " * sen(" + a + ") * " + stf +
                    " * 10) * 1,25 = " + v(k::kAsedl) + "\n";
    t.despliegue += "DESLIZ. TRANSV. (Cy=0,5 y Fs=1,10)-> ((0,5 - (" + mu + " * 1)) * " + masa +
                    " * 9,81) / (2 * " + mu + " * sen(" + a + ") * " + stf +
                    " * 10) * 1,10 = " + v(k::kAsedt) + "\n";
    t.resultado = storedResult(prefs, k::kResultadoAS);
    return t;
}

// The ASEVL calculator computes the longitudinal tipping case alone: the report shows its own
// data and that one block, never the AS calculator's figures for the other cases.
ReportTexts asevl(PreferenceStore& prefs) {
    Values v{prefs};
    ReportTexts t;
    t.datos = datosAS(v, k::kSTFASEVL, k::kLCASEVL);
    t.despliegue =
        std::string(kDespliegueAS) + vuelcoLongitudinal(v, k::kSTFASEVL, k::kResultadoValorASEVL);
    t.resultado = storedResult(prefs, k::kResultadoAS);
    return t;
}

} // namespace

const CalculatorSpec* reportCalculator(PreferenceStore& prefs, const std::string& code) {
    // Calculators that share a report code store their method code as its origin; the first of
    // them is the one an unknown origin falls back to.
    const CalculatorSpec* chosen = nullptr;
    std::optional<std::string> origin;
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (!spec.print.reportCode || code != spec.print.reportCode)
            continue;
        if (!chosen) {
            chosen = &spec;
            continue;
        }
        if (!origin)
            origin = prefs.getString(k::kOrigenAS);
        if (*origin == spec.code)
            chosen = &spec;
    }
    return chosen;
}

std::optional<ReportLayout> reportLayout(PreferenceStore& prefs, const std::string& code) {
    if (const CalculatorSpec* spec = reportCalculator(prefs, code))
        return spec->print.layout;
    return std::nullopt;
}

ReportTexts reportTexts(PreferenceStore& prefs, ReportLayout layout) {
    switch (layout) {
    case ReportLayout::AEB:
        return aeb(prefs);
    case ReportLayout::ADD:
        return add(prefs);
    case ReportLayout::APR:
        return apr(prefs);
    case ReportLayout::AS:
        return as(prefs);
    case ReportLayout::ASEVL:
        return asevl(prefs);
    case ReportLayout::ASED:
        return reportTextsASED(prefs);
    case ReportLayout::ADR:
        return reportTextsADR(prefs);
    }
    return {};
}

} // namespace trinca
