// Spring lashing: how many pairs of lashings, each of the LC in the rated-force field.
#include "calculators/methods/APR/APR.h"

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

// This one table goes to avisos() in advice() and to the spec's .rules, so a rule added here
// reaches both. Its Otras entry names Calc::AEB as the screen for the directions this method
// leaves out.
const Reglas kReglas{{kMasa, kRozamiento, kLCenSTF},
                     {kSinLCenSTF, kVertical, kCruzado},
                     false,
                     Otras{catalogueText(APRText::Otras), Calc::AEB}};

// Works from the record of the last calculation, not from the input fields, so a calculation has
// to have filled st.ultimo first. The state must be the APRState that the spec's newState creates,
// because stateAs reads fields the common state does not have.
Avisos advice(const S& s) {
    const APRState& st = stateAs<APRState>(s);
    return avisos(kReglas, st, st.imposible,
                  [&](Avisos& out) { directoExcesivoPares(mostrada(st.ultimo.resultado), out); });
}

// Hands over the unrounded pairs together with s.stf, which on this screen holds the LC of one
// strap.
CifraMetodo cifra(const S& s) {
    return {Cifra::ParesMuelle, stateAs<APRState>(s).resultado, s.stf};
}

} // namespace

CalculatorSpec methodAPR() {
    // Designated initialisers must follow the order in which CalculatorSpec declares its members,
    // so a new entry goes in its declared place.
    return CalculatorSpec{
        .key = "APR",
        .code = "APR_QN",
        .methodTitle = catalogueText(APRText::Titulo),
        .menuDetail = catalogueText(APRText::Detalle),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo),
                   input(Q::Angulob).byDefault("25"),
                   input(Q::STF).byDefault("2500").captioned(T::CaptionLC),
                   input(Q::Ancho).notKept().unusedHere(), input(Q::Alto).notKept().unusedHere()},
        .helps = {help("Transporte", "AyudaTransporteAPR"), help("Bloqueo", "AyudaBloqueoAPR"),
                  help(Q::Rozamiento, "AyudaRozamientoAPR"), help(Q::Masa, "AyudaMasaAPR"),
                  help(Q::Angulo, "AyudaAnguloAPR"), help(Q::Angulob, "AyudaAngulobAPR"),
                  help(Q::STF, "AyudaSTFAPR"), help(Q::LC, "AyudaLCAPR"), reducir()},
        .volverPro = screens::kSeleccionAmarres,
        .results = {{ResultLabel::Resultado, calcText(T::PulsePares)}},
        .newState = newState<APRState>,
        .evaluate = evaluateMethod<kAPRCalculation>,
        .compute = computeMethod<kAPRCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = "APR", .report = reportAPR()},
        .loadTypes = catalogueList(APRText::Tipos),
        .stateFields = pairFields(),
        .resultValues = methodResults(kAPRCalculation),
        .cliName = "APR",
        .cliOrder = 6,
        .sheetCode = "APR",
        .instructionCode = "APR",
        .instructionPictures = firstPictures(8),
        .lashing = Lashing::Direct,
        .countsPairs = true,
        .stfFieldTakesLC = true,
        .bloqueo = {Pared::Cabecera},
    };
}

} // namespace trinca
