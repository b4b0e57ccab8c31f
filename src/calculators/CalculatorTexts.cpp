#include "calculators/CalculatorTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

using T = CalcText;
using L = CalcList;

// Function statics: the calculator table reads them while it is built on first use.
const TextTable<CalcText>& texts() {
    static const TextTable<CalcText> table = {
        {T::CaptionRozamiento, "Coeficiente de rozamiento µ"},
        {T::CaptionMasa, "Masa de la carga (kg)"},
        {T::CaptionAngulo, "Ángulo vertical α (grados)"},
        {T::CaptionAnguloB, "Ángulo horizontal β (grados)"},
        {T::CaptionAnguloBucle, "Ángulo horizontal β del bucle (grados)"},
        {T::CaptionSTF, "STF de cada amarre (daN)"},
        {T::CaptionLC, "LC de cada amarre (daN)"},
        {T::CaptionAncho, "Ancho de la carga (m)"},
        {T::CaptionAlto, "Alto de la carga (m)"},
        {T::CaptionLargo, "Largo de la carga (m)"},
        {T::AyudaRozamiento, "Ayuda: rozamiento µ"},
        {T::AyudaMasa, "Ayuda: masa de la carga"},
        {T::AyudaAngulo, "Ayuda: ángulo α"},
        {T::AyudaAnguloB, "Ayuda: ángulo β"},
        {T::AyudaSTF, "Ayuda: STF"},
        {T::AyudaLC, "Ayuda: LC"},
        {T::AyudaDimensiones, "Ayuda: dimensiones"},
        {T::Ayuda, "Ayuda"},
        {T::AyudaReducir, "Cómo reducir amarres"},
        {T::TituloASED, "Amarre por fricción: deslizamiento"},
        {T::TituloADD, "Amarre directo diagonal"},
        {T::TituloADR, "Amarre directo recto"},
        {T::TituloAEB, "Amarre en bucle"},
        {T::TituloAPR, "Amarre en muelle"},
        {T::TituloASEV, "Amarre por fricción: deslizamiento y vuelco"},
        {T::TituloASEVL, "Amarre por fricción: vuelco longitudinal"},
        {T::DetalleASED,
         "Amarres por encima que aprietan la carga contra el piso para que no deslice."},
        {T::DetalleADD,
         "Cuatro amarres en diagonal, de las esquinas de la carga al vehículo: la LC de cada uno."},
        {T::DetalleADR, "Amarres rectos de la carga al vehículo, cada uno contra una dirección."},
        {T::DetalleAEB,
         "Pares de bucles que rodean la carga y la sujetan contra el movimiento lateral."},
        {T::DetalleAPR, "Pares de amarres del frente o de la trasera de la carga, contra el "
                        "movimiento hacia delante."},
        {T::DetalleASEV,
         "Amarres por encima contra el deslizamiento y el vuelco de una carga alta."},
        {T::DetalleASEVL, "Amarres por encima para una carga alta que puede volcar hacia delante."},
        {T::PulseAmarres, "Pulse CALCULAR para obtener el número de amarres."},
        {T::PulseLC, "Pulse CALCULAR para obtener la LC de cada amarre."},
        {T::PulsePares, "Pulse CALCULAR para obtener los pares de amarres."},
        {T::ResultadoASED, "Resultado: {1} amarres"},
        {T::ResultadoASEDImposible, "Resultado: imposible"},
        {T::VuelcoAS, "EVITAR VUELCO TRANSV./LONG.:                 {1} CINTAS"},
        {T::VuelcoASImposible, "EVITAR VUELCO TRANSV./LONG.:                 imposible"},
        {T::DeslizamientoAS, "EVITAR DESLIZAMIENTO LONG./TRANSV.:  {1} CINTAS"},
        {T::DeslizamientoASImposible, "EVITAR DESLIZAMIENTO LONG./TRANSV.:  imposible"},
        {T::RecomendadoAS, "RECOMENDADO: {1} amarres"},
        {T::RecomendadoASImposible, "RECOMENDADO: imposible"},
        {T::VuelcoASEVL, "Evitar vuelco longitudinal : {1} amarres"},
        {T::VuelcoASEVLImposible, "Evitar vuelco longitudinal : imposible"},
        {T::CapacidadADD, "PRECISARÁ 4 TRINCAS DE UNA LC DE {1} (daN)*"},
        {T::CapacidadADDImposible, "PRECISARÁ 4 TRINCAS DE UNA LC: imposible"},
        {T::BloqueoLongADR, "Con bloqueo longitudinal: {1} daN*"},
        {T::BloqueoLongADRImposible, "Con bloqueo longitudinal: imposible"},
        {T::BloqueoTransvADR, "Con bloqueo transversal: {1} daN*"},
        {T::BloqueoTransvADRImposible, "Con bloqueo transversal: imposible"},
        {T::SinBloqueoADR, "Sin bloqueo: {1} daN*"},
        {T::SinBloqueoADRImposible, "Sin bloqueo: imposible"},
        {T::ParesAEB, "PARES DE AMARRES NECESARIOS: {1} PARES"},
        {T::ParesAEBImposible, "PARES DE AMARRES NECESARIOS: imposible"},
        {T::ParesAPR, "PARES DE CINTAS NECESARIAS: {1} PARES."},
        {T::ParesAPRImposible, "PARES DE CINTAS NECESARIAS: imposible"},
        {T::SuperficieRugosa, "Hormigón rugoso sobre listones de madera aserrada (µ 0,7)"},
        {T::Superficies, "Superficies en contacto (carga / piso)"},
        {T::TipoCarga, "Tipo de carga"},
        {T::Calcular, "CALCULAR"},
        {T::Informe, "Informe del cálculo"},
        {T::Instrucciones, "Instrucciones de colocación"},
        {T::FichaTecnica, "Ficha técnica"},
        {T::VolverMetodos, "Volver a los métodos"},
        {T::TomarAlfa, "Tomar α del móvil"},
        {T::TomarBeta, "Tomar β del móvil"},
        {T::SinAcelerometro, "Este dispositivo no tiene acelerómetro: escriba el ángulo."},
        {T::NoUsados, "Datos que este cálculo no usa"},
        {T::MetodosTitulo, "Métodos de amarre"},
        {T::MetodosTexto, "Elija el método de amarre que va a usar."},
        {T::MetodosBloqueo, "Amarre con bloqueo (documento)"},
        {T::MetodosBloqueoDetalle,
         "La carga apoyada contra la cabecera, los laterales u otra carga."},
        {T::MetodosFormacion, "Cursos de formación (web)"},
        {T::MetodosMenuPrincipal, "Menú principal"},
        {T::MetodosCerrar, "Cerrar"},
    };
    return table;
}

const TextListTable<CalcList>& lists() {
    static const TextListTable<CalcList> table = {
        {L::TiposFriccion,
         {
             "Palé de madera con carga general",
             "Caja de madera",
             "Sacos paletizados",
             "Bidones paletizados",
             "Paquete de tablones",
             "Paquete de perfiles de acero",
             "Máquina sobre patines",
             "Bobina sobre cuna",
         }},
        {L::TiposVuelco,
         {
             "Palé de madera con carga general",
             "Caja de madera",
             "Sacos paletizados",
             "Paquete de tablones",
             "Máquina sobre patines",
             "Bobina sobre cuna",
             "Máquina alta sobre patines",
             "Bobina grande sobre cuna",
         }},
        {L::TiposADD,
         {
             "Máquina con cáncamos de amarre",
             "Caja de acero con cáncamos",
             "Vehículo sobre ruedas",
             "Estructura metálica",
             "Bloque de hormigón con anclajes",
         }},
        {L::TiposADR,
         {
             "Máquina contra la cabecera",
             "Caja de acero con cáncamos",
             "Vehículo de cadenas",
             "Viga sobre calzos",
             "Depósito sobre cunas",
         }},
        {L::TiposAEB,
         {
             "Bobinas de papel en vertical",
             "Paquete de tubos",
             "Paquete de perfiles",
             "Paquete de tablones",
             "Fila de bidones",
             "Fila de palés",
             "Rollos de alambrón",
             "Losas de piedra en caballete",
         }},
        {L::TiposAPR,
         {
             "Fila de palés",
             "Cajas de madera",
             "Bobinas de papel en vertical",
             "Paquetes de madera",
             "Bidones paletizados",
             "Sacos paletizados",
             "Máquina sobre palé",
             "Contenedores IBC",
         }},
        {L::Superficies,
         {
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
             "Hormigón liso sobre listones de madera aserrada (µ 0,55)",
             "Alfombrilla antideslizante de caucho (µ 0,6)",
             "Otro material antideslizante, con el valor certificado por su fabricante (µ 0,8)",
         }},
    };
    return table;
}

} // namespace

std::string calcText(CalcText id) {
    return texts()[id];
}

std::vector<std::string> calcList(CalcList id) {
    const auto& entries = lists()[id];
    return {entries.begin(), entries.end()};
}

} // namespace trinca
