// Direct diagonal lashing: the lashing capacity each of four lashings needs.
#include "calculators/methods/ADD/ADD.h"

#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/ComputeFrame.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodParts.h"

#include <algorithm>

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;

// Shared by advice() and the calculator's row, which keeps a pointer to it, so it has to outlive
// every row; at namespace scope it does.
const Reglas kReglas{{kMasa, kRozamiento}, {kVertical, kCruzado}, true, {}};

Avisos advice(const S& s) {
    // The cast relies on the row's newState, which creates an ADDState; cifra() depends on it in
    // the same way.
    const ADDState& st = stateAs<ADDState>(s);
    return avisos(kReglas, st, st.imposible, [&](Avisos& out) {
        const double costado = lcCostadoEN(st);
        // The comparison uses the whole number that the sentence quotes, not the unrounded
        // capacity.
        const std::int32_t delante = mostrada(st.ultimo.resultado);
        // Only a strictly larger sideways capacity is worth a line: 1500 against a shown 1200 adds
        // it, 1200 against 1200 does not.
        if (costado > static_cast<double>(delante)) {
            const std::string lc = enteroAgrupado(costado);
            out.push_back(
                {kCostado, fill(catalogueText(ADDText::CostadoEN), {lc, entero(delante)})});
        }
        // The larger of the two figures is judged, so with 1500 sideways and 1200 shown it is
        // 1500, even though the result label is based on the other.
        directoExcesivoLC(std::max(costado, static_cast<double>(delante)), out);
    });
}

CifraMetodo cifra(const S& s) {
    return {Cifra::Trincas, stateAs<ADDState>(s).resultado, 0.0f};
}

} // namespace

// Describes the method to the rest of the program as one row of data and functions. Evaluation,
// the compute action and the result values all come from kADDCalculation, so a change to the
// calculation reaches the three together. Designated initializers must follow the order in which
// CalculatorSpec declares its members, so a new entry has to go in its declared place.
CalculatorSpec methodADD() {
    return CalculatorSpec{
        .key = "ADD",
        .code = "ADD_QN",
        .methodTitle = catalogueText(ADDText::Titulo),
        .menuDetail = catalogueText(ADDText::Detalle),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo),
                   input(Q::AnguloB).tracingName()},
        .illustrations = 5,
        .helps = {help("Transporte", "AyudaTransporteADD"), help("Bloqueo", "AyudaBloqueoADD"),
                  help(Q::Rozamiento, "AyudaRozamientoADD"), help(Q::Masa, "AyudaMasaADD"),
                  help(Q::Angulo, "AyudaAnguloADD"), help(Q::AnguloB, "AyudaAngulobADD"),
                  reducir()},
        .volverFree = screens::kSeleccionAmarres,
        .volverPro = screens::kSeleccionAmarres,
        .results = {{ResultLabel::Resultado, calcText(T::PulseLC)}},
        .newState = newState<ADDState>,
        .evaluate = evaluateMethod<kADDCalculation>,
        .compute = computeMethod<kADDCalculation>,
        .advice = advice,
        .rules = &kReglas,
        .sidewaysCapacity = lcCostadoEN,
        .cifra = cifra,
        .print = {.reportCode = "ADD", .report = reportADD()},
        .loadTypes = catalogueList(ADDText::Tipos),
        .stateFields = {{"angulob", &S::angulob}},
        .resultValues = methodResults(kADDCalculation),
        .cliName = "ADD",
        .cliOrder = 3,
        .sheetCode = "ADD",
        .sheetImages = 5,
        .instructionCode = "ADD",
        .instructionPictures = firstPictures(5),
        .lashing = Lashing::Direct,
        .bloqueo = {Pared::Cabecera, Pared::Lateral, Pared::Trasera},
    };
}

} // namespace trinca
