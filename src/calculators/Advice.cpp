#include "calculators/Advice.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/AdviceTexts.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/FormulaADD.h"
#include "calculators/FormulaADR.h"
#include "calculators/FormulaAEB.h"
#include "calculators/FormulaAPR.h"
#include "calculators/FormulaAS.h"
#include "calculators/FormulaASED.h"
#include "calculators/FormulaASEVL.h"
#include "calculators/Trig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

namespace trinca {

namespace {

using S = CalculatorState;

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
    AvisoText nombre;
    const char* unidad;   // a symbol: " kg"
    const char* cantidad; // the field's element without "Input": "Masa"
};

using A = AvisoText;

const Campo kMasa{&S::masa, Regla::Positivo, A::NombreMasa, " kg", "Masa"};
const Campo kRozamiento{&S::rozamiento, Regla::Rozamiento, A::NombreRozamiento, "", "Rozamiento"};
const Campo kSTF{&S::stf, Regla::Positivo, A::NombreSTF, " daN", "STF"};
const Campo kLC{&S::lc, Regla::Positivo, A::NombreLC, " daN", "LC"};
const Campo kLCenSTF{&S::stf, Regla::Positivo, A::NombreLC, " daN", "STF"}; // loop and spring
const Campo kAncho{&S::ancho, Regla::Positivo, A::NombreAncho, " m", "Ancho"};
const Campo kAlto{&S::alto, Regla::Positivo, A::NombreAlto, " m", "Alto"};
const Campo kLargo{&S::largo, Regla::Positivo, A::NombreLargo, " m", "Largo"};

// One cause that makes a result impossible, with the words that say why and what to do.
struct Causa {
    bool (*aplica)(const S&);
    AvisoText porque;
    AvisoText breve; // the same in a few words, for the answer
};

const Causa kSinRozamiento{[](const S& s) { return s.rozamiento == 0.0f; }, A::CausaRozamiento,
                           A::BreveRozamiento};
const Causa kSinSTF{[](const S& s) { return s.stf == 0.0f; }, A::CausaSTF, A::BreveSTF};
const Causa kSinLC{[](const S& s) { return s.lc == 0.0f; }, A::CausaLC, A::BreveLC};
const Causa kSinLCenSTF{[](const S& s) { return s.stf == 0.0f; }, A::CausaLCAmarre, A::BreveLC};
const Causa kSinAncho{[](const S& s) { return s.ancho == 0.0f; }, A::CausaAncho, A::BreveAncho};
const Causa kSinLargo{[](const S& s) { return s.largo == 0.0f; }, A::CausaLargo, A::BreveLargo};
const Causa kVertical{[](const S& s) { return s.angulo >= 90.0f; }, A::CausaVertical,
                      A::BreveVertical};
const Causa kCruzado{[](const S& s) { return s.angulob >= 90.0f; }, A::CausaCruzado,
                     A::BreveCruzado};

// The directions a method leaves to other screens, and the screen its text names.
struct Otras {
    AvisoText texto;
    std::optional<CalcText> pantalla;
};

// What a method's advice is made of: the inputs its formula uses, the causes that can make its
// result impossible, and the directions it leaves to other screens.
struct Reglas {
    std::vector<Campo> campos;
    std::vector<Causa> causas;
    bool capacidad; // the result is a capacity in daN, not a count
    std::optional<Otras> otrasDirecciones;
};

const Reglas kReglasASED{{kMasa, kRozamiento, kSTF}, {kSinRozamiento, kSinSTF}, false, {}};
const Reglas kReglasAS{{kMasa, kRozamiento, kSTF, kLC, kAncho, kAlto, kLargo},
                       {kSinRozamiento, kSinSTF, kSinLC, kSinAncho, kSinLargo},
                       false,
                       {}};
const Reglas kReglasASEVL{{kMasa, kSTF, kAlto, kLargo},
                          {kSinSTF, kSinLargo},
                          false,
                          Otras{A::OtrasASEVL, CalcText::TituloASEV}};
const Reglas kReglasADD{{kMasa, kRozamiento}, {kVertical, kCruzado}, true, {}};
const Reglas kReglasADR{{kMasa, kRozamiento}, {kVertical}, true, Otras{A::OtrasADR, std::nullopt}};
const Reglas kReglasAEB{
    {kMasa, kRozamiento, kLCenSTF}, {kSinLCenSTF}, false, Otras{A::OtrasAEB, CalcText::TituloAPR}};
const Reglas kReglasAPR{{kMasa, kRozamiento, kLCenSTF},
                        {kSinLCenSTF, kVertical, kCruzado},
                        false,
                        Otras{A::OtrasAPR, CalcText::TituloAEB}};

std::string entero(std::int32_t n) {
    return formatGroupedInt(n);
}

// A whole number held in a double, as the advice texts write it.
std::string enteroAgrupado(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0)
        return formatGroupedInt(static_cast<std::int32_t>(value));
    return formatAmount(static_cast<float>(value));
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

std::string textoDato(const Campo& c, const S& st) {
    const std::string nombre = avisoText(c.nombre);
    const std::string valor = numeroTexto(st.*c.field);
    return c.regla == Regla::Rozamiento
               ? fill(avisoText(A::DatoRozamiento), {nombre, valor})
               : fill(avisoText(A::DatoPositivo), {nombre, valor, c.unidad});
}

// The checks on the inputs: one piece of advice per field out of its plausible range.
void datosNoValidos(const Reglas& reglas, const S& st, Avisos& out) {
    for (const auto& c : reglas.campos)
        if (!valido(c, st))
            out.push_back(
                {kDatos, textoDato(c, st), fill(avisoText(A::RevisarDato), {avisoText(c.nombre)})});
}

void imposible(const Reglas& reglas, const S& st, Avisos& out) {
    AvisoText porque = A::CausaDesconocida;
    AvisoText breve = A::BreveDesconocida;
    for (const auto& c : reglas.causas)
        if (c.aplica(st)) {
            porque = c.porque;
            breve = c.breve;
            break;
        }
    out.push_back({kImposible,
                   fill(avisoText(reglas.capacidad ? A::ImposibleCapacidad : A::ImposibleCuenta),
                        {avisoText(porque)}),
                   fill(avisoText(A::ImposibleBreve), {avisoText(breve)})});
}

// Advice on a top-over count: at least two, not too many, not too flat.
void porEncima(const S& st, float angulo, std::int32_t cuenta, Avisos& out) {
    if (st.masa > 0.0f && cuenta < 2)
        out.push_back({kMinimoDos, fill(avisoText(A::MinimoDos), {entero(cuenta)})});
    if (angulo < kAnguloMinimo) {
        const std::string a =
            angulo == kAnguloRespaldo ? avisoText(A::AnguloRespaldo) : numeroTexto(angulo) + "°";
        out.push_back({kAnguloBajo, fill(avisoText(A::AnguloBajo), {a})});
    }
    if (cuenta > kMuchosAmarres)
        out.push_back({kMuchos, fill(avisoText(A::MuchosAmarres),
                                     {entero(cuenta), calcText(CalcText::TituloADD),
                                      calcText(CalcText::TituloADR)})});
}

void lcAjustada(const S& st, Avisos& out) {
    if (auto a = avisoLcAjustada(st))
        out.push_back(*a);
}

} // namespace

std::optional<Aviso> avisoLcAjustada(const S& st) {
    if (!st.lcTecleada || *st.lcTecleada == st.lc)
        return std::nullopt;
    return Aviso{kLcAjustada,
                 fill(avisoText(A::LcAjustada), {numeroTexto(*st.lcTecleada), numeroTexto(st.lc)})};
}

namespace {

void otrasDirecciones(const Reglas& reglas, Avisos& out) {
    if (const auto& o = reglas.otrasDirecciones)
        out.push_back(
            {kOtras, fill(avisoText(o->texto), {o->pantalla ? calcText(*o->pantalla) : ""})});
}

// A mass, STF or LC typed with a point before three digits: the other reading, offered.
bool lecturasMiles(const Reglas& reglas, const S& st, Avisos& out) {
    bool any = false;
    for (const auto& c : reglas.campos)
        for (const auto& [cantidad, otra] : st.lecturasMiles)
            if (cantidad == c.cantidad) {
                out.push_back({kPuntoMiles,
                               fill(avisoText(A::PuntoMiles),
                                    {formatGroupedInt(static_cast<std::int64_t>(otra)),
                                     numeroTexto(st.*c.field), c.unidad}),
                               fill(avisoText(A::RevisarDato), {avisoText(c.nombre)})});
                any = true;
            }
    return any;
}

// The load a road vehicle can carry: a mass outside it is most likely typed in the wrong unit.
constexpr float kMasaMinima = 50.0f;
constexpr float kMasaMaxima = 44000.0f;

void masaRara(const S& st, Avisos& out) {
    if (st.masa > 0.0f && (st.masa < kMasaMinima || st.masa > kMasaMaxima))
        out.push_back({kMasaRara, fill(avisoText(A::MasaRara), {numeroTexto(st.masa)})});
}

// Beyond these a direct lashing is not the answer: no lashing has that LC, and no vehicle takes
// that many pairs.
constexpr double kLcMaxima = 20000.0;
constexpr std::int32_t kMuchosPares = 20;

void directoExcesivoLC(double lc, Avisos& out) {
    if (lc > kLcMaxima)
        out.push_back(
            {kDirectoExcesivo, fill(avisoText(A::DirectoExcesivoLC), {enteroAgrupado(lc)})});
}

void directoExcesivoPares(std::int32_t pares, Avisos& out) {
    if (pares > kMuchosPares)
        out.push_back(
            {kDirectoExcesivo, fill(avisoText(A::DirectoExcesivoPares), {entero(pares)})});
}

// The loop's formula takes its lower leg as lying flat; risen to the upper leg's angle it holds
// less sideways (cos α) and friction counts twice. The pairs then needed, in double precision.
void ramaDeAbajo(const S& st, float angulo, std::int32_t pares, Avisos& out) {
    const double alfa = static_cast<double>(angulo) * std::numbers::pi / 180.0;
    const double beta =
        static_cast<double>(anguloConRespaldo(st.angulob)) * std::numbers::pi / 180.0;
    const double mu = st.rozamiento;
    const double necesario = static_cast<double>(st.masa) * 9.81 * (0.5 - 0.75 * mu);
    const double sujecion = static_cast<double>(st.stf) * 10.0 *
                            (2.0 * std::cos(alfa) * std::sin(beta) + 1.5 * mu * std::sin(alfa));
    const double subida = sujecion > 0.0 ? std::ceil(necesario / sujecion) : HUGE_VAL;
    const std::string a = numeroTexto(angulo);
    if (subida > static_cast<double>(pares))
        out.push_back({kBucleRama, fill(avisoText(A::BucleRamaSube), {a, enteroAgrupado(subida)})});
    else
        out.push_back({kBucleRama, fill(avisoText(A::BucleRamaBasta), {a})});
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
    const bool dudas = lecturasMiles(reglas, st, out);
    const std::size_t antes = out.size();
    datosNoValidos(reglas, st, out);
    const bool datosValidos = out.size() == antes;
    if (esImposibleResultado)
        imposible(reglas, st, out);
    if (datosValidos && !dudas)
        masaRara(st, out);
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
        return avisoText(A::Imposible);
    return formatInt(mostrada(value));
}

std::string etiquetaCuenta(CalcText etiqueta, CalcText etiquetaImposible, float value,
                           bool imposible) {
    if (imposible || esImposible(value))
        return calcText(etiquetaImposible);
    return fill(calcText(etiqueta), {formatInt(mostrada(value))});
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
    return formatAmount(value);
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
    const std::string keptText = numeroTexto(kept) + unidad;
    bool vacio = true;
    for (char c : typed)
        if (c != ' ' && c != '\t')
            vacio = false;
    if (vacio)
        return {kTextoNoValido, fill(avisoText(A::CampoVacio), {keptText})};
    return {kTextoNoValido, fill(avisoText(A::TextoNoValido), {typed, keptText})};
}

std::optional<std::int32_t> amarresCostado(const S& st) {
    const FormulaASResult as = computeAS(
        {st.rozamiento, st.masa, st.angulo, st.stf, 0.0f, 0.0f, 0.0f, 0.0f, st.transporte});
    if (esImposible(as.asedt_resultado))
        return std::nullopt;
    return mostrada(as.asedt_resultado);
}

namespace {

// Lengthwise sliding is what the screen computes; where the mode asks more sideways (the sea),
// the sideways count of the same lashings is given as well, as the AS screen computes it.
void costadoManda(const S& st, std::int32_t longitudinal, Avisos& out) {
    const std::optional<std::int32_t> cuenta = amarresCostado(st);
    if (!cuenta)
        return;
    const std::int32_t costado = *cuenta;
    if (costado <= longitudinal)
        return;
    const std::string modo =
        calcList(CalcList::Transportes)[static_cast<std::size_t>(st.transporte)];
    out.push_back({kCostadoManda, fill(avisoText(A::CostadoManda),
                                       {modo, entero(costado), entero(longitudinal)})});
}

} // namespace

Avisos avisosASED(const S& st) {
    const FormulaASEDResult r =
        computeASED({st.rozamiento, st.masa, st.angulo, st.stf, st.transporte});
    return avisos(kReglasASED, st, esImposible(r.resultado), [&](Avisos& out) {
        if (!esImposible(r.resultado))
            costadoManda(st, mostrada(r.resultado), out);
        porEncima(st, r.angulo, mostrada(r.resultado), out);
    });
}

Avisos avisosAS(const S& st) {
    const FormulaASResult r = computeAS({st.rozamiento, st.masa, st.angulo, st.stf, st.lc, st.ancho,
                                         st.alto, st.largo, st.transporte});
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
    const FormulaASEVLResult r =
        computeASEVL({st.masa, st.angulo, st.stf, st.alto, st.largo, st.transporte});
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
    const Coeficientes& k = coeficientes(st.transporte);
    const double cy = k.costado;
    const double cz = k.czCostado;
    const double necesario = static_cast<double>(st.masa) * 9.81 * (cy - 0.75 * mu * cz);
    const double reparto = 2.0 * (std::cos(alfa) * std::sin(beta) + 0.75 * mu * std::sin(alfa));
    const double lc = std::ceil(necesario / reparto / 10.0);
    return lc > 0.0 ? lc : 0.0;
}

Avisos avisosADD(const S& st) {
    const FormulaADDResult r =
        computeADD({st.rozamiento, st.masa, st.angulo, st.angulob, st.transporte});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque3);
    S usado = st;
    usado.angulo = r.angulo;
    usado.angulob = r.angulob;
    return avisos(kReglasADD, usado, imp, [&](Avisos& out) {
        const double costado = lcCostadoEN(usado);
        const std::int32_t delante = mostrada(r.resultado);
        if (costado > static_cast<double>(delante)) {
            const std::string lc = enteroAgrupado(costado);
            out.push_back({kCostado, fill(avisoText(A::CostadoEN), {lc, entero(delante)})});
        }
        directoExcesivoLC(std::max(costado, static_cast<double>(delante)), out);
    });
}

Avisos avisosADR(const S& st) {
    const FormulaADRResult r = computeADR({st.rozamiento, st.masa, st.angulo, st.transporte});
    const bool imp = esImposible(r.r1) || esImposible(r.r2) || esImposible(r.r3) ||
                     directoImposible(r.bloque3, r.d);
    S usado = st;
    usado.angulo = r.angulo;
    return avisos(kReglasADR, usado, imp, [&](Avisos& out) {
        directoExcesivoLC(static_cast<double>(mostrada(r.r3)), out);
    });
}

Avisos avisosAEB(const S& st) {
    const FormulaAEBResult r =
        computeAEB({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf, st.transporte});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1 * r.bloque2, r.bloque3);
    return avisos(kReglasAEB, st, imp, [&](Avisos& out) {
        const std::int32_t pares = mostrada(r.resultado);
        directoExcesivoPares(pares, out);
        ramaDeAbajo(st, r.angulo, pares, out);
    });
}

Avisos avisosAPR(const S& st) {
    const FormulaAPRResult r =
        computeAPR({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf, st.transporte});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque2);
    S usado = st;
    usado.angulo = r.angulo;
    usado.angulob = r.angulob;
    return avisos(kReglasAPR, usado, imp,
                  [&](Avisos& out) { directoExcesivoPares(mostrada(r.resultado), out); });
}

std::vector<AvisoDeCampo> datosNoValidosPorCampo(Calc id, const S& st) {
    static const std::pair<Calc, const Reglas*> reglas[] = {
        {Calc::Amarres, &kReglasASED},       {Calc::AmarresASEV, &kReglasAS},
        {Calc::AmarresASEVL, &kReglasASEVL}, {Calc::AmarresADD, &kReglasADD},
        {Calc::AmarresADR, &kReglasADR},     {Calc::AmarresAEB, &kReglasAEB},
        {Calc::AmarresAPR, &kReglasAPR}};
    std::vector<AvisoDeCampo> out;
    for (const auto& [calc, r] : reglas)
        if (calc == id)
            for (const auto& c : r->campos)
                if (!valido(c, st))
                    out.push_back({c.field, textoDato(c, st)});
    return out;
}

Avisos avisosCalculo(Calc id, const S& st) {
    const auto advice = calculatorSpec(id).advice;
    return advice ? advice(st) : Avisos{};
}

} // namespace trinca
