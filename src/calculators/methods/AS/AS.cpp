// Top-over lashing against sliding and tipping, sideways and lengthwise: the lashings for each
// case and the count to use.
#include "calculators/methods/AS/AS.h"

#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodParts.h"

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;

const Reglas kReglas{{kMasa, kRozamiento, kSTF, kLC, kAncho, kAlto, kLargo},
                     {kSinRozamiento, kSinSTF, kSinLC, kSinAncho, kSinLargo},
                     false,
                     {}};

Avisos advice(const S& s) {
    const ASState& st = stateAs<ASState>(s);
    Avisos out = avisos(kReglas, st, st.imposible, [&](Avisos& o) {
        porEncima(st, st.ultimo.angulo, mostrada(st.ultimo.as_resultado), o);
    });
    lcAjustadaPrimero(st, out);
    return out;
}

CifraMetodo cifra(const S& s) {
    return {Cifra::Amarres, stateAs<ASState>(s).as_resultado, s.stf};
}

constexpr auto k_asevt1_resultado = ownField(&ASState::asevt1_resultado);
constexpr auto k_asevt2_resultado = ownField(&ASState::asevt2_resultado);
constexpr auto k_asevl_resultado = ownField(&ASState::asevl_resultado);
constexpr auto k_asev_resultado = ownField(&ASState::asev_resultado);
constexpr auto k_asedl_resultado = ownField(&ASState::asedl_resultado);
constexpr auto k_asedt_resultado = ownField(&ASState::asedt_resultado);
constexpr auto k_ased_resultado = ownField(&ASState::ased_resultado);
constexpr auto k_as_resultado = ownField(&ASState::as_resultado);

} // namespace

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
        .results = {{"TextResultadoASEVL", calcText(T::PulseAmarres)},
                    {"TextResultadoASED", ""},
                    {"TextResultadoAS", ""}},
        .newState = newState<ASState>,
        .evaluate = evaluateAS,
        .compute = calcularAmarresASEV,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = "AS", .storesOrigin = true, .report = reportAS()},
        .loadTypes = calcList(CalcList::TiposVuelco),
        .stateFields = {{"stf", &S::stf},
                        {"lc", &S::lc},
                        {"ancho", &S::ancho},
                        {"alto", &S::alto},
                        {"largo", &S::largo},
                        {"asevt1_resultado", k_asevt1_resultado},
                        {"asevt2_resultado", k_asevt2_resultado},
                        {"asevl_resultado", k_asevl_resultado},
                        {"asev_resultado", k_asev_resultado},
                        {"asedl_resultado", k_asedl_resultado},
                        {"asedt_resultado", k_asedt_resultado},
                        {"ased_resultado", k_ased_resultado},
                        {"as_resultado", k_as_resultado}},
        .cliName = "AS",
        .cliOrder = 1,
        .cliResults = {{"asevt1_resultado", k_asevt1_resultado},
                       {"asevt2_resultado", k_asevt2_resultado},
                       {"asevl_resultado", k_asevl_resultado},
                       {"asev_resultado", k_asev_resultado},
                       {"asedl_resultado", k_asedl_resultado},
                       {"asedt_resultado", k_asedt_resultado},
                       {"ased_resultado", k_ased_resultado},
                       {"as_resultado", k_as_resultado}},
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
