// Top-over lashing against sliding lengthwise: how many lashings, each tensioned with its STF.
#include "calculators/methods/ASED/ASED.h"

#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeFrame.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodParts.h"

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;

// The same table serves avisos() and the spec's .rules.
const Reglas kReglas{{kMasa, kRozamiento, kSTF}, {kSinRozamiento, kSinSTF}, false, {}};

// Lengthwise sliding is what the screen computes; where the mode asks more sideways (the sea),
// the sideways count of the same lashings is given as well, as the AS screen computes it.
void costadoManda(const S& st, std::int32_t longitudinal, Avisos& out) {
    // An empty optional means there is no sideways count to compare, and no advice is given.
    const std::optional<std::int32_t> cuenta = amarresCostado(st);
    if (!cuenta)
        return;
    const std::int32_t costado = *cuenta;
    // Equal counts give no advice, because the lengthwise number already covers both: 5 against 5
    // stays silent, while 6 sideways against 5 lengthwise is reported.
    if (costado <= longitudinal)
        return;
    // The enum value is used directly as an index, so the catalogue's list of transports must keep
    // the order of Transporte and have an entry for each value.
    const std::string modo =
        calcList(CalcList::Transportes)[static_cast<std::size_t>(st.transporte)];
    out.push_back({kCostadoManda, fill(catalogueText(ASEDText::CostadoManda),
                                       {modo, entero(costado), entero(longitudinal)})});
}

// Uses the record of the last calculation, so the counts compared are the ones on the screen. The
// sideways advice is added before the one from porEncima(), which fixes their order in the list.
Avisos advice(const S& s) {
    const ASEDState& st = stateAs<ASEDState>(s);
    const FormulaASEDResult& r = st.ultimo;
    return avisos(kReglas, st, st.imposible, [&](Avisos& out) {
        // Blocked forward, the blocking's advice weighs sideways and rearward itself.
        if (!(bcEnSentido(st, Pared::Cabecera) > 0.0f))
            costadoManda(st, mostrada(r.resultado), out);
        porEncima(st, r.angulo, mostrada(r.resultado), out);
    });
}

// Gives the unrounded lengthwise count with the STF of one lashing; the sideways count appears in
// the advice alone.
CifraMetodo cifra(const S& s) {
    return {Cifra::Amarres, stateAs<ASEDState>(s).resultado, s.stf};
}

} // namespace

// Describes the lengthwise sliding screen and binds it to kASEDCalculation. AnguloB is marked as
// unused here but still has an input, a state field and a tilt capture, so a change to it has to
// cover all three. The initialisers must keep the order in which CalculatorSpec declares them.
CalculatorSpec methodASED() {
    return CalculatorSpec{
        .key = "ASED",
        .plainClassName = true,
        .code = "ASED",
        .methodTitle = catalogueText(ASEDText::Titulo),
        .menuDetail = catalogueText(ASEDText::Detalle),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo),
                   input(Q::AnguloB).unusedHere(), input(Q::STF)},
        .friction13 = 0.55f,
        .restoresLoadType = true,
        .tracesEachDefault = true,
        .helps = {help(HelpTopic::Transporte, "AyudaTransporte"),
                  help(HelpTopic::Bloqueo, "AyudaBloqueo"), help(Q::Rozamiento, "AyudaRozamiento"),
                  help(Q::Masa, "AyudaMasa"), help(Q::Angulo, "AyudaAngulo"),
                  help(Q::STF, "AyudaSTF")},
        .results = {{ResultLabel::Resultado, calcText(T::PulseAmarres)}},
        .newState = newState<ASEDState>,
        .evaluate = evaluateMethod<kASEDCalculation>,
        .compute = computeMethod<kASEDCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = "ASED", .report = reportASED()},
        .loadTypes = calcList(CalcList::TiposFriccion),
        .stateFields = {{"angulob", &S::angulob}, {"stf", &S::stf}},
        .resultValues = methodResults(kASEDCalculation),
        .tiltCaptures = {{TiltAction::FijarValor, Q::Angulo},
                         {TiltAction::FijarValorBeta, Q::AnguloB, true}},
        .cliName = "ASED",
        .cliOrder = 0,
        .sheetCode = "ASED",
        .instructionCode = "ASED",
        .instructionPictures = firstPictures(8),
        .lashing = Lashing::TopOver,
        .bloqueo = {Pared::Cabecera, Pared::Trasera, Pared::Lateral},
    };
}

} // namespace trinca
