// Direct straight lashing: the lashing capacity needed lengthwise, sideways and without blocking.
#include "calculators/methods/ADR/ADR.h"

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

// No other screen is named for the remaining directions, hence the nullopt. The specification
// keeps the address of this object, so it must outlive every use of the specification.
const Reglas kReglas{
    {kMasa, kRozamiento}, {kVertical}, true, Otras{catalogueText(ADRText::Otras), std::nullopt}};

// The state must be an ADRState, as the specification's newState creates. The excess is judged on
// r3, the case without blocking: its coefficient 1 is the highest of the three the formula's
// header lists, so it asks the most of each lashing.
Avisos advice(const S& s) {
    const ADRState& st = stateAs<ADRState>(s);
    return avisos(kReglas, st, st.imposible, [&](Avisos& out) {
        directoExcesivoLC(static_cast<double>(mostrada(st.ultimo.r3)), out);
    });
}

CifraMetodo cifra(const S& s) {
    // The figure is the unblocked capacity, copied from r3. The last value is 0 because this
    // method takes no rated force as input.
    return {Cifra::LCAmarre, stateAs<ADRState>(s).sin_bloqueo, 0.0f};
}

} // namespace

CalculatorSpec methodADR() {
    // The three result labels are the ones the calculation's output writes, so a label added on
    // one side needs its partner on the other. Evaluate and compute are built on the same
    // calculation object and therefore share one formula. The walls in bloqueo are the two whose
    // blocking that formula asks for.
    return CalculatorSpec{
        .key = "ADR",
        .code = "ADR",
        .methodTitle = catalogueText(ADRText::Titulo),
        .menuDetail = catalogueText(ADRText::Detalle),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo)},
        .illustrations = 5,
        .restoresLoadType = true,
        .helps = {help("Transporte", "AyudaTransporteADR"), help("Bloqueo", "AyudaBloqueoADR"),
                  help(Q::Rozamiento, "AyudaRozamientoADR"), help(Q::Masa, "AyudaMasaADR"),
                  help(Q::Angulo, "AyudaAnguloADR")},
        .results = {{ResultLabel::Resultado, calcText(T::PulseLC)},
                    {ResultLabel::ResultadoLong, ""},
                    {ResultLabel::ResultadoSin, ""}},
        .newState = newState<ADRState>,
        .evaluate = evaluateMethod<kADRCalculation>,
        .compute = computeMethod<kADRCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = "ADR", .report = reportADR()},
        .loadTypes = catalogueList(ADRText::Tipos),
        .resultValues = methodResults(kADRCalculation),
        .cliName = "ADR",
        .cliOrder = 4,
        .sheetCode = "ADR",
        .sheetImages = 5,
        .instructionCode = "ADR",
        .instructionPictures = firstPictures(5),
        .lashing = Lashing::Direct,
        .bloqueo = {Pared::Lateral, Pared::Cabecera},
    };
}

} // namespace trinca
