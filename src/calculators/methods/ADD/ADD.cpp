// Direct diagonal lashing: the lashing capacity each of four lashings needs.
#include "base/ReportKeys.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/FormulaADD.h"
#include "calculators/MethodParts.h"

#include <algorithm>

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;
namespace k = reportkeys;

const Reglas kReglas{{kMasa, kRozamiento}, {kVertical, kCruzado}, true, {}};

Avisos advice(const S& st) {
    const FormulaADDResult r = computeADD({st.rozamiento, st.masa, st.angulo, st.angulob,
                                           st.transporte, bcEnSentido(st, Pared::Cabecera)});
    const bool imp = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque3);
    S usado = st;
    usado.angulo = r.angulo;
    usado.angulob = r.angulob;
    return avisos(kReglas, usado, imp, [&](Avisos& out) {
        const double costado = lcCostadoEN(usado);
        const std::int32_t delante = mostrada(r.resultado);
        if (costado > static_cast<double>(delante)) {
            const std::string lc = enteroAgrupado(costado);
            out.push_back({kCostado, fill(avisoText(AvisoText::CostadoEN), {lc, entero(delante)})});
        }
        directoExcesivoLC(std::max(costado, static_cast<double>(delante)), out);
    });
}

CifraMetodo cifra(const S& s) {
    return {Cifra::Trincas, s.resultado, 0.0f};
}

} // namespace

CalculatorSpec methodADD() {
    return CalculatorSpec{
        .id = Calc::AmarresADD,
        .key = "ADD",
        .code = "ADD_QN",
        .methodTitle = calcText(T::TituloADD),
        .menuDetail = calcText(T::DetalleADD),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo),
                   input(Q::AnguloB).tracingName()},
        .friction13 = 0.7f,
        .illustrations = 5,
        .restoresLoadType = false,
        .helps = {help("Transporte", "AyudaTransporteADD"), help("Bloqueo", "AyudaBloqueoADD"),
                  help("Rozamiento", "AyudaRozamientoADD"), help("Masa", "AyudaMasaADD"),
                  help("Angulo", "AyudaAnguloADD"), help("AnguloB", "AyudaAngulobADD"), reducir()},
        .volverFree = screens::kSeleccionAmarres,
        .volverPro = screens::kSeleccionAmarres,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulseLC)}},
        .compute = calcularAmarresADD,
        .advice = advice,
        .rules = &kReglas,
        .sidewaysCapacity = lcCostadoEN,
        .cifra = cifra,
        .print = {.reportCode = k::kCodeADD,
                  .screen = screens::kImpresionADD,
                  .layout = ReportLayout::ADD,
                  .inputs = {{k::kRozamientoADD, &S::rozamiento},
                             {k::kMasaADD, &S::masa},
                             {k::kAnguloA1ADD, &S::angulo},
                             {k::kAnguloA2ADD, &S::angulob}},
                  .results = {{k::kResultadoValorADD, &S::resultado}}},
        .loadTypes = calcList(CalcList::TiposADD),
        .stateFields = {{"angulob", &S::angulob},
                        {"resultado", &S::resultado},
                        {"resultado_recomendado", &S::resultado_recomendado}},
        .cliName = "ADD",
        .cliOrder = 3,
        .cliResults = {{"resultado", &S::resultado},
                       {"resultado_recomendado", &S::resultado_recomendado}},
        .sheetCode = "ADD",
        .sheetImages = 5,
        .instructionCode = "ADD",
        .instructionPictures = firstPictures(5),
        .lashing = Lashing::Direct,
        .bloqueo = {Pared::Cabecera, Pared::Lateral, Pared::Trasera},
    };
}

} // namespace trinca
