#include "report/ReportTextTable.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<ReportText>& table() {
    static const TextTable<ReportText> texts = {
        {ReportText::InformeTitulo, "Informe de cálculo"},
        {ReportText::Compartir, "Compartir"},
        {ReportText::CompartirPDF, "Compartir PDF"},
        {ReportText::Cerrar, "Cerrar"},
        {ReportText::BorrarDelHistorial, "Borrar del historial"},
        {ReportText::HistorialTitulo, "Historial de informes"},
        {ReportText::HistorialVacio,
         "Todavía no hay informes. Cada informe que imprima queda guardado aquí."},
        {ReportText::HistorialToque, "Toque un informe para verlo de nuevo."},
        {ReportText::HistorialFila, "{1} · {2}"},
        {ReportText::GuardarParaInforme, "Guardar para el informe"},
        {ReportText::CaptionRozamiento, "Coeficiente de rozamiento µ"},
        {ReportText::CaptionMasa, "Masa de la carga (kg)"},
        {ReportText::CaptionAnguloA1, "Ángulo vertical α1 (grados)"},
        {ReportText::CaptionAnguloB, "Ángulo horizontal β (grados)"},
        {ReportText::CaptionLC, "LC de cada amarre (daN)"},
        {ReportText::DocumentoTitulo, "Informe de cálculo de amarres"},
        {ReportText::CabeceraMetodo, "Método: {1}"},
        {ReportText::CabeceraTipoCarga, "Tipo de carga: {1}"},
        {ReportText::CabeceraSuperficie, "Superficie: {1}"},
        {ReportText::CabeceraFecha, "Fecha: {1}"},
        {ReportText::CabeceraNorma, "Norma: {1}"},
        {ReportText::CabeceraVersion, "Versión de Trinca: {1}"},
        {ReportText::Norma, "EN 12195-1:2010"},
        {ReportText::NoSeNecesita, "No se necesita ningún {1}{2}"},
        {ReportText::SeNecesitaUno, "Se necesita 1 {1}{2}"},
        {ReportText::SeNecesitan, "Se necesitan {1} {2}{3}"},
        {ReportText::AmarrePorEncima, "amarre por encima"},
        {ReportText::AmarresPorEncima, "amarres por encima"},
        {ReportText::ParDeAmarres, "par de amarres {1}"},
        {ReportText::ParesDeAmarres, "pares de amarres {1}"},
        {ReportText::EnBucle, "en bucle"},
        {ReportText::DeMuelle, "de muelle"},
        {ReportText::ConSTF, " de STF {1} daN{2}"},
        {ReportText::ConLC, " de LC {1} daN"},
        {ReportText::ContraVuelcoLongitudinal, " contra el vuelco longitudinal"},
        {ReportText::ImposibleFriccion,
         "Imposible: con estos datos ningún número de amarres por encima sujeta la carga"},
        {ReportText::ImposiblePares,
         "Imposible: con estos datos ningún número de pares de amarres sujeta la carga"},
        {ReportText::ImposibleLC,
         "Imposible: con estos datos ninguna LC de amarre sujeta la carga"},
        {ReportText::Imposible, "imposible"},
        {ReportText::TrincasADD, "Se necesitan 4 trincas diagonales de LC ≥ {1} daN (*)"},
        {ReportText::NotaADD, "(*) LC calculada para cada trinca: {1} daN. "},
        {ReportText::SobreMinimoADD,
         "Está por encima del mínimo recomendado de {1} daN por punto de amarre."},
        {ReportText::MinimoADD, "Se recomienda un mínimo de {1} daN por trinca, la capacidad "
                                "mínima de cada punto de amarre."},
        {ReportText::AmarresADR, "Amarres directos de LC ≥ {1} daN con bloqueo longitudinal (1), ≥ "
                                 "{2} daN con bloqueo transversal (2), ≥ {3} daN sin bloqueo (3)"},
        {ReportText::NotasADR,
         "(1) Con bloqueo longitudinal: la carga apoya contra la cabecera o un tope; los amarres "
         "la sujetan de lado (coeficiente 0,5).\n(2) Con bloqueo transversal: la carga apoya "
         "contra los laterales; los amarres la sujetan hacia delante (coeficiente 0,8).\n(3) Sin "
         "bloqueo: solo los amarres sujetan la carga (coeficiente 1).\nCada valor es la LC de un "
         "amarre; dos amarres trabajan juntos en cada dirección."},
        {ReportText::NotaRecomendacionAS,
         "(*) Recomendación: el mayor de los resultados contra el vuelco y contra el "
         "deslizamiento, redondeado hacia arriba. Use al menos 2 amarres por encima aunque el "
         "cálculo dé menos."},
        {ReportText::Resultado, "RESULTADO: "},
        {ReportText::DatosTitulo, "DATOS INTRODUCIDOS:\n\n"},
        {ReportText::DespliegueTitulo, "DESPLIEGUE DE LA FÓRMULA:\n \n"},
        {ReportText::DespliegueEvitarTitulo, "DESPLIEGUE DE LA FÓRMULA PARA EVITAR:\n \n"},
        {ReportText::DatosAEB, "m = masa(kg) = {1}\nµ = rozamiento = {2}\nFR (daN) = LC (daN) * 10 "
                               "= {3}\nα1 = {4}\nβ = β1 = β2 = {5}\n"},
        {ReportText::DespliegueAEB,
         "n ≥ ({1} * 9,81 * (0,5 - 1 * 0,75 * {2})) / ({3} * 10 * (cos({4}) * sen({5}) + cos(0) * "
         "sen ({5}) * sen(90) + 0,75 * {2} * sen({4}) + 0,75 * {2} * sen(0)))) = {6}"},
        {ReportText::DatosADD, "m = masa(kg) = {1}\nµ = rozamiento = {2}\nα = {3}\nβ = {4}\n"},
        {ReportText::DespliegueADD, "FR ≥ ({1} * 9,81 * (0,8 – ({2} * 0,75 * 1))) / (2 * (cos({3}) "
                                    "* cos({4}) + {2} * 0,75 * sen({3})) / 10 = {5}"},
        {ReportText::DatosAPR,
         "m = masa(kg) = {1}\nµ = rozamiento = {2}\nLC(daN) = {3}\nα = {4}\nβ = {5}\n"},
        {ReportText::DespliegueAPR,
         "n ≥ ({1} * 9,81 * (0,8 - 0,75 * {2}* 1)/(2 *{3} * 10 * sen({4} * 0,75 * {2} + 2 * {3} * "
         "10 * cos({4}) * cos({5}) = {6}"},
        {ReportText::DatosAS,
         "m = masa(kg) = {1}\nµ = rozamiento = {2}\nSTF(daN) * 10 = {3} N \nLC(daN) * 10 = {4} N "
         "\nα = {5}\nAlto(m) = {6}/ Ancho(m) = {7}/ Largo(m) = {8}"},
        {ReportText::VuelcoLongitudinal,
         "VUELCO LONG. (Cx=0,8 y Fs=1,25) ->  (({1} * 9,81) * (0.8 * {2} - 1 * {3})  / ((2 * {4} * "
         "sen({5}) * {3})) * 1,25 = {6}\n"},
        {ReportText::VuelcoTransversalSTF,
         "VUELCO TRANSV. (Ft=STF, Cy=0,5 y Fs=1,10) ->  (({1} * 9,81) / ((2 * {2} * sen({3}))) * "
         "(0,5 * ({4}/{5}) – 1)) * 1,1 = {6}\n"},
        {ReportText::VuelcoTransversalLC,
         "VUELCO TRANSV. (Ft=LC/2, Cy=0,6 y Fs=1,10) ->  (({1} * 9,81) / ((2 * {2}/2 * sen({3}))) "
         "* (0,6 * ({4}/{5}) – 1)) * 1,1 = {6}\n"},
        {ReportText::DeslizamientoLongitudinal,
         "DESLIZ. LONG. (Cx=0,8 y Fs=1,25)-> ((0,8 - ({1} * 1)) * {2} * 9,81) / (2 * {1} * "
         "sen({3}) * {4} * 10) * 1,25 = {5}\n"},
        {ReportText::DeslizamientoTransversal,
         "DESLIZ. TRANSV. (Cy=0,5 y Fs=1,10)-> ((0,5 - ({1} * 1)) * {2} * 9,81) / (2 * {1} * "
         "sen({3}) * {4} * 10) * 1,10 = {5}\n"},
        {ReportText::DatosASED,
         "m = masa(kg) = {1}\nµ = rozamiento = {2}\nSTF(daN) * 10 = {3} N \nα = {4}\n"},
        {ReportText::DespliegueASED,
         "n ≥ ((0,8 - {1}) * ({2} * 9,81)) / (({1} + {1}) * sen({3}) * {4} * 10) * 1,25 = {5}"},
        {ReportText::DatosADR, "m = masa(kg) = {1}\nµ = rozamiento = {2}\nα = {3}\n"},
        {ReportText::CasoADR, "{1} (c={2}) ->  LC ≥ (({3} * ({2} - {4} * 0,75)) * 9,81) / (2 * "
                              "(cos({5}) + {4} * 0,75 * sen({5}))) / 10 = {6}\n"},
        {ReportText::ConBloqueoLongitudinal, "CON BLOQUEO LONG."},
        {ReportText::ConBloqueoTransversal, "CON BLOQUEO TRANSV."},
        {ReportText::SinBloqueo, "SIN BLOQUEO"},
        {ReportText::NoSePudoGuardarInforme, "No se pudo guardar el informe: {1}"},
        {ReportText::NoSeCompartePorque, "No se comparte: {1}"},
        {ReportText::NoSePudoGuardarEnHistorial,
         "No se pudo guardar el informe en el historial: {1}"},
        {ReportText::HistorialSoloEstaSesion,
         "El informe no quedará en el historial cuando cierre la aplicación: {1}"},
        {ReportText::SinImagenNiPdf, "Sin imagen ni PDF: {1}"},
        {ReportText::EntradaDanada, "Entrada dañada"},
        {ReportText::EntradaDanadaExplicacion,
         "Esta entrada del historial está dañada: no se puede mostrar el informe tal como se "
         "imprimió, y no se muestra ningún valor que no se pudiera leer."},
        {ReportText::NoSePudoLeer, "No se pudo leer: {1}"},
        {ReportText::ValoresLeidos, "Valores que se pudieron leer:"},
        {ReportText::ResultadoGuardado, "Resultado guardado: {1}"},
        {ReportText::EntradaDanadaNoSeComparte, "la entrada del historial está dañada"},
    };
    return texts;
}

} // namespace

std::string reportText(ReportText id) {
    return table()[id];
}

} // namespace trinca
