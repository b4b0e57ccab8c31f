#include "report/ReportTexts.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/CalculatorTable.h"
#include "report/ReportTextTable.h"
#include "report/SlidingAndStraightTexts.h"

namespace trinca {

namespace {

namespace k = reportkeys;

// A stored result that no number of lashings reaches reads "imposible"; the stored text keeps its
// number, since files written before rely on it.
std::string storedResult(const PrintRecord& r, const char* key, const char* unit = "") {
    const std::string text = r.text(key);
    const auto value = parseNumber(text);
    if ((value && esImposible(*value)) || text == "inf" || text == "-inf")
        return reportText(ReportText::Imposible);
    return text + unit;
}

struct Values {
    const PrintRecord& r;
    std::string operator()(const char* key) const { return formatFloat(r.number(key)); }
    // A strength shown in newtons: the daN entry times 10, in single precision.
    std::string times10(const char* key) const { return formatFloat(10.0f * r.number(key)); }
};

// The data and formula texts come from the table, the values from the store: the table keeps the
// printed form's decimal commas, dashes and spacing, which drivers compare with the paper sheet.
std::string datos(ReportText id, std::initializer_list<std::string_view> values) {
    return reportText(ReportText::DatosTitulo) + fill(reportText(id), values);
}

std::string despliegue(ReportText id, std::initializer_list<std::string_view> values) {
    return reportText(ReportText::DespliegueTitulo) + fill(reportText(id), values);
}

ReportTexts aeb(const PrintRecord& r) {
    Values v{r};
    const std::string masa = v(k::kMasaAEB);
    const std::string mu = v(k::kRozamientoAEB);
    const std::string a1 = v(k::kAnguloA1AEB);
    const std::string b = v(k::kAnguloA2AEB);
    ReportTexts t;
    t.datos = datos(ReportText::DatosAEB, {masa, mu, v.times10(k::kLCAEB), a1, b});
    t.despliegue = despliegue(ReportText::DespliegueAEB,
                              {masa, mu, v(k::kLCAEB), a1, b, v(k::kResultadoValorAEB)});
    t.resultado = storedResult(r, k::kResultadoAEB);
    return t;
}

ReportTexts add(const PrintRecord& r) {
    Values v{r};
    const std::string masa = v(k::kMasaADD);
    const std::string mu = v(k::kRozamientoADD);
    const std::string a = v(k::kAnguloA1ADD);
    const std::string b = v(k::kAnguloA2ADD);
    ReportTexts t;
    t.datos = datos(ReportText::DatosADD, {masa, mu, a, b});
    t.despliegue =
        despliegue(ReportText::DespliegueADD, {masa, mu, a, b, v(k::kResultadoValorADD)});
    t.resultado = storedResult(r, k::kResultadoADD, " daN");
    return t;
}

ReportTexts apr(const PrintRecord& r) {
    Values v{r};
    const std::string masa = v(k::kMasaAPR);
    const std::string mu = v(k::kRozamientoAPR);
    const std::string lc = v(k::kLCAPR);
    const std::string a = v(k::kAnguloAAPR);
    const std::string b = v(k::kAnguloBAPR);
    ReportTexts t;
    t.datos = datos(ReportText::DatosAPR, {masa, mu, lc, a, b});
    t.despliegue =
        despliegue(ReportText::DespliegueAPR, {masa, mu, lc, a, b, v(k::kResultadoValorAPR)});
    t.resultado = storedResult(r, k::kResultadoAPR);
    return t;
}

// The AS data text; the two calculators that print it keep their strengths under different keys.
std::string datosAS(const Values& v, const char* stfKey, const char* lcKey) {
    return datos(ReportText::DatosAS,
                 {v(k::kMasaAS), v(k::kRozamientoAS), v.times10(stfKey), v.times10(lcKey),
                  v(k::kAnguloA1AS), v(k::kAlto), v(k::kAncho), v(k::kLargo)});
}

std::string vuelcoLongitudinal(const Values& v, const char* stfKey, const char* resultKey) {
    return fill(reportText(ReportText::VuelcoLongitudinal),
                {v(k::kMasaAS), v(k::kAlto), v(k::kLargo), v.times10(stfKey), v(k::kAnguloA1AS),
                 v(resultKey)});
}

ReportTexts as(const PrintRecord& r) {
    Values v{r};
    const std::string masa = v(k::kMasaAS);
    const std::string mu = v(k::kRozamientoAS);
    const std::string a = v(k::kAnguloA1AS);
    const std::string alto = v(k::kAlto);
    const std::string ancho = v(k::kAncho);
    const std::string stf = v(k::kSTF);
    ReportTexts t;
    t.datos = datosAS(v, k::kSTF, k::kLC);
    t.despliegue = reportText(ReportText::DespliegueEvitarTitulo);
    t.despliegue += vuelcoLongitudinal(v, k::kSTF, k::kAsevl);
    t.despliegue += fill(reportText(ReportText::VuelcoTransversalSTF),
                         {masa, v.times10(k::kSTF), a, alto, ancho, v(k::kAsevt1)});
    t.despliegue += fill(reportText(ReportText::VuelcoTransversalLC),
                         {masa, v.times10(k::kLC), a, alto, ancho, v(k::kAsevt2)});
    t.despliegue +=
        fill(reportText(ReportText::DeslizamientoLongitudinal), {mu, masa, a, stf, v(k::kAsedl)});
    t.despliegue +=
        fill(reportText(ReportText::DeslizamientoTransversal), {mu, masa, a, stf, v(k::kAsedt)});
    t.resultado = storedResult(r, k::kResultadoAS);
    return t;
}

// The ASEVL calculator computes the longitudinal tipping case alone: the report shows its own
// data and that one block, never the AS calculator's figures for the other cases.
ReportTexts asevl(const PrintRecord& r) {
    Values v{r};
    ReportTexts t;
    t.datos = datosAS(v, k::kSTFASEVL, k::kLCASEVL);
    t.despliegue = reportText(ReportText::DespliegueEvitarTitulo) +
                   vuelcoLongitudinal(v, k::kSTFASEVL, k::kResultadoValorASEVL);
    t.resultado = storedResult(r, k::kResultadoAS);
    return t;
}

} // namespace

const CalculatorSpec* reportCalculator(const PrintRecord& record) {
    const std::string& code = record.code;
    // Calculators that share a report code store their method code as its origin; the first of
    // them is the one an unknown origin falls back to.
    const CalculatorSpec* chosen = nullptr;
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (!spec.print.reportCode || code != spec.print.reportCode)
            continue;
        if (!chosen) {
            chosen = &spec;
            continue;
        }
        if (record.origin == spec.code)
            chosen = &spec;
    }
    return chosen;
}

ReportTexts reportTexts(const PrintRecord& record, ReportLayout layout) {
    switch (layout) {
    case ReportLayout::AEB:
        return aeb(record);
    case ReportLayout::ADD:
        return add(record);
    case ReportLayout::APR:
        return apr(record);
    case ReportLayout::AS:
        return as(record);
    case ReportLayout::ASEVL:
        return asevl(record);
    case ReportLayout::ASED:
        return reportTextsASED(record);
    case ReportLayout::ADR:
        return reportTextsADR(record);
    case ReportLayout::COMPLETA:
        // The check hands over its blocks whole: what its list of groups held.
        return {record.text(k::kDatosCOMPLETA), record.text(k::kBalanceCOMPLETA),
                record.text(k::kResultadoCOMPLETA)};
    }
    return {};
}

} // namespace trinca
