// Loop lashing: how many pairs of loops, each lashing of the LC in the rated-force field.
#include "calculators/methods/AEB/AEB.h"

#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/ComputeFrame.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodParts.h"
#include "calculators/Trig.h"

#include <cmath>
#include <numbers>

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;
using A = AvisoText;

// The LC is checked through the rated-force field, where this screen takes it. The text on other
// directions names the APR screen.
const Reglas kReglas{{kMasa, kRozamiento, kLCenSTF},
                     {kSinLCenSTF},
                     false,
                     Otras{catalogueText(AEBText::Otras), Calc::APR}};

// The loop's formula takes its lower leg as lying flat; risen to the upper leg's angle it holds
// less sideways (cos α) and friction counts twice. The pairs then needed, in double precision.
void ramaDeAbajo(const S& st, float angulo, std::int32_t pares, Avisos& out) {
    const double alfa = static_cast<double>(angulo) * std::numbers::pi / 180.0;
    // The upper angle arrives with its fallback already applied, but beta is read from the state
    // and needs it here.
    const double beta =
        static_cast<double>(anguloConRespaldo(st.angulob)) * std::numbers::pi / 180.0;
    const double mu = st.rozamiento;
    const double necesario = static_cast<double>(st.masa) * 9.81 * (0.5 - 0.75 * mu);
    // The main formula sums cos α · sin β + sin β + 0.75 mu · sin α, the lone sin β being the flat
    // lower leg. Raised to α, that leg gives the same two terms as the upper one, hence the
    // factors 2 and 1.5. With 10000 kg, mu 0.1, α 60, β 25 and an LC of 500 daN, the need is about
    // 41690 N and a pair holds about 2763 N, so 16 pairs replace the 12 of the flat case.
    const double sujecion = static_cast<double>(st.stf) * 10.0 *
                            (2.0 * std::cos(alfa) * std::sin(beta) + 1.5 * mu * std::sin(alfa));
    // A holding force that is zero, negative or NaN gives an infinite count, which exceeds every
    // pares and so selects the warning instead of dividing.
    const double subida = sujecion > 0.0 ? std::ceil(necesario / sujecion) : HUGE_VAL;
    const std::string a = numeroTexto(angulo);
    // An equal count is enough, so only a strictly larger one names a new number of pairs. Either
    // way exactly one notice is added.
    if (subida > static_cast<double>(pares))
        out.push_back(
            {kBucleRama, fill(catalogueText(AEBText::BucleRamaSube), {a, enteroAgrupado(subida)})});
    else
        out.push_back({kBucleRama, fill(catalogueText(AEBText::BucleRamaBasta), {a})});
}

Avisos advice(const S& s) {
    const AEBState& st = stateAs<AEBState>(s);
    return avisos(kReglas, st, st.imposible, [&](Avisos& out) {
        // The displayed count is used, so the advice compares against the number of pairs the user
        // sees. The angle passed below is the one the formula used.
        const std::int32_t pares = mostrada(st.ultimo.resultado);
        directoExcesivoPares(pares, out);
        ramaDeAbajo(st, st.ultimo.angulo, pares, out);
    });
}

CifraMetodo cifra(const S& s) {
    // The pairs go out unrounded, together with the LC of one lashing, since a number of pairs
    // means little without it.
    return {Cifra::ParesBucle, stateAs<AEBState>(s).resultado, s.stf};
}

} // namespace

CalculatorSpec methodAEB() {
    // The rated-force field holds an LC throughout this method: its caption, its default of 5000,
    // stfFieldTakesLC, the rules and the formula all depend on that and must change together.
    // Width and height are declared but marked unused, and the formula does not read them. Only
    // the side wall is listed for blocking, matching the one force the formula deducts.
    return CalculatorSpec{
        .key = "AEB",
        .code = "AEB_QN",
        .methodTitle = catalogueText(AEBText::Titulo),
        .menuDetail = catalogueText(AEBText::Detalle),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo),
                   input(Q::AnguloB).byDefault("25").captioned(T::CaptionAnguloBucle),
                   input(Q::STF).byDefault("5000").captioned(T::CaptionLC),
                   input(Q::Ancho).notKept().unusedHere(), input(Q::Alto).notKept().unusedHere()},
        .helps = {help(HelpTopic::Transporte, "AyudaTransporteAEB"),
                  help(HelpTopic::Bloqueo, "AyudaBloqueoAEB"),
                  help(Q::Rozamiento, "AyudaRozamientoAEB"), help(Q::Masa, "AyudaMasaAEB"),
                  help(Q::Angulo, "AyudaAnguloAEB"), help(Q::AnguloB, "AyudaAngulobAEB"),
                  help(Q::LC, "AyudaLCAEB"), reducir()},
        .volverPro = screens::kSeleccionAmarres,
        .results = {{ResultLabel::Resultado, calcText(T::PulsePares)}},
        .newState = newState<AEBState>,
        .evaluate = evaluateMethod<kAEBCalculation>,
        .compute = computeMethod<kAEBCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = "AEB", .report = reportAEB()},
        .loadTypes = catalogueList(AEBText::Tipos),
        .stateFields = pairFields(),
        .resultValues = methodResults(kAEBCalculation),
        // FijarValorB does what FijarValorB_AEB does; the button carries the latter.
        .tiltCaptures = {{TiltAction::FijarValorAEB, Q::Angulo},
                         {TiltAction::FijarValorBAEB, Q::AnguloB},
                         {TiltAction::FijarValorB, Q::AnguloB, false, false}},
        .cliName = "AEB",
        .cliOrder = 5,
        .sheetCode = "AEB",
        .instructionCode = "AEB",
        .instructionPictures = firstPictures(8),
        .lashing = Lashing::Loop,
        .countsPairs = true,
        .stfFieldTakesLC = true,
        .bloqueo = {Pared::Lateral},
    };
}

} // namespace trinca
