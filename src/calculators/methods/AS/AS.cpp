// Top-over lashing against sliding and tipping, sideways and lengthwise: the lashings for each
// case and the count to use.
#include "calculators/methods/AS/AS.h"

#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/ComputeFrame.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodParts.h"

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;

// Shared by avisos() in advice() and by the spec's .rules, so both work from the same list. Unlike
// a method that covers one direction, this one leaves its Otras entry empty.
const Reglas kReglas{{kMasa, kRozamiento, kSTF, kLC, kAncho, kAlto, kLargo},
                     {kSinRozamiento, kSinSTF, kSinLC, kSinAncho, kSinLargo},
                     false,
                     {}};

// Needs an ASState whose last calculation is stored. It passes the angle from the formula's
// record, which is the one actually used and can differ from the angle in the input field, and the
// recommended count rather than the tipping or sliding one.
Avisos advice(const S& s) {
    const ASState& st = stateAs<ASState>(s);
    Avisos out = avisos(kReglas, st, st.imposible, [&](Avisos& o) {
        porEncima(st, st.ultimo.angulo, mostrada(st.ultimo.as_resultado), o);
    });
    // Runs last because it works on the finished list; called earlier, it would not see the advice
    // that avisos() and porEncima() add.
    lcAjustadaPrimero(st, out);
    return out;
}

// Reports the recommended count, unrounded, which already covers both tipping and sliding.
CifraMetodo cifra(const S& s) {
    return {Cifra::Amarres, stateAs<ASState>(s).as_resultado, s.stf};
}

} // namespace

// Describes the screen and binds it to kASCalculation. The result labels listed here are the ones
// its output writes: tipping, then sliding, then the recommendation; a label added on one side
// needs its partner on the other. Cabecera and Lateral in .bloqueo feed the two blocking forces
// the formula subtracts from sliding.
CalculatorSpec methodAS() {
    return CalculatorSpec{
        .key = "ASEV",
        .code = "AS_QN",
        .methodTitle = catalogueText(ASText::Titulo),
        .menuDetail = catalogueText(ASText::Detalle),
        .inputs = {input(Q::Rozamiento).tracingValue(), input(Q::Masa), input(Q::Angulo),
                   input(Q::STF), input(Q::LC), input(Q::Ancho), input(Q::Alto), input(Q::Largo)},
        .helps = {help("Transporte", "AyudaTransporteASEV"), help("Bloqueo", "AyudaBloqueoASEV"),
                  help(Q::Rozamiento, "AyudaRozamientoASEV"), help(Q::Masa, "AyudaMasaASEV"),
                  help("DimensionesASEV", "AyudaDimensionesASEV"),
                  help(Q::Angulo, "AyudaAnguloASEV"), help(Q::STF, "AyudaSTFASEV"),
                  help(Q::LC, "AyudaLCASEV"), reducir()},
        .backHandler = "Salir",
        .exitScreen = screens::kSeleccionAmarres,
        .results = {{ResultLabel::ResultadoASEVL, calcText(T::PulseAmarres)},
                    {ResultLabel::ResultadoASED, ""},
                    {ResultLabel::ResultadoAS, ""}},
        .newState = newState<ASState>,
        .evaluate = evaluateMethod<kASCalculation>,
        .compute = computeMethod<kASCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = "AS", .storesOrigin = true, .report = reportAS()},
        .loadTypes = calcList(CalcList::TiposVuelco),
        .stateFields = {{"stf", &S::stf},
                        {"lc", &S::lc},
                        {"ancho", &S::ancho},
                        {"alto", &S::alto},
                        {"largo", &S::largo}},
        .resultValues = methodResults(kASCalculation),
        .cliName = "AS",
        .cliOrder = 1,
        .sheetCode = "ASEV",
        // The tipping screens show the sliding pictures; the tall loads take the nearest one.
        .instructionCode = "ASED",
        .instructionPictures = {0, 1, 2, 4, 6, 7, 6, 7},
        .lashing = Lashing::TopOver,
        .tipping = Tipping::SidewaysAndForward,
        .bloqueo = {Pared::Cabecera, Pared::Lateral, Pared::Trasera},
    };
}

} // namespace trinca
