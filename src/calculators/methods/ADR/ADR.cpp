// Direct straight lashing: the lashing capacity needed lengthwise, sideways and without blocking.
#include "base/ReportKeys.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceRules.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/FormulaADR.h"
#include "calculators/MethodParts.h"

namespace trinca {

namespace {

using S = CalculatorState;
using Q = Quantity;
using T = CalcText;
namespace k = reportkeys;

const Reglas kReglas{
    {kMasa, kRozamiento}, {kVertical}, true, Otras{AvisoText::OtrasADR, std::nullopt}};

Avisos advice(const S& st) {
    const FormulaADRResult r =
        computeADR({st.rozamiento, st.masa, st.angulo, st.transporte,
                    bcEnSentido(st, Pared::Lateral), bcEnSentido(st, Pared::Cabecera)});
    const bool imp = esImposible(r.r1) || esImposible(r.r2) || esImposible(r.r3) ||
                     directoImposible(r.bloque3, r.d);
    S usado = st;
    usado.angulo = r.angulo;
    return avisos(kReglas, usado, imp, [&](Avisos& out) {
        directoExcesivoLC(static_cast<double>(mostrada(r.r3)), out);
    });
}

CifraMetodo cifra(const S& s) {
    return {Cifra::LCAmarre, s.sin_bloqueo, 0.0f};
}

} // namespace

CalculatorSpec methodADR() {
    return CalculatorSpec{
        .id = Calc::AmarresADR,
        .key = "ADR",
        .code = "ADR",
        .methodTitle = calcText(T::TituloADR),
        .menuDetail = calcText(T::DetalleADR),
        .inputs = {input(Q::Rozamiento), input(Q::Masa), input(Q::Angulo)},
        .friction13 = 0.7f,
        .illustrations = 5,
        .restoresLoadType = true,
        .helps = {help("Transporte", "AyudaTransporteADR"), help("Bloqueo", "AyudaBloqueoADR"),
                  help("Rozamiento", "AyudaRozamientoADR"), help("Masa", "AyudaMasaADR"),
                  help("Angulo", "AyudaAnguloADR")},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarresPro,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulseLC)},
                    {"TextResultadoLong", ""},
                    {"TextResultadoSin", ""}},
        .compute = calcularAmarresADR,
        .advice = advice,
        .rules = &kReglas,
        .cifra = cifra,
        .print = {.reportCode = k::kCodeADR,
                  .screen = screens::kImpresionADR,
                  .layout = ReportLayout::ADR,
                  .inputs = {{k::kRozamientoADR, &S::rozamiento},
                             {k::kMasaADR, &S::masa},
                             {k::kAnguloADR, &S::angulo}},
                  .results = {{k::kResultadoLongADR, &S::bloqueo_longitudinal},
                              {k::kResultadoTransvADR, &S::bloqueo_transversal},
                              {k::kResultadoSinADR, &S::sin_bloqueo}}},
        .loadTypes = calcList(CalcList::TiposADR),
        .cliName = "ADR",
        .cliOrder = 4,
        .cliResults = {{"bloqueo_longitudinal", &S::bloqueo_longitudinal},
                       {"bloqueo_transversal", &S::bloqueo_transversal},
                       {"sin_bloqueo", &S::sin_bloqueo}},
        .sheetCode = "ADR",
        .sheetImages = 5,
        .instructionCode = "ADR",
        .instructionPictures = firstPictures(5),
        .lashing = Lashing::Direct,
        .bloqueo = {Pared::Lateral, Pared::Cabecera},
    };
}

} // namespace trinca
