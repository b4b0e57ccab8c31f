#include "calculators/Advice.h"

#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "calculators/FormulaADD.h"
#include "calculators/FormulaADR.h"
#include "calculators/FormulaAEB.h"
#include "calculators/FormulaAPR.h"
#include "calculators/FormulaAS.h"
#include "calculators/FormulaASED.h"
#include "calculators/FormulaASEVL.h"
#include "calculators/Trig.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace trinca {

namespace {

using S = CalculatorState;

constexpr const char* kDatos = "datos-no-validos";
constexpr const char* kImposible = "imposible";
constexpr const char* kMinimoDos = "minimo-dos";
constexpr const char* kAnguloBajo = "angulo-bajo";
constexpr const char* kMuchos = "muchos-amarres";
constexpr const char* kCostado = "costado-en";
constexpr const char* kOtras = "otras-direcciones";

// Beyond this many top-over lashings the method is the wrong one for the load.
constexpr std::int32_t kMuchosAmarres = 20;
// Below this angle top-over lashing presses too little to be acceptable.
constexpr float kAnguloMinimo = 30.0f;

enum class Regla {
    Positivo,  // above 0
    Rozamiento // from 0 to 1.2: certified mats reach 0.8-0.9
};

// One input the method's formula uses, with the words that name it to the driver.
struct Campo {
    float S::*field;
    Regla regla;
    const char* nombre; // "la masa"
    const char* unidad; // " kg"
};

const Campo kMasa{&S::masa, Regla::Positivo, "la masa", " kg"};
const Campo kRozamiento{&S::rozamiento, Regla::Rozamiento, "el rozamiento µ", ""};
const Campo kSTF{&S::stf, Regla::Positivo, "la STF", " daN"};
const Campo kLC{&S::lc, Regla::Positivo, "la LC", " daN"};
const Campo kLCenSTF{&S::stf, Regla::Positivo, "la LC", " daN"}; // loop and spring lashing
const Campo kAncho{&S::ancho, Regla::Positivo, "el ancho de la carga", " m"};
const Campo kAlto{&S::alto, Regla::Positivo, "el alto de la carga", " m"};
const Campo kLargo{&S::largo, Regla::Positivo, "el largo de la carga", " m"};

// One cause that makes a result impossible, with the words that say why and what to do.
struct Causa {
    std::function<bool(const S&)> aplica;
    const char* porque;
};

const Causa kSinRozamiento{[](const S& s) { return s.rozamiento == 0.0f; },
                           "con µ 0 la fricción no retiene la carga y el amarre por fricción no "
                           "sirve. Bloquee la carga, ponga una alfombrilla antideslizante o use "
                           "amarre directo"};
const Causa kSinSTF{[](const S& s) { return s.stf == 0.0f; },
                    "con STF 0 las cintas no aprietan la carga contra el piso. Escriba la STF "
                    "de la etiqueta de la cinta"};
const Causa kSinLC{[](const S& s) { return s.lc == 0.0f; },
                   "con LC 0 las cintas no aguantan nada. Escriba la LC de la etiqueta de la "
                   "cinta"};
const Causa kSinLCenSTF{[](const S& s) { return s.stf == 0.0f; },
                        "con LC 0 los amarres no aguantan nada. Escriba la LC de la etiqueta "
                        "del amarre"};
const Causa kSinAncho{[](const S& s) { return s.ancho == 0.0f; },
                      "con ancho 0 la carga vuelca siempre de lado. Escriba el ancho de la base "
                      "de la carga"};
const Causa kSinLargo{[](const S& s) { return s.largo == 0.0f; },
                      "con largo 0 la carga vuelca siempre hacia delante. Escriba el largo de la "
                      "base de la carga"};
const Causa kVertical{[](const S& s) { return s.angulo >= 90.0f; },
                      "con α 90° los amarres suben en vertical y no tiran en horizontal, y con "
                      "µ 0 no hay fricción que ayude. Incline los amarres: contra el "
                      "deslizamiento, α entre 25° y 45°"};
const Causa kCruzado{[](const S& s) { return s.angulob >= 90.0f; },
                     "con β 90° los amarres cruzan el vehículo y no tiran hacia delante, y con "
                     "µ 0 no hay fricción que ayude. Oriéntelos hacia la dirección que sujetan "
                     "(β pequeño)"};

// What a method's advice is made of: the inputs its formula uses, the causes that can make its
// result impossible, and the directions it leaves to other screens.
struct Reglas {
    std::vector<Campo> campos;
    std::vector<Causa> causas;
    bool capacidad; // the result is a capacity in daN, not a count
    const char* otrasDirecciones;
};

const Reglas kReglasASED{{kMasa, kRozamiento, kSTF}, {kSinRozamiento, kSinSTF}, false, nullptr};
const Reglas kReglasAS{{kMasa, kRozamiento, kSTF, kLC, kAncho, kAlto, kLargo},
                       {kSinRozamiento, kSinSTF, kSinLC, kSinAncho, kSinLargo},
                       false,
                       nullptr};
const Reglas kReglasASEVL{
    {kMasa, kSTF, kAlto, kLargo},
    {kSinSTF, kSinLargo},
    false,
    "Este cálculo solo comprueba el vuelco hacia delante. No comprueba el deslizamiento ni el "
    "vuelco de lado: compruébelos en «Amarre por fricción: deslizamiento y vuelco»."};
const Reglas kReglasADD{{kMasa, kRozamiento}, {kVertical, kCruzado}, true, nullptr};
const Reglas kReglasADR{
    {kMasa, kRozamiento},
    {kVertical},
    true,
    "Cada amarre recto sujeta la carga solo en la dirección en que tira, con el ángulo "
    "horizontal tomado como 0°. Ponga un par de amarres rectos en cada dirección que no esté "
    "bloqueada (delante, detrás y cada lado) y calcule cada una en esta pantalla."};
const Reglas kReglasAEB{
    {kMasa, kRozamiento, kLCenSTF},
    {kSinLCenSTF},
    false,
    "El amarre en bucle solo sujeta la carga hacia los lados. Hacia delante y hacia atrás, "
    "bloquéela contra la cabecera o use amarre en muelle (pantalla «Amarre en muelle»)."};
const Reglas kReglasAPR{
    {kMasa, kRozamiento, kLCenSTF},
    {kSinLCenSTF, kVertical, kCruzado},
    false,
    "Este cálculo comprueba el amarre en muelle hacia delante. Hacia atrás ponga también "
    "amarres en muelle en el extremo trasero: el mismo número de pares basta, porque hacia "
    "atrás la norma pide menos (0,5 en lugar de 0,8). Hacia los lados use amarre en bucle "
    "(pantalla «Amarre en bucle») o bloqueo."};

std::string entero(std::int32_t n) {
    return formatInt(n);
}

bool valido(const Campo& c, const S& st) {
    const float v = st.*c.field;
    switch (c.regla) {
    case Regla::Positivo:
        return v > 0.0f;
    case Regla::Rozamiento:
        return v >= 0.0f && v <= 1.2f;
    }
    return true;
}

// The checks on the inputs: one piece of advice per field out of its plausible range.
void datosNoValidos(const Reglas& reglas, const S& st, Avisos& out) {
    for (const auto& c : reglas.campos) {
        if (valido(c, st))
            continue;
        std::string texto = std::string("Revise ") + c.nombre + ": " + numeroTexto(st.*c.field) +
                            c.unidad + " no es un valor válido; ";
        texto += c.regla == Regla::Rozamiento
                     ? "debe estar entre 0 y 1,2."
                     : std::string("debe ser mayor que 0") + c.unidad + ".";
        out.push_back({kDatos, texto});
    }
}

void imposible(const Reglas& reglas, const S& st, Avisos& out) {
    std::string texto = reglas.capacidad ? "Imposible: ninguna LC basta, porque "
                                         : "Imposible: ningún número de amarres basta, porque ";
    const char* porque = nullptr;
    for (const auto& c : reglas.causas)
        if (c.aplica(st)) {
            porque = c.porque;
            break;
        }
    texto += porque ? porque : "con estos datos el resultado sale sin medida. Revise los datos";
    out.push_back({kImposible, texto + "."});
}

// Advice on a top-over count: at least two, not too many, not too flat.
void porEncima(const S& st, float angulo, std::int32_t cuenta, Avisos& out) {
    if (st.masa > 0.0f && cuenta < 2)
        out.push_back({kMinimoDos, "Ponga al menos 2 amarres aunque el cálculo dé " +
                                       entero(cuenta) +
                                       ": con menos, la carga puede girar y desplazarse con las "
                                       "vibraciones."});
    if (angulo < kAnguloMinimo) {
        const std::string a = angulo == kAnguloRespaldo ? std::string("0° (el cálculo toma 0,1°)")
                                                        : numeroTexto(angulo) + "°";
        out.push_back({kAnguloBajo, "Con α " + a +
                                        " el amarre por encima aprieta poco la carga contra el "
                                        "piso: por debajo de 30° no es aceptable. Pase las "
                                        "cintas más verticales (lo mejor, entre 75° y 90°) o use "
                                        "amarre directo, en bucle o en muelle, o bloqueo."});
    }
    if (cuenta > kMuchosAmarres)
        out.push_back(
            {kMuchos, entero(cuenta) +
                          " amarres por encima son demasiados: el método no es el adecuado para "
                          "esta carga. Bloquee la carga contra la cabecera (documento «Amarre "
                          "con bloqueo»), ponga alfombrillas antideslizantes debajo (µ 0,6) o "
                          "use amarre directo (pantallas «Amarre directo diagonal» y «Amarre "
                          "directo recto»)."});
}

void lcAjustada(const S& st, Avisos& out) {
    if (auto a = avisoLcAjustada(st))
        out.push_back(*a);
}

} // namespace

std::optional<Aviso> avisoLcAjustada(const S& st) {
    if (!st.lcTecleada || *st.lcTecleada == st.lc)
        return std::nullopt;
    return Aviso{kLcAjustada, "La LC escrita (" + numeroTexto(*st.lcTecleada) +
                                  " daN) se ha cambiado a " + numeroTexto(st.lc) +
                                  " daN: la aplicación mantiene la LC entre 2 y 10 veces la "
                                  "STF, como en las cintas normales. Compruebe la LC y la STF "
                                  "en la etiqueta de la cinta."};
}

namespace {

void otrasDirecciones(const Reglas& reglas, Avisos& out) {
    if (reglas.otrasDirecciones)
        out.push_back({kOtras, reglas.otrasDirecciones});
}

// The whole count a label shows, never below 0.
std::int32_t mostrada(float value) {
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

// The frame every method shares: input checks first, then whether the result is impossible,
// then the method's own advice, which only speaks of a result that means something.
Avisos avisos(const Reglas& reglas, const S& st, bool esImposibleResultado,
              const std::function<void(Avisos&)>& propios) {
    Avisos out;
    datosNoValidos(reglas, st, out);
    const bool datosValidos = out.empty();
    if (esImposibleResultado)
        imposible(reglas, st, out);
    if (datosValidos && !esImposibleResultado)
        propios(out);
    otrasDirecciones(reglas, out);
    return out;
}

} // namespace

bool esImposible(float value) {
    const std::int32_t n = roundUpCount(value);
    return n == std::numeric_limits<std::int32_t>::max() ||
           n == std::numeric_limits<std::int32_t>::min();
}

std::string textoCuenta(float value, bool imposible) {
    if (imposible || esImposible(value))
        return "imposible";
    return formatInt(mostrada(value));
}

std::string etiquetaCuenta(const std::string& antes, float value, const std::string& despues,
                           bool imposible, const char* antesImposible) {
    const std::string n = textoCuenta(value, imposible);
    if (n != "imposible")
        return antes + n + despues;
    return (antesImposible ? std::string(antesImposible) : antes) + n;
}

bool directoImposible(float necesario, float divisor) {
    return necesario > 0.0f && !(divisor > 0.0f);
}

std::string enteroGrande(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0)
        return formatInt(static_cast<std::int32_t>(value));
    return formatFloat(static_cast<float>(value));
}

std::string numeroTexto(float value) {
    std::string s = formatFloat(value);
    for (auto& c : s)
        if (c == '.')
            c = ',';
    return s;
}

Aviso avisoTextoNoValido(std::string_view typed, float kept, std::string_view quantity) {
    std::string unidad;
    if (quantity == "Masa")
        unidad = " kg";
    else if (quantity == "STF" || quantity == "LC")
        unidad = " daN";
    else if (quantity.rfind("Angulo", 0) == 0)
        unidad = "°";
    else if (quantity == "Ancho" || quantity == "Alto" || quantity == "Largo")
        unidad = " m";
    const std::string mantiene = "se mantiene " + numeroTexto(kept) + unidad;
    bool vacio = true;
    for (char c : typed)
        if (c != ' ' && c != '\t')
            vacio = false;
    if (vacio)
        return {kTextoNoValido, "El campo está vacío: " + mantiene + "."};
    return {kTextoNoValido, "«" + std::string(typed) + "» no es un número: " + mantiene + "."};
}

Avisos avisosASED(const S& st) {
    const FormulaASEDResult r = computeASED({st.rozamiento, st.masa, st.angulo, st.stf});
    return avisos(kReglasASED, st, esImposible(r.resultado),
                  [&](Avisos& out) { porEncima(st, r.angulo, mostrada(r.resultado), out); });
}

Avisos avisosAS(const S& st) {
    const FormulaASResult r =
        computeAS({st.rozamiento, st.masa, st.angulo, st.stf, st.lc, st.ancho, st.alto, st.largo});
    const bool imposibleAS = esImposible(r.asev_resultado) || esImposible(r.ased_resultado) ||
                             esImposible(r.as_resultado);
    Avisos out = avisos(kReglasAS, st, imposibleAS,
                        [&](Avisos& o) { porEncima(st, r.angulo, mostrada(r.as_resultado), o); });
    Avisos ajuste;
    lcAjustada(st, ajuste);
    out.insert(out.begin(), ajuste.begin(), ajuste.end());
    return out;
}

Avisos avisosASEVL(const S& st) {
    const FormulaASEVLResult r = computeASEVL({st.masa, st.angulo, st.stf, st.alto, st.largo});
    Avisos out = avisos(kReglasASEVL, st, esImposible(r.resultado),
                        [&](Avisos& o) { porEncima(st, r.angulo, mostrada(r.resultado), o); });
    Avisos ajuste;
    lcAjustada(st, ajuste);
    out.insert(out.begin(), ajuste.begin(), ajuste.end());
    return out;
}

double lcCostadoEN(const S& st) {
    const double alfa =
        static_cast<double>(anguloConRespaldo(st.angulo)) * std::numbers::pi / 180.0;
    const double beta =
        static_cast<double>(anguloConRespaldo(st.angulob)) * std::numbers::pi / 180.0;
    const double mu = st.rozamiento;
    const double necesario = static_cast<double>(st.masa) * 9.81 * (0.5 - 0.75 * mu);
    const double reparto = 2.0 * (std::cos(alfa) * std::sin(beta) + 0.75 * mu * std::sin(alfa));
    const double lc = std::ceil(necesario / reparto / 10.0);
    return lc > 0.0 ? lc : 0.0;
}

Avisos avisosADD(const S& st) {
    const FormulaADDResult r = computeADD({st.rozamiento, st.masa, st.angulo, st.angulob});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque3);
    S usado = st;
    usado.angulo = r.angulo;
    usado.angulob = r.angulob;
    return avisos(kReglasADD, usado, imp, [&](Avisos& out) {
        const double costado = lcCostadoEN(usado);
        const std::int32_t delante = mostrada(r.resultado);
        if (!(costado > static_cast<double>(delante)))
            return;
        const std::string lc = enteroGrande(costado);
        out.push_back({kCostado, "Hacia los lados, la norma EN 12195-1 pide a cada amarre una LC "
                                 "de al menos " +
                                     lc + " daN, no " + entero(delante) + ": use amarres de " + lc +
                                     " daN o más, o ábralos más hacia el lateral (β mayor) y "
                                     "calcule de nuevo."});
    });
}

Avisos avisosADR(const S& st) {
    const FormulaADRResult r = computeADR({st.rozamiento, st.masa, st.angulo});
    const bool imp = esImposible(r.r1) || esImposible(r.r2) || esImposible(r.r3) ||
                     directoImposible(r.bloque3, r.d);
    S usado = st;
    usado.angulo = r.angulo;
    return avisos(kReglasADR, usado, imp, [](Avisos&) {});
}

Avisos avisosAEB(const S& st) {
    const FormulaAEBResult r = computeAEB({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1 * r.bloque2, r.bloque3);
    return avisos(kReglasAEB, st, imp, [](Avisos&) {});
}

Avisos avisosAPR(const S& st) {
    const FormulaAPRResult r = computeAPR({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque2);
    S usado = st;
    usado.angulo = r.angulo;
    usado.angulob = r.angulob;
    return avisos(kReglasAPR, usado, imp, [](Avisos&) {});
}

Avisos avisosCalculo(Calc id, const S& st) {
    const auto advice = calculatorSpec(id).advice;
    return advice ? advice(st) : Avisos{};
}

} // namespace trinca
