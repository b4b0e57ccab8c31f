#include "calculators/CalculatorTable.h"

#include "base/ScreenNames.h"
#include "calculators/Advice.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/CompletaScreen.h"
#include "calculators/ComputeHandlers.h"

#include <stdexcept>
#include <utility>

namespace trinca {

namespace {

using S = CalculatorState;
namespace k = reportkeys;
using T = CalcText;
using L = CalcList;

const char* const kVolverPro = "VolverMenuAmarresPro";
const char* const kInputAngulo = "InputAngulo";
const char* const kInputAnguloB = "InputAnguloB";

OpenSpec help(const std::string& topic, const std::string& screen) {
    static const std::vector<std::pair<std::string, CalcText>> captions = {
        {"Transporte", T::AyudaTransporte},
        {"Rozamiento", T::AyudaRozamiento},
        {"Masa", T::AyudaMasa},
        {"Angulo", T::AyudaAngulo},
        {"AnguloB", T::AyudaAnguloB},
        {"Angulob", T::AyudaAnguloB},
        {"STF", T::AyudaSTF},
        {"LC", T::AyudaLC},
        {"DimensionesASEV", T::AyudaDimensiones},
        {"DimensionesASEVL", T::AyudaDimensiones},
    };
    CalcText caption = T::Ayuda;
    for (const auto& [t, c] : captions)
        if (t == topic)
            caption = c;
    return {"AbrirAyuda" + topic, screen, calcText(caption)};
}

OpenSpec reducir() {
    return {"AbrirPantallaReducir", screens::kAyudaReducir, calcText(T::AyudaReducir)};
}

// The fields of the two pair methods beyond the common ones.
const std::vector<StateFieldSpec> kParesFields = {{"angulob", &S::angulob},
                                                  {"stf", &S::stf},
                                                  {"ancho", &S::ancho},
                                                  {"alto", &S::alto},
                                                  {"resultado", &S::resultado}};

std::vector<int> firstPictures(int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(i);
    return v;
}

// Each method's figure for its answer: what its formula gave and the rated force it names.
CifraMetodo cifraASED(const S& s) {
    return {Cifra::Amarres, s.resultado, s.stf};
}
CifraMetodo cifraAS(const S& s) {
    return {Cifra::Amarres, s.as_resultado, s.stf};
}
CifraMetodo cifraASEVL(const S& s) {
    return {Cifra::Amarres, s.resultado, s.stf};
}
CifraMetodo cifraADD(const S& s) {
    return {Cifra::Trincas, s.resultado, 0.0f};
}
CifraMetodo cifraADR(const S& s) {
    return {Cifra::LCAmarre, s.sin_bloqueo, 0.0f};
}
CifraMetodo cifraAEB(const S& s) {
    return {Cifra::ParesBucle, s.resultado, s.stf};
}
CifraMetodo cifraAPR(const S& s) {
    return {Cifra::ParesMuelle, s.resultado, s.stf};
}

std::deque<CalculatorSpec> buildSpecs() {
    std::deque<CalculatorSpec> v;

    v.push_back(CalculatorSpec{
        .id = Calc::Amarres,
        .className = "Amarres",
        .code = "ASED",
        .methodTitle = calcText(T::TituloASED),
        .menuDetail = calcText(T::DetalleASED),
        .menuHandler = "AbrirPantallaASED",
        .menuTrace = "Pantalla ASED",
        .prefix = "ASED",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)},
                   {"AnguloB", &S::angulob, "70", true, calcText(T::CaptionAnguloB)},
                   {"STF", &S::stf, "500", true, calcText(T::CaptionSTF)}},
        .unusedInputs = {"AnguloB"},
        .friction13 = 0.55f,
        .illustrations = 8,
        .restoresLoadType = true,
        .tracesEachDefault = true,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"STF", &S::stf, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle},
                     {"AnguloB", &S::angulob, EditKind::Angle}},
        .helps = {help("Transporte", "AyudaTransporte"), help("Rozamiento", "AyudaRozamiento"),
                  help("Masa", "AyudaMasa"), help("Angulo", "AyudaAngulo"),
                  help("STF", "AyudaSTF")},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarresPro,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulseAmarres)}},
        .compute = calcularAmarresASED,
        .advice = avisosASED,
        .cifra = cifraASED,
        .computeHandler = "CalcularAmarresASED",
        .printHandler = "ImpresionASED",
        .print = {.reportCode = k::kCodeASED,
                  .screen = screens::kImpresionASED,
                  .layout = ReportLayout::ASED,
                  .inputs = {{k::kRozamientoASED, &S::rozamiento},
                             {k::kMasaASED, &S::masa},
                             {k::kAnguloASED, &S::angulo},
                             {k::kSTFASED, &S::stf}},
                  .results = {{k::kResultadoValorASED, &S::resultado}}},
        .loadTypes = calcList(L::TiposFriccion),
        .stateFields = {{"angulob", &S::angulob}, {"stf", &S::stf}},
        .tiltCaptures = {{"FijarValor", kInputAngulo, &S::angulo},
                         {"FijarValorBeta", kInputAnguloB, &S::angulob, "FijarValorBeta"}},
        .cliName = "ASED",
        .cliOrder = 0,
        .cliResults = {{"resultado", &S::resultado}},
        .sheetCode = "ASED",
        .sheetImages = 8,
        .instructionCode = "ASED",
        .instructionPictures = firstPictures(8),
        .lashing = Lashing::TopOver,
    });

    v.push_back(CalculatorSpec{
        .id = Calc::AmarresADD,
        .className = "AmarresADD",
        .code = "ADD_QN",
        .methodTitle = calcText(T::TituloADD),
        .menuDetail = calcText(T::DetalleADD),
        .menuHandler = "AbrirPantallaADD",
        .menuTrace = "Pantalla ADD",
        .prefix = "ADD",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)},
                   {"AnguloB", &S::angulob, "70", true, calcText(T::CaptionAnguloB)}},
        .friction13 = 0.7f,
        .illustrations = 5,
        .restoresLoadType = false,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle},
                     {"AnguloB", &S::angulob, EditKind::Angle, true}},
        .helps = {help("Transporte", "AyudaTransporteADD"),
                  help("Rozamiento", "AyudaRozamientoADD"), help("Masa", "AyudaMasaADD"),
                  help("Angulo", "AyudaAnguloADD"), help("AnguloB", "AyudaAngulobADD"), reducir()},
        .volverFree = screens::kSeleccionAmarres,
        .volverPro = screens::kSeleccionAmarres,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulseLC)}},
        .compute = calcularAmarresADD,
        .advice = avisosADD,
        .sidewaysCapacity = lcCostadoEN,
        .cifra = cifraADD,
        .computeHandler = "CalcularAmarresADD",
        .printHandler = "ImpresionADD",
        .print = {.reportCode = k::kCodeADD,
                  .screen = screens::kImpresionADD,
                  .layout = ReportLayout::ADD,
                  .inputs = {{k::kRozamientoADD, &S::rozamiento},
                             {k::kMasaADD, &S::masa},
                             {k::kAnguloA1ADD, &S::angulo},
                             {k::kAnguloA2ADD, &S::angulob}},
                  .results = {{k::kResultadoValorADD, &S::resultado}}},
        .loadTypes = calcList(L::TiposADD),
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
    });

    v.push_back(CalculatorSpec{
        .id = Calc::AmarresADR,
        .className = "AmarresADR",
        .code = "ADR",
        .methodTitle = calcText(T::TituloADR),
        .menuDetail = calcText(T::DetalleADR),
        .menuHandler = "AbrirPantallaADR",
        .menuTrace = "Pantalla ADR",
        .prefix = "ADR",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)}},
        .friction13 = 0.7f,
        .illustrations = 5,
        .restoresLoadType = true,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle}},
        .helps = {help("Transporte", "AyudaTransporteADR"),
                  help("Rozamiento", "AyudaRozamientoADR"), help("Masa", "AyudaMasaADR"),
                  help("Angulo", "AyudaAnguloADR")},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarresPro,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulseLC)},
                    {"TextResultadoLong", ""},
                    {"TextResultadoSin", ""}},
        .compute = calcularAmarresADR,
        .advice = avisosADR,
        .cifra = cifraADR,
        .computeHandler = "CalcularAmarresADR",
        .printHandler = "ImpresionADR",
        .print = {.reportCode = k::kCodeADR,
                  .screen = screens::kImpresionADR,
                  .layout = ReportLayout::ADR,
                  .inputs = {{k::kRozamientoADR, &S::rozamiento},
                             {k::kMasaADR, &S::masa},
                             {k::kAnguloADR, &S::angulo}},
                  .results = {{k::kResultadoLongADR, &S::bloqueo_longitudinal},
                              {k::kResultadoTransvADR, &S::bloqueo_transversal},
                              {k::kResultadoSinADR, &S::sin_bloqueo}}},
        .loadTypes = calcList(L::TiposADR),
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
    });

    v.push_back(CalculatorSpec{
        .id = Calc::AmarresAEB,
        .className = "AmarresAEB",
        .code = "AEB_QN",
        .methodTitle = calcText(T::TituloAEB),
        .menuDetail = calcText(T::DetalleAEB),
        .menuHandler = "AbrirPantallaAEB",
        .menuTrace = "Pantalla AEB",
        .prefix = "AEB",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)},
                   {"AnguloB", &S::angulob, "25", true, calcText(T::CaptionAnguloBucle)},
                   {"STF", &S::stf, "5000", true, calcText(T::CaptionLC)},
                   {"Ancho", &S::ancho, nullptr, false, calcText(T::CaptionAncho)},
                   {"Alto", &S::alto, nullptr, false, calcText(T::CaptionAlto)}},
        .unusedInputs = {"Ancho", "Alto"},
        .friction13 = 0.7f,
        .illustrations = 8,
        .restoresLoadType = false,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"STF", &S::stf, EditKind::Plain},
                     {"Ancho", &S::ancho, EditKind::Plain},
                     {"Alto", &S::alto, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle},
                     {"AnguloB", &S::angulob, EditKind::Angle}},
        .helps = {help("Transporte", "AyudaTransporteAEB"),
                  help("Rozamiento", "AyudaRozamientoAEB"), help("Masa", "AyudaMasaAEB"),
                  help("Angulo", "AyudaAnguloAEB"), help("AnguloB", "AyudaAngulobAEB"),
                  help("LC", "AyudaLCAEB"), reducir()},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarres,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulsePares)}},
        .compute = calcularAmarresAEB,
        .advice = avisosAEB,
        .cifra = cifraAEB,
        .computeHandler = "CalcularAmarresAEB",
        .printHandler = "ImpresionAEB",
        .print = {.reportCode = k::kCodeAEB,
                  .screen = screens::kImpresionAEB,
                  .layout = ReportLayout::AEB,
                  .inputs = {{k::kRozamientoAEB, &S::rozamiento},
                             {k::kMasaAEB, &S::masa},
                             {k::kAnguloA1AEB, &S::angulo},
                             {k::kAnguloA2AEB, &S::angulob},
                             {k::kLCAEB, &S::stf}},
                  .results = {{k::kResultadoValorAEB, &S::resultado}}},
        .loadTypes = calcList(L::TiposAEB),
        .stateFields = kParesFields,
        // FijarValorB does what FijarValorB_AEB does; the button carries the latter.
        .tiltCaptures = {{"FijarValor_AEB", kInputAngulo, &S::angulo},
                         {"FijarValorB_AEB", kInputAnguloB, &S::angulob},
                         {"FijarValorB", kInputAnguloB, &S::angulob, nullptr, false}},
        .cliName = "AEB",
        .cliOrder = 5,
        .cliResults = {{"resultado", &S::resultado}},
        .sheetCode = "AEB",
        .sheetImages = 8,
        .instructionCode = "AEB",
        .instructionPictures = firstPictures(8),
        .lashing = Lashing::Loop,
        .countsPairs = true,
        .stfFieldTakesLC = true,
    });

    v.push_back(CalculatorSpec{
        .id = Calc::AmarresAPR,
        .className = "AmarresAPR",
        .code = "APR_QN",
        .methodTitle = calcText(T::TituloAPR),
        .menuDetail = calcText(T::DetalleAPR),
        .menuHandler = "AbrirPantallaAPR",
        .menuTrace = "Pantalla APR",
        .prefix = "APR",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)},
                   {"Angulob", &S::angulob, "25", true, calcText(T::CaptionAnguloB)},
                   {"STF", &S::stf, "2500", true, calcText(T::CaptionLC)},
                   {"Ancho", &S::ancho, nullptr, false, calcText(T::CaptionAncho)},
                   {"Alto", &S::alto, nullptr, false, calcText(T::CaptionAlto)}},
        .unusedInputs = {"Ancho", "Alto"},
        .friction13 = 0.7f,
        .illustrations = 8,
        .restoresLoadType = false,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"STF", &S::stf, EditKind::Plain},
                     {"Ancho", &S::ancho, EditKind::Plain},
                     {"Alto", &S::alto, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle},
                     {"Angulob", &S::angulob, EditKind::Angle}},
        .helps = {help("Transporte", "AyudaTransporteAPR"),
                  help("Rozamiento", "AyudaRozamientoAPR"), help("Masa", "AyudaMasaAPR"),
                  help("Angulo", "AyudaAnguloAPR"), help("Angulob", "AyudaAngulobAPR"),
                  help("STF", "AyudaSTFAPR"), help("LC", "AyudaLCAPR"), reducir()},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarres,
        .backHandler = kVolverPro,
        .results = {{"TextResultado", calcText(T::PulsePares)}},
        .compute = calcularAmarresAPR,
        .advice = avisosAPR,
        .cifra = cifraAPR,
        .computeHandler = "CalcularAmarresAPR",
        .printHandler = "ImpresionAPR",
        .print = {.reportCode = k::kCodeAPR,
                  .screen = screens::kImpresionAPR,
                  .layout = ReportLayout::APR,
                  .inputs = {{k::kRozamientoAPR, &S::rozamiento},
                             {k::kMasaAPR, &S::masa},
                             {k::kAnguloAAPR, &S::angulo},
                             {k::kAnguloBAPR, &S::angulob},
                             {k::kLCAPR, &S::stf}},
                  .results = {{k::kResultadoValorAPR, &S::resultado}}},
        .loadTypes = calcList(L::TiposAPR),
        .stateFields = kParesFields,
        .cliName = "APR",
        .cliOrder = 6,
        .cliResults = {{"resultado", &S::resultado}},
        .sheetCode = "APR",
        .sheetImages = 8,
        .instructionCode = "APR",
        .instructionPictures = firstPictures(8),
        .lashing = Lashing::Direct,
        .countsPairs = true,
        .stfFieldTakesLC = true,
    });

    v.push_back(CalculatorSpec{
        .id = Calc::AmarresASEV,
        .className = "AmarresASEV",
        .code = "AS_QN",
        .methodTitle = calcText(T::TituloASEV),
        .menuDetail = calcText(T::DetalleASEV),
        .menuHandler = "AbrirPantallaASEV",
        .menuTrace = "Pantalla ASEV",
        .prefix = "ASEV",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)},
                   {"STF", &S::stf, "500", true, calcText(T::CaptionSTF)},
                   {"LC", &S::lc, "2500", true, calcText(T::CaptionLC)},
                   {"Ancho", &S::ancho, "1", true, calcText(T::CaptionAncho)},
                   {"Alto", &S::alto, "1", true, calcText(T::CaptionAlto)},
                   {"Largo", &S::largo, "1", true, calcText(T::CaptionLargo)}},
        .friction13 = 0.7f,
        .illustrations = 8,
        .restoresLoadType = false,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain, false, true},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"STF", &S::stf, EditKind::Plain},
                     {"Ancho", &S::ancho, EditKind::Plain},
                     {"Alto", &S::alto, EditKind::Plain},
                     {"Largo", &S::largo, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle},
                     {"LC", &S::lc, EditKind::LC}},
        .helps = {help("Transporte", "AyudaTransporteASEV"),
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
        .advice = avisosAS,
        .cifra = cifraAS,
        .computeHandler = "CalcularAmarresASEV",
        .printHandler = "ImpresionAS",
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
        .loadTypes = calcList(L::TiposVuelco),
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
    });

    v.push_back(CalculatorSpec{
        .id = Calc::AmarresASEVL,
        .className = "AmarresASEVL",
        .code = "ASEVL",
        .methodTitle = calcText(T::TituloASEVL),
        .menuDetail = calcText(T::DetalleASEVL),
        .menuHandler = "AbrirPantallaASEVL",
        .menuTrace = "Pantalla ASEVL",
        .prefix = "ASEVL",
        .inputs = {{"Rozamiento", &S::rozamiento, "0.45", true, calcText(T::CaptionRozamiento)},
                   {"Masa", &S::masa, "1000", true, calcText(T::CaptionMasa)},
                   {"Angulo", &S::angulo, "70", true, calcText(T::CaptionAngulo)},
                   {"STF", &S::stf, "500", true, calcText(T::CaptionSTF)},
                   {"Largo", &S::largo, "1", true, calcText(T::CaptionLargo)},
                   {"Alto", &S::alto, "1", true, calcText(T::CaptionAlto)},
                   {"Ancho", &S::ancho, "1", true, calcText(T::CaptionAncho)},
                   {"LC", &S::lc, nullptr, false, calcText(T::CaptionLC)}},
        .unusedInputs = {"Ancho", "LC"},
        .friction13 = 0.7f,
        .illustrations = 8,
        .restoresLoadType = true,
        .endEdits = {{"Rozamiento", &S::rozamiento, EditKind::Plain},
                     {"Masa", &S::masa, EditKind::Plain},
                     {"STF", &S::stf, EditKind::Plain},
                     {"Largo", &S::largo, EditKind::Plain},
                     {"Alto", &S::alto, EditKind::Plain},
                     {"Angulo", &S::angulo, EditKind::Angle},
                     {"LC", &S::lc, EditKind::LC}},
        .helps = {help("Transporte", "AyudaTransporteASEVL"),
                  help("Rozamiento", "AyudaRozamientoASEVL"), help("Masa", "AyudaMasaASEVL"),
                  help("DimensionesASEVL", "AyudaDimensionesASEVL"),
                  help("Angulo", "AyudaAnguloASEVL"), help("STF", "AyudaSTFASEVL"),
                  help("LC", "AyudaLCASEVL")},
        .volverFree = screens::kSeleccionAmarresFree,
        .volverPro = screens::kSeleccionAmarresPro,
        .backHandler = kVolverPro,
        .results = {{"TextResultadoASEVL", calcText(T::PulseAmarres)}},
        .compute = calcularAmarresASEVL,
        .advice = avisosASEVL,
        .cifra = cifraASEVL,
        .computeHandler = "CalcularAmarresASEVL",
        .printHandler = "ImpresionAS",
        // The AS report code and input keys, but strengths and result under keys of its own, so
        // the AS calculator's figures stay out of its report and its figures out of the AS
        // calculator's.
        .print = {.reportCode = k::kCodeAS,
                  .screen = screens::kImpresionAS,
                  .layout = ReportLayout::ASEVL,
                  .storesOrigin = true,
                  .inputs = {{k::kRozamientoAS, &S::rozamiento},
                             {k::kMasaAS, &S::masa},
                             {k::kAnguloA1AS, &S::angulo},
                             {k::kSTFASEVL, &S::stf},
                             {k::kLCASEVL, &S::lc},
                             {k::kAlto, &S::alto},
                             {k::kAncho, &S::ancho},
                             {k::kLargo, &S::largo}},
                  .results = {{k::kResultadoValorASEVL, &S::resultado}}},
        .loadTypes = calcList(L::TiposVuelco),
        .stateFields = {{"stf", &S::stf},
                        {"lc", &S::lc},
                        {"largo", &S::largo},
                        {"alto", &S::alto},
                        {"ancho", &S::ancho}},
        .cliName = "ASEVL",
        .cliOrder = 2,
        .cliResults = {{"resultado", &S::resultado}},
        // No sheet carries the code ASEVL: the longitudinal method shows the AS sheets.
        .sheetCode = "ASEV",
        .sheetImages = 8,
        .instructionCode = "ASED",
        .instructionPictures = {0, 1, 2, 4, 6, 7, 6, 7},
        .lashing = Lashing::TopOver,
        .tipping = Tipping::Forward,
    });
    v.push_back(completaSpec());
    return v;
}

std::deque<CalculatorSpec>& registry() {
    static std::deque<CalculatorSpec> specs = buildSpecs();
    return specs;
}

} // namespace

const std::deque<CalculatorSpec>& calculatorSpecs() {
    return registry();
}

void addCalculator(CalculatorSpec spec) {
    registry().push_back(std::move(spec));
}

const CalculatorSpec& calculatorSpec(Calc id) {
    for (const auto& s : calculatorSpecs())
        if (s.id == id)
            return s;
    throw std::logic_error("unknown calculator");
}

const CalculatorSpec* calculatorForCode(const std::string& code) {
    for (const auto& s : calculatorSpecs())
        if (s.code == code)
            return &s;
    return nullptr;
}

std::vector<std::string> surfaceOptions(float friction13) {
    std::vector<std::string> options = calcList(L::Superficies);
    // Index 13 names the concrete that goes with the class's coefficient.
    if (!(friction13 < 0.6f))
        options[13] = calcText(T::SuperficieRugosa);
    return options;
}

bool frictionFor(int index, float friction13, float& out) {
    static const float table[16] = {0.45f, 0.4f,  0.3f,  0.3f, 0.3f, 0.25f, 0.2f, 0.2f,
                                    0.15f, 0.15f, 0.45f, 0.3f, 0.2f, 0.0f,  0.6f, 0.8f};
    if (index < 0 || index > 15)
        return false;
    out = index == 13 ? friction13 : table[index];
    return true;
}

} // namespace trinca
