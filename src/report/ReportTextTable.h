#pragma once

#include <string>

namespace trinca {

// What the report, its document and the report history give the user to read: the data and formula
// texts keep the printed form's commas and spacing character for character.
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
    CabeceraTransporte,
    CabeceraTipoCarga,
    CabeceraSuperficie,
    CabeceraRozamiento, // {1} the µ typed by hand
    CabeceraFecha,
    CabeceraNorma,
    CabeceraVersion,
    Norma,
    // The result when no lashing is needed: {1} the strength or capacity of one
    NingunAmarrePorEncima,
    NingunAmarreVuelcoLongitudinal,
    NingunParEnBucle,
    NingunParDeMuelle,
    ImposibleFriccion,
    ImposiblePares,
    ImposibleLC,
    NotaImposibleLC,
    Imposible,
    TrincasADD,
    NotaADD,
    SobreMinimoADD,
    MinimoADD,
    AmarresADR,
    NotasADR,
    NotaRecomendacionAS,
    Resultado,
    DatosTitulo,
    DespliegueTitulo,
    DespliegueTransporte,
    DespliegueBloqueo, // {1} the blocking credited, as the calculator's section says it
    DespliegueEvitarTitulo,
    DatosAEB,
    DespliegueAEB,
    DatosADD,
    DespliegueADD,
    DatosAPR,
    DespliegueAPR,
    DatosAS,
    VuelcoLongitudinal,
    VuelcoTransversalSTF,
    VuelcoTransversalLC,
    DeslizamientoLongitudinal,
    DeslizamientoTransversal,
    DatosASED,
    DespliegueASED,
    DatosADR,
    CasoADR,
    ConBloqueoLongitudinal,
    ConBloqueoTransversal,
    SinBloqueo,
    NoSePudoGuardarInforme,
    NoSeCompartePorque,
    NoSePudoGuardarEnHistorial,
    HistorialSoloEstaSesion,
    SinImagenNiPdf,
    EntradaDanada,
    EntradaDanadaExplicacion,
    NoSePudoLeer,
    ValoresLeidos,
    ResultadoGuardado,
    EntradaDanadaNoSeComparte,
    // The identification of a print: {1} what the user gave
    IdentMatriculaTractora,
    IdentMatriculaRemolque,
    IdentCarroceria,
    IdentReferenciaCarga,
    IdentLugar,
    IdentConductor,
    // The identification form of the report screen
    IdentificacionTitulo,
    CaptionMatriculaTractora,
    CaptionMatriculaRemolque,
    CaptionCarroceria,
    CaptionReferenciaCarga,
    CaptionLugar,
    CaptionConductor,
    UsarPosicion,
    Posicion,    // {1} latitude, {2} longitude, each with its hemisphere
    SinPosicion, // {1} why
    Norte,
    Sur,
    Este,
    Oeste,
    Count
};

std::string reportText(ReportText id);

// The report's sentences that carry a count, one text a plural form of the language: {1} the
// count, {2} the strength or capacity of one lashing.
enum class ReportCount {
    AmarresPorEncima,
    AmarresVuelcoLongitudinal,
    ParesEnBucle,
    ParesDeMuelle,
    Count
};

std::string reportCount(ReportCount id, unsigned long count);

} // namespace trinca
