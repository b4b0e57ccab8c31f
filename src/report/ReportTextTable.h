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
    Resultado,
    DespliegueTransporte,
    DespliegueBloqueo, // {1} the blocking credited, as the calculator's section says it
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

} // namespace trinca
