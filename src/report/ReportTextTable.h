#pragma once

#include <string>

namespace trinca {

// What the report, its document and the report history give the user to read.
enum class ReportText {
    InformeTitulo,
    Compartir,
    CompartirPDF,
    Cerrar,
    BorrarDelHistorial,
    HistorialTitulo,
    HistorialVacio,
    HistorialToque,
    HistorialFila,
    GuardarParaInforme,
    CaptionRozamiento,
    CaptionMasa,
    CaptionAnguloA1,
    CaptionAnguloB,
    CaptionLC,
    DocumentoTitulo,
    CabeceraMetodo,
    CabeceraTipoCarga,
    CabeceraSuperficie,
    CabeceraFecha,
    CabeceraNorma,
    CabeceraVersion,
    Norma,
    NoSeNecesita,
    SeNecesitaUno,
    SeNecesitan,
    AmarrePorEncima,
    AmarresPorEncima,
    ParDeAmarres,
    ParesDeAmarres,
    EnBucle,
    DeMuelle,
    ConSTF,
    ConLC,
    ContraVuelcoLongitudinal,
    ImposibleFriccion,
    ImposiblePares,
    ImposibleLC,
    Imposible,
    TrincasADD,
    NotaADD,
    SobreMinimoADD,
    MinimoADD,
    AmarresADR,
    NotasADR,
    NotaRecomendacionAS,
    Resultado,
    Count
};

std::string reportText(ReportText id);

} // namespace trinca
