// Top-over lashing against tipping forward: how many lashings, each tensioned with its STF.
#include "calculators/methods/ASEVL/ASEVL.h"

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

const Reglas kReglas{{kMasa, kSTF, kAlto, kLargo},
                     {kSinSTF, kSinLargo},
                     false,
                     Otras{catalogueText(ASEVLText::Otras), Calc::AS}};

Avisos advice(const S& s) {
    const ASEVLState& st = stateAs<ASEVLState>(s);
    Avisos out = avisos(kReglas, st, st.imposible, [&](Avisos& o) {
        porEncima(st, st.ultimo.angulo, mostrada(st.ultimo.resultado), o);
    });
    lcAjustadaPrimero(st, out);
    return out;
}

CifraMetodo cifra(const S& s) {
    return {Cifra::Amarres, stateAs<ASEVLState>(s).resultado, s.stf};
}

} // namespace

CalculatorSpec methodASEVL() {
    return CalculatorSpec{
        .key = "ASEVL",
        .code = "ASEVL",
        .methodTitle = catalogueText(ASEVLText::Titulo),
        .menuDetail = catalogueText(ASEVLText::Detalle),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo), input(Q::STF),
                   input(Q::Largo), input(Q::Alto), input(Q::Ancho).unusedHere().withoutEndEdit(),
                   input(Q::LC).notKept().unusedHere()},
        .restoresLoadType = true,
        .helps = {help("Transporte", "AyudaTransporteASEVL"),
                  help(Q::Rozamiento, "AyudaRozamientoASEVL"), help(Q::Masa, "AyudaMasaASEVL"),
                  help("DimensionesASEVL", "AyudaDimensionesASEVL"),
                  help(Q::Angulo, "AyudaAnguloASEVL"), help(Q::STF, "AyudaSTFASEVL"),
                  help(Q::LC, "AyudaLCASEVL")},
        .results = {{ResultLabel::ResultadoASEVL, calcText(T::PulseAmarres)}},
        .newState = newState<ASEVLState>,
        .evaluate = evaluateMethod<kASEVLCalculation>,
        .compute = computeMethod<kASEVLCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        // The AS report code and input keys, but strengths and result under keys of its own, so
        // the AS calculator's figures stay out of its report and its figures out of the AS
        // calculator's.
        .print = {.reportCode = "AS", .storesOrigin = true, .report = reportASEVL()},
        .loadTypes = calcList(CalcList::TiposVuelco),
        .stateFields = {{"stf", &S::stf},
                        {"lc", &S::lc},
                        {"largo", &S::largo},
                        {"alto", &S::alto},
                        {"ancho", &S::ancho}},
        .resultValues = methodResults(kASEVLCalculation),
        .cliName = "ASEVL",
        .cliOrder = 2,
        // No sheet carries the code ASEVL: the longitudinal method shows the AS sheets.
        .sheetCode = "ASEV",
        .instructionCode = "ASED",
        .instructionPictures = {0, 1, 2, 4, 6, 7, 6, 7},
        .lashing = Lashing::TopOver,
        .tipping = Tipping::Forward,
    };
}

} // namespace trinca
