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
    };
    return texts;
}

} // namespace

std::string reportText(ReportText id) {
    return table()[id];
}

} // namespace trinca
