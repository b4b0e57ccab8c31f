// Top-over lashing against sliding and tipping, sideways and lengthwise: the lashings for each
// case and the count to use.
#include "base/ReportKeys.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/FormulaAS.h"
#include "calculators/MethodParts.h"

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;
namespace k = reportkeys;

const Reglas kReglas{{kMasa, kRozamiento, kSTF, kLC, kAncho, kAlto, kLargo},
                     {kSinRozamiento, kSinSTF, kSinLC, kSinAncho, kSinLargo},
                     false,
                     {}};

Avisos advice(const S& st) {
    const FormulaASResult r = computeAS(
        {st.rozamiento, st.masa, st.angulo, st.stf, st.lc, st.ancho, st.alto, st.largo,
         st.transporte, bcEnSentido(st, Pared::Cabecera), bcEnSentido(st, Pared::Lateral)});
    const bool imposibleAS = esImposible(r.asev_resultado) || esImposible(r.ased_resultado) ||
                             esImposible(r.as_resultado);
    Avisos out = avisos(kReglas, st, imposibleAS,
                        [&](Avisos& o) { porEncima(st, r.angulo, mostrada(r.as_resultado), o); });
    lcAjustadaPrimero(st, out);
    return out;
}

CifraMetodo cifra(const S& s) {
    return {Cifra::Amarres, s.as_resultado, s.stf};
}

} // namespace

CalculatorSpec methodAS() {
    return CalculatorSpec{
        .id = Calc::AmarresASEV,
        .key = "ASEV",
        .code = "AS_QN",
        .methodTitle = calcText(T::TituloASEV),
        .menuDetail = calcText(T::DetalleASEV),
        .inputs = {input(Q::Rozamiento).tracingValue(), input(Q::Masa), input(Q::Angulo),
                   input(Q::STF), input(Q::LC), input(Q::Ancho), input(Q::Alto), input(Q::Largo)},
        .friction13 = 0.7f,
        .illustrations = 8,
        .restoresLoadType = false,
        .helps = {help("Transporte", "AyudaTransporteASEV"), help("Bloqueo", "AyudaBloqueoASEV"),
                  help("Rozamiento", "AyudaRozamientoASEV"), help("Masa", "AyudaMasaASEV"),
                  help("DimensionesASEV", "AyudaDimensionesASEV"),
                  help("Angulo", "AyudaAnguloASEV"), help("STF", "AyudaSTFASEV"),
                  help("LC", "AyudaLCASEV"), reducir()},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarresPro,
        .backHandler = "Salir",
        .exitScreen = screens::kSeleccionAmarres,
        .results = {{"TextResultadoASEVL", calcText(T::PulseAmarres)},
                    {"TextResultadoASED", ""},
                    {"TextResultadoAS", ""}},
        .compute = calcularAmarresASEV,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = k::kCodeAS,
                  .screen = screens::kImpresionAS,
                  .layout = ReportLayout::AS,
                  .storesOrigin = true,
                  .inputs = {{k::kRozamientoAS, &S::rozamiento},
                             {k::kMasaAS, &S::masa},
                             {k::kAnguloA1AS, &S::angulo},
                             {k::kSTF, &S::stf},
                             {k::kLC, &S::lc},
                             {k::kAlto, &S::alto},
                             {k::kAncho, &S::ancho},
                             {k::kLargo, &S::largo}},
                  .results = {{k::kAsedl, &S::asedl_resultado},
                              {k::kAsedt, &S::asedt_resultado},
                              {k::kAsevl, &S::asevl_resultado},
                              {k::kAsevt1, &S::asevt1_resultado},
                              {k::kAsevt2, &S::asevt2_resultado}}},
        .loadTypes = calcList(CalcList::TiposVuelco),
        .stateFields = {{"stf", &S::stf},
                        {"lc", &S::lc},
                        {"ancho", &S::ancho},
                        {"alto", &S::alto},
                        {"largo", &S::largo},
                        {"asevt1_resultado", &S::asevt1_resultado},
                        {"asevt2_resultado", &S::asevt2_resultado},
                        {"asevl_resultado", &S::asevl_resultado},
                        {"asev_resultado", &S::asev_resultado},
                        {"asedl_resultado", &S::asedl_resultado},
                        {"asedt_resultado", &S::asedt_resultado},
                        {"ased_resultado", &S::ased_resultado},
                        {"as_resultado", &S::as_resultado}},
        .cliName = "AS",
        .cliOrder = 1,
        .cliResults = {{"asevt1_resultado", &S::asevt1_resultado},
                       {"asevt2_resultado", &S::asevt2_resultado},
                       {"asevl_resultado", &S::asevl_resultado},
                       {"asev_resultado", &S::asev_resultado},
                       {"asedl_resultado", &S::asedl_resultado},
                       {"asedt_resultado", &S::asedt_resultado},
                       {"ased_resultado", &S::ased_resultado},
                       {"as_resultado", &S::as_resultado}},
        .sheetCode = "ASEV",
        .sheetImages = 8,
        // The tipping screens show the sliding pictures; the tall loads take the nearest one.
        .instructionCode = "ASED",
        .instructionPictures = {0, 1, 2, 4, 6, 7, 6, 7},
        .lashing = Lashing::TopOver,
        .tipping = Tipping::SidewaysAndForward,
        .bloqueo = {Pared::Cabecera, Pared::Lateral, Pared::Trasera},
    };
}

} // namespace trinca
