#include "calculators/CalculatorTable.h"

#include <stdexcept>

namespace trinca {

namespace {

using S = CalculatorState;

OpenSpec help(const std::string& topic, const std::string& screen) {
    static const std::vector<std::pair<std::string, std::string>> captions = {
        {"Rozamiento", "Ayuda: rozamiento µ"},
        {"Masa", "Ayuda: masa de la carga"},
        {"Angulo", "Ayuda: ángulo α"},
        {"AnguloB", "Ayuda: ángulo β"},
        {"Angulob", "Ayuda: ángulo β"},
        {"STF", "Ayuda: STF"},
        {"LC", "Ayuda: LC"},
        {"DimensionesASEV", "Ayuda: dimensiones"},
        {"DimensionesASEVL", "Ayuda: dimensiones"},
    };
    std::string caption = "Ayuda";
    for (const auto& [t, c] : captions)
        if (t == topic)
            caption = c;
    return {"AbrirAyuda" + topic, screen, caption};
}

OpenSpec reducir() {
    return {"AbrirPantallaReducir", "AyudaReducir", "Cómo reducir amarres"};
}

const char* const kCaptionRozamiento = "Coeficiente de rozamiento µ";
const char* const kCaptionMasa = "Masa de la carga (kg)";
const char* const kCaptionAngulo = "Ángulo vertical α (grados)";
const char* const kCaptionAnguloB = "Ángulo horizontal β (grados)";
const char* const kCaptionSTF = "STF de cada amarre (daN)";
const char* const kCaptionLCenSTF = "LC de cada amarre (daN)";
const char* const kCaptionLC = "LC de cada amarre (daN)";
const char* const kCaptionAncho = "Ancho de la carga (m)";
const char* const kCaptionAlto = "Alto de la carga (m)";
const char* const kCaptionLargo = "Largo de la carga (m)";

const std::vector<std::string> kTiposFriccion = {
    "Palé de madera con carga general",
    "Caja de madera",
    "Sacos paletizados",
    "Bidones paletizados",
    "Paquete de tablones",
    "Paquete de perfiles de acero",
    "Máquina sobre patines",
    "Bobina sobre cuna",
};
// Tall variants replace the two loads that never tip: the tipping screens ask for dimensions.
const std::vector<std::string> kTiposVuelco = {
    "Palé de madera con carga general",
    "Caja de madera",
    "Sacos paletizados",
    "Paquete de tablones",
    "Máquina sobre patines",
    "Bobina sobre cuna",
    "Máquina alta sobre patines",
    "Bobina grande sobre cuna",
};

std::vector<CalculatorSpec> buildSpecs() {
    std::vector<CalculatorSpec> v;

    v.push_back(CalculatorSpec{
        Calc::Amarres,
        "Amarres",
        "ASED",
        "Amarre por fricción: deslizamiento",
        "AbrirPantallaASED",
        "Pantalla ASED",
        "ASED",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo},
         {"AnguloB", &S::angulob, "70", true, kCaptionAnguloB},
         {"STF", &S::stf, "500", true, kCaptionSTF}},
        0.55f,
        8,
        true,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"STF", &S::stf, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle},
         {"AnguloB", &S::angulob, EditKind::Angle}},
        {help("Rozamiento", "AyudaRozamiento"), help("Masa", "AyudaMasa"),
         help("Angulo", "AyudaAngulo"), help("STF", "AyudaSTF")},
        "ScreenInstruccion",
        "FichasTecnicas",
        "SeleccionAmarresFree",
        "SeleccionAmarresPro",
        "VolverMenuAmarresPro",
        {{"TextResultado", "Pulse CALCULAR para obtener el número de amarres."}},
        "CalcularAmarresASED",
        "",
        kTiposFriccion,
    });

    v.push_back(CalculatorSpec{
        Calc::AmarresADD,
        "AmarresADD",
        "ADD_QN",
        "Amarre directo diagonal",
        "AbrirPantallaADD",
        "Pantalla ADD",
        "ADD",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo},
         {"AnguloB", &S::angulob, "70", true, kCaptionAnguloB}},
        0.7f,
        5,
        false,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle},
         {"AnguloB", &S::angulob, EditKind::Angle}},
        {help("Rozamiento", "AyudaRozamientoADD"), help("Masa", "AyudaMasaADD"),
         help("Angulo", "AyudaAnguloADD"), help("AnguloB", "AyudaAngulobADD"), reducir()},
        "ScreenInstruccionADD",
        "FichasTecnicasADD",
        "SeleccionAmarres",
        "SeleccionAmarres",
        "VolverMenuAmarresPro",
        {{"TextResultado", "Pulse CALCULAR para obtener la LC de cada amarre."}},
        "CalcularAmarresADD",
        "ImpresionADD",
        {"Máquina con cáncamos de amarre", "Caja de acero con cáncamos", "Vehículo sobre ruedas",
         "Estructura metálica", "Bloque de hormigón con anclajes"},
    });

    v.push_back(CalculatorSpec{
        Calc::AmarresADR,
        "AmarresADR",
        "ADR",
        "Amarre directo recto",
        "AbrirPantallaADR",
        "Pantalla ADR",
        "ADR",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo}},
        0.7f,
        5,
        true,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle}},
        {help("Rozamiento", "AyudaRozamientoADR"), help("Masa", "AyudaMasaADR"),
         help("Angulo", "AyudaAnguloADR")},
        "ScreenInstruccionADR",
        "FichasTecnicasADR",
        "SeleccionAmarresFree",
        "SeleccionAmarresPro",
        "VolverMenuAmarresPro",
        {{"TextResultado", "Pulse CALCULAR para obtener la LC de cada amarre."},
         {"TextResultadoLong", ""},
         {"TextResultadoSin", ""}},
        "CalcularAmarresADR",
        "",
        {"Máquina contra la cabecera", "Caja de acero con cáncamos", "Vehículo de cadenas",
         "Viga sobre calzos", "Depósito sobre cunas"},
    });

    v.push_back(CalculatorSpec{
        Calc::AmarresAEB,
        "AmarresAEB",
        "AEB_QN",
        "Amarre en bucle",
        "AbrirPantallaAEB",
        "Pantalla AEB",
        "AEB",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo},
         {"AnguloB", &S::angulob, "25", true, "Ángulo β del bucle (grados)"},
         {"STF", &S::stf, "5000", true, kCaptionLCenSTF},
         {"Ancho", &S::ancho, nullptr, false, kCaptionAncho},
         {"Alto", &S::alto, nullptr, false, kCaptionAlto}},
        0.7f,
        8,
        false,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"STF", &S::stf, EditKind::Plain},
         {"Ancho", &S::ancho, EditKind::Plain},
         {"Alto", &S::alto, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle},
         {"AnguloB", &S::angulob, EditKind::Angle}},
        {help("Rozamiento", "AyudaRozamientoAEB"), help("Masa", "AyudaMasaAEB"),
         help("Angulo", "AyudaAnguloAEB"), help("AnguloB", "AyudaAngulobAEB"),
         help("LC", "AyudaLCAEB"), reducir()},
        "ScreenInstruccionAEB",
        "FichasTecnicasAEB",
        "SeleccionAmarresFree",
        "SeleccionAmarres",
        "VolverMenuAmarresPro",
        {{"TextResultado", "Pulse CALCULAR para obtener los pares de amarres."}},
        "CalcularAmarresAEB",
        "ImpresionAEB",
        {"Bobinas de papel en vertical", "Paquete de tubos", "Paquete de perfiles",
         "Paquete de tablones", "Fila de bidones", "Fila de palés", "Rollos de alambrón",
         "Losas de piedra en caballete"},
    });

    v.push_back(CalculatorSpec{
        Calc::AmarresAPR,
        "AmarresAPR",
        "APR_QN",
        "Amarre en muelle",
        "AbrirPantallaAPR",
        "Pantalla APR",
        "APR",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo},
         {"Angulob", &S::angulob, "25", true, kCaptionAnguloB},
         {"STF", &S::stf, "2500", true, kCaptionLCenSTF},
         {"Ancho", &S::ancho, nullptr, false, kCaptionAncho},
         {"Alto", &S::alto, nullptr, false, kCaptionAlto}},
        0.7f,
        8,
        false,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"STF", &S::stf, EditKind::Plain},
         {"Ancho", &S::ancho, EditKind::Plain},
         {"Alto", &S::alto, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle},
         {"Angulob", &S::angulob, EditKind::Angle}},
        {help("Rozamiento", "AyudaRozamientoAPR"), help("Masa", "AyudaMasaAPR"),
         help("Angulo", "AyudaAnguloAPR"), help("Angulob", "AyudaAngulobAPR"),
         help("STF", "AyudaSTFAPR"), help("LC", "AyudaLCAPR"), reducir()},
        "ScreenInstruccionAPR",
        "FichasTecnicasAPR",
        "SeleccionAmarresFree",
        "SeleccionAmarres",
        "VolverMenuAmarresPro",
        {{"TextResultado", "Pulse CALCULAR para obtener los pares de amarres."}},
        "CalcularAmarresAPR",
        "ImpresionAPR",
        {"Fila de palés", "Cajas de madera", "Bobinas de papel en vertical", "Paquetes de madera",
         "Bidones paletizados", "Sacos paletizados", "Máquina sobre palé", "Contenedores IBC"},
    });

    v.push_back(CalculatorSpec{
        Calc::AmarresASEV,
        "AmarresASEV",
        "AS_QN",
        "Amarre por fricción: deslizamiento y vuelco",
        "AbrirPantallaASEV",
        "Pantalla ASEV",
        "ASEV",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo},
         {"STF", &S::stf, "500", true, kCaptionSTF},
         {"LC", &S::lc, "2500", true, kCaptionLC},
         {"Ancho", &S::ancho, "1", true, kCaptionAncho},
         {"Alto", &S::alto, "1", true, kCaptionAlto},
         {"Largo", &S::largo, "1", true, kCaptionLargo}},
        0.7f,
        8,
        false,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"STF", &S::stf, EditKind::Plain},
         {"Ancho", &S::ancho, EditKind::Plain},
         {"Alto", &S::alto, EditKind::Plain},
         {"Largo", &S::largo, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle},
         {"LC", &S::lc, EditKind::LC}},
        {help("Rozamiento", "AyudaRozamientoASEV"), help("Masa", "AyudaMasaASEV"),
         help("DimensionesASEV", "AyudaDimensionesASEV"), help("Angulo", "AyudaAnguloASEV"),
         help("STF", "AyudaSTFASEV"), help("LC", "AyudaLCASEV"), reducir()},
        "ScreenInstruccionASEV",
        "FichasTecnicasASEV",
        "SeleccionAmarresFree",
        "SeleccionAmarresPro",
        "Salir",
        {{"TextResultadoASEVL", "Pulse CALCULAR para obtener el número de amarres."},
         {"TextResultadoASED", ""},
         {"TextResultadoAS", ""}},
        "CalcularAmarresASEV",
        "ImpresionAS",
        kTiposVuelco,
    });

    v.push_back(CalculatorSpec{
        Calc::AmarresASEVL,
        "AmarresASEVL",
        "ASEVL",
        "Amarre por fricción: vuelco longitudinal",
        "AbrirPantallaASEVL",
        "Pantalla ASEVL",
        "ASEVL",
        {{"Rozamiento", &S::rozamiento, "0.45", true, kCaptionRozamiento},
         {"Masa", &S::masa, "1000", true, kCaptionMasa},
         {"Angulo", &S::angulo, "70", true, kCaptionAngulo},
         {"STF", &S::stf, "500", true, kCaptionSTF},
         {"Largo", &S::largo, "1", true, kCaptionLargo},
         {"Alto", &S::alto, "1", true, kCaptionAlto},
         {"Ancho", &S::ancho, "1", true, kCaptionAncho},
         {"LC", &S::lc, nullptr, false, kCaptionLC}},
        0.7f,
        8,
        true,
        {{"Rozamiento", &S::rozamiento, EditKind::Plain},
         {"Masa", &S::masa, EditKind::Plain},
         {"STF", &S::stf, EditKind::Plain},
         {"Largo", &S::largo, EditKind::Plain},
         {"Alto", &S::alto, EditKind::Plain},
         {"Angulo", &S::angulo, EditKind::Angle},
         {"LC", &S::lc, EditKind::LC}},
        {help("Rozamiento", "AyudaRozamientoASEVL"), help("Masa", "AyudaMasaASEVL"),
         help("DimensionesASEVL", "AyudaDimensionesASEVL"), help("Angulo", "AyudaAnguloASEVL"),
         help("STF", "AyudaSTFASEVL"), help("LC", "AyudaLCASEVL")},
        "ScreenInstruccionASEVL",
        "FichasTecnicasASEVL",
        "SeleccionAmarresFree",
        "SeleccionAmarresPro",
        "VolverMenuAmarresPro",
        {{"TextResultadoASEVL", "Pulse CALCULAR para obtener el número de amarres."}},
        "CalcularAmarresASEVL",
        "ImpresionAS",
        kTiposVuelco,
    });
    return v;
}

} // namespace

const std::vector<CalculatorSpec>& calculatorSpecs() {
    static const std::vector<CalculatorSpec> specs = buildSpecs();
    return specs;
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
    return {
        "Madera aserrada o palé de madera sobre contrachapado o laminado (µ 0,45)",
        "Madera aserrada o palé de madera sobre aluminio ranurado (µ 0,4)",
        "Madera aserrada o palé de madera sobre chapa de acero inoxidable (µ 0,3)",
        "Madera aserrada o palé de madera sobre film retráctil (µ 0,3)",
        "Madera cepillada sobre contrachapado o laminado (µ 0,3)",
        "Madera cepillada sobre aluminio ranurado (µ 0,25)",
        "Madera cepillada sobre chapa de acero inoxidable (µ 0,2)",
        "Palé de plástico sobre contrachapado o laminado (µ 0,2)",
        "Palé de plástico sobre aluminio ranurado (µ 0,15)",
        "Palé de plástico sobre chapa de acero inoxidable (µ 0,15)",
        "Caja de acero o acero plano sobre contrachapado o laminado (µ 0,45)",
        "Caja de acero o acero plano sobre aluminio ranurado (µ 0,3)",
        "Caja de acero o acero plano sobre chapa de acero inoxidable (µ 0,2)",
        friction13 < 0.6f ? "Hormigón liso sobre listones de madera aserrada (µ 0,55)"
                          : "Hormigón rugoso sobre listones de madera aserrada (µ 0,7)",
        "Alfombrilla antideslizante de caucho (µ 0,6)",
        "Otro material antideslizante, con el valor certificado por su fabricante (µ 0,8)",
    };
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
