/*
 * Turns a load and a lashing method into the label and value rows and the Spanish result sentences
 * of a worked example. Inputs start from the load and the default texts in the calculator table;
 * calcular then looks up friction, runs the compute function of the method and words its answer.
 * Friction and surface wording come from the same table entry, so one surface index must suit both
 * lookups. Nothing is kept between calls, and an unknown method or surface index ends in an
 * exception rather than a partial example.
 */
#include "Ejemplos.h"

#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "calculators/methods/ADD/FormulaADD.h"
#include "calculators/methods/ADR/FormulaADR.h"
#include "calculators/methods/AEB/FormulaAEB.h"
#include "calculators/methods/APR/FormulaAPR.h"
#include "calculators/methods/AS/FormulaAS.h"
#include "calculators/methods/ASED/FormulaASED.h"
#include "calculators/methods/ASEVL/FormulaASEVL.h"

#include <algorithm>
#include <stdexcept>

namespace trinca {

namespace {

// Matches on the prefix text, not on the id, so if two table entries shared a prefix the first
// would be used for both.
const CalculatorSpec& spec(Calc m) {
    for (const auto& s : calculatorSpecs())
        if (s.prefix() == prefijo(m))
            return s;
    throw std::runtime_error("sin calculadora: " + prefijo(m));
}

std::string kg(float v) {
    return numeroEs(v) + " kg";
}
std::string dan(float v) {
    return numeroEs(v) + " daN";
}
std::string grados(float v) {
    return numeroEs(v) + "°";
}
std::string metros(float v) {
    return numeroEs(v) + " m";
}

} // namespace

// Every point becomes a comma, which relies on formatFloat using the point only as decimal mark.
// No thousands grouping is added here.
std::string numeroEs(float v) {
    std::string s = formatFloat(v);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// The clamp matters when a formula goes negative because friction alone is enough: a rounded
// result of -3 is shown as 0.
int cuentaMostrada(float v) {
    return std::max<std::int32_t>(0, roundUpCount(v));
}

float rozamientoPara(Calc m, int superficie) {
    float mu = 0;
    // The zero in mu never reaches a caller as a friction value: a failed lookup throws instead of
    // giving an example for a frictionless surface.
    if (!frictionFor(superficie, spec(m).friction13, mu))
        throw std::runtime_error("superficie fuera de la lista");
    return mu;
}

std::string superficiePara(Calc m, int superficie) {
    std::string t = surfaceOptions(spec(m).friction13).at(superficie);
    // The list shows µ in brackets; the sheet gives it on its own line.
    auto p = t.rfind(" (µ");
    // The search runs from the end, so earlier brackets in the name survive: "A (b) (µ 0,3)" gives
    // "A (b)". Text without a µ bracket is returned whole.
    return p == std::string::npos ? t : t.substr(0, p);
}

std::string tituloMetodo(Calc m) {
    return spec(m).methodTitle;
}

// Load figures go in first, then the method's default texts fill only the angles, STF and LC. An
// input with no default text leaves the initial value of Entrada, for example an angle of 70.
// Defaults for other quantities, such as mass, are ignored, so the load's own figures stand.
Entrada entradaPara(Calc m, const Carga& c) {
    Entrada e;
    e.superficie = c.superficie;
    e.masa = c.masa;
    e.ancho = float(c.ancho);
    e.alto = float(c.alto);
    e.largo = float(c.largo);
    for (const auto& in : spec(m).inputs) {
        if (!in.defaultText)
            continue;
        float v = *parseNumber(in.defaultText);
        // Angulo feeds the vertical angle α. AnguloB and Angulob are distinct quantities but share
        // angulob, so the later one in the table wins if a method gives defaults for both.
        if (in.quantity == Quantity::Angulo)
            e.angulo = v;
        else if (in.quantity == Quantity::AnguloB || in.quantity == Quantity::Angulob)
            e.angulob = v;
        else if (in.quantity == Quantity::STF)
            e.stf = v;
        else if (in.quantity == Quantity::LC)
            e.lc = v;
    }
    return e;
}

std::string normaPara(Calc m) {
    switch (m) {
    case Calc::ASED:
    case Calc::COMPLETA:
    case Calc::AS:
    case Calc::ASEVL:
        return "Cálculo según EN 12195-1:2010 para transporte por carretera: g = 9,81 m/s², "
               "cx = 0,8 hacia delante, cy = 0,5 de lado (0,6 en el vuelco con LC/2), "
               "coeficiente de seguridad fs = 1,25 longitudinal y 1,1 transversal; cada amarre "
               "por fricción aporta su STF.";
    case Calc::ADD:
    case Calc::ADR:
        return "Cálculo según EN 12195-1:2010 para transporte por carretera: g = 9,81 m/s², "
               "cx = 0,8 hacia delante, cy = 0,5 de lado; en el amarre directo se cuenta el 75 % "
               "del rozamiento (µ × 0,75) y cada amarre aporta su LC.";
    case Calc::AEB:
        return "Cálculo según EN 12195-1:2010 para transporte por carretera: g = 9,81 m/s², "
               "cy = 0,5 de lado, rozamiento µ × 0,75; la LC es la de un amarre en tiro recto.";
    case Calc::APR:
        return "Cálculo según EN 12195-1:2010 para transporte por carretera: g = 9,81 m/s², "
               "cx = 0,8 hacia delante, rozamiento µ × 0,75; la LC es la de una cinta en tiro "
               "recto.";
    }
    // Reached only when m matches none of the cases above; the caller then gets an empty sentence,
    // not an exception.
    return "";
}

namespace {
// "1 cinta", "3 cintas", "0 cintas".
std::string cuantas(int n, const char* singular, const char* plural) {
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}
} // namespace

// The first four rows are common to the methods and each case appends its own, so push order is
// the order of the rows. The meaning of cuenta depends on the method: lashings, pairs of lashings,
// or a required LC in daN.
Ejemplo calcular(Calc m, const Entrada& e) {
    Ejemplo x;
    // Looked up before any row is added, so a bad surface index throws at once. The 0,75 factor
    // quoted by normaPara is not applied in this function; mu is shown and passed on as looked up.
    const float mu = rozamientoPara(m, e.superficie);
    x.datos.push_back({"Superficies", superficiePara(m, e.superficie)});
    x.datos.push_back({"Rozamiento µ", numeroEs(mu)});
    x.datos.push_back({"Masa de la carga", kg(e.masa)});
    x.datos.push_back({"Ángulo vertical α", grados(e.angulo)});
    switch (m) {
    case Calc::COMPLETA:
    case Calc::ASED: {
        x.datos.push_back({"STF de cada amarre", dan(e.stf)});
        // The braces fill the formula's inputs by position, so two swapped floats would still
        // compile and give a wrong example.
        auto r = computeASED({mu, e.masa, e.angulo, e.stf});
        x.cuenta = cuentaMostrada(r.resultado);
        x.resultado.push_back("Amarres por fricción necesarios: " + std::to_string(x.cuenta));
        // Covers 0 and 1. The advice is added as a sentence while cuenta keeps the computed value,
        // so a result of 1 still reads as 1 in the line above.
        if (x.cuenta < 2)
            x.resultado.push_back("Ponga como mínimo 2 amarres para que la carga no se mueva.");
        break;
    }
    case Calc::AS: {
        x.datos.push_back({"STF de cada amarre", dan(e.stf)});
        x.datos.push_back({"LC de cada amarre", dan(e.lc)});
        x.datos.push_back({"Ancho × alto × largo",
                           metros(e.ancho) + " × " + metros(e.alto) + " × " + metros(e.largo)});
        auto r = computeAS({mu, e.masa, e.angulo, e.stf, e.lc, e.ancho, e.alto, e.largo});
        // The recommended number is the formula's own combined result; the tipping and sliding
        // counts are rounded separately and only shown beside it.
        x.cuenta = cuentaMostrada(r.as_resultado);
        x.resultado.push_back("Contra el vuelco: " +
                              cuantas(cuentaMostrada(r.asev_resultado), "cinta", "cintas"));
        x.resultado.push_back("Contra el deslizamiento: " +
                              cuantas(cuentaMostrada(r.ased_resultado), "cinta", "cintas"));
        x.resultado.push_back("Recomendado: " + cuantas(x.cuenta, "amarre", "amarres"));
        if (x.cuenta < 2)
            x.resultado.push_back("Ponga como mínimo 2 amarres para que la carga no se mueva.");
        break;
    }
    case Calc::ASEVL: {
        x.datos.push_back({"STF de cada amarre", dan(e.stf)});
        x.datos.push_back({"Alto × largo", metros(e.alto) + " × " + metros(e.largo)});
        // Friction is not passed here, although its row is listed: this check depends on mass,
        // angle, STF, height and length.
        auto r = computeASEVL({e.masa, e.angulo, e.stf, e.alto, e.largo});
        x.cuenta = cuentaMostrada(r.resultado);
        x.resultado.push_back("Contra el vuelco longitudinal: " +
                              cuantas(x.cuenta, "amarre", "amarres"));
        if (x.cuenta == 0)
            x.resultado.push_back("La carga no vuelca hacia delante; sujétela igualmente contra "
                                  "el deslizamiento.");
        break;
    }
    case Calc::ADD: {
        x.datos.push_back({"Ángulo horizontal β", grados(e.angulob)});
        auto r = computeADD({mu, e.masa, e.angulo, e.angulob});
        // Here cuenta is the LC each of the four lashings needs, in daN, not a number of lashings.
        // The rounding is still upwards, so the printed capacity is not below the computed one.
        x.cuenta = cuentaMostrada(r.resultado);
        x.resultado.push_back("4 amarres con una LC de " + std::to_string(x.cuenta) +
                              " daN cada uno, como mínimo");
        x.resultado.push_back(
            "LC recomendada: " + std::to_string(cuentaMostrada(r.resultado_recomendado)) +
            " daN (nunca menos de 2 000 daN)");
        break;
    }
    case Calc::ADR: {
        auto r = computeADR({mu, e.masa, e.angulo});
        // Of the three capacities, the one without any blocking becomes the main figure.
        x.cuenta = cuentaMostrada(r.r3);
        x.resultado.push_back("Con bloqueo longitudinal: LC de " +
                              std::to_string(cuentaMostrada(r.r1)) + " daN por amarre");
        x.resultado.push_back("Con bloqueo transversal: LC de " +
                              std::to_string(cuentaMostrada(r.r2)) + " daN por amarre");
        x.resultado.push_back("Sin bloqueo: LC de " + std::to_string(x.cuenta) + " daN por amarre");
        break;
    }
    case Calc::AEB: {
        x.datos.push_back({"Ángulo horizontal β del bucle", grados(e.angulob)});
        // For this method the stf field carries the lashing's LC, both in this row and in the
        // formula call; e.lc is not read.
        x.datos.push_back({"LC de cada amarre", dan(e.stf)});
        auto r = computeAEB({mu, e.masa, e.angulo, e.angulob, e.stf});
        x.cuenta = cuentaMostrada(r.resultado);
        // Counts pairs, so 3 here means three pairs of loops, six lashings.
        x.resultado.push_back("Pares de amarres en bucle: " + std::to_string(x.cuenta));
        if (x.cuenta == 0)
            x.resultado.push_back("El rozamiento basta de lado; ponga al menos un par para que "
                                  "la carga no se desplace.");
        break;
    }
    case Calc::APR: {
        x.datos.push_back({"Ángulo horizontal β", grados(e.angulob)});
        // As with the loop lashing, the LC shown and used is taken from e.stf, so setting e.lc
        // changes nothing.
        x.datos.push_back({"LC de cada cinta", dan(e.stf)});
        auto r = computeAPR({mu, e.masa, e.angulo, e.angulob, e.stf});
        x.cuenta = cuentaMostrada(r.resultado);
        x.resultado.push_back("Pares de amarres en muelle: " + std::to_string(x.cuenta));
        break;
    }
    }
    return x;
}

} // namespace trinca
