#pragma once

#include <string>
#include <vector>

namespace trinca {

// What the whole-load check gives the user to read: its screen, its lines and its report.
enum class CompletaText {
    Titulo,
    Detalle,
    SeccionCarga,
    SeccionVehiculo,
    SeccionAmarres,
    SeccionResultado,
    CaptionAlfombrilla,
    CaptionAlto,
    CaptionAncho,
    CaptionLargo,
    CaptionCarroceria,
    CaptionCargaUtil,
    ContraCabecera,
    ContraTrasera,
    ContraLaterales,
    Grupo,
    CaptionTipo,
    CaptionNumero,
    CaptionPares,
    CaptionSTF,
    CaptionLC,
    CaptionAlfa,
    CaptionBeta,
    CaptionDireccion,
    CaptionBC,
    Quitar,
    Anadir,
    AnadirLleno,
    Ayuda,
    Pulse,
    LineaCumple,
    LineaNoCumple,
    LineaSinDatos,
    BienSujeta,
    Falla,
    FaltaAdelante,
    FaltaAtras,
    FaltaCostado,
    FaltaVuelco,
    SinAnadidoDesliz,
    SinAnadidoVuelco,
    RevisarDatos,
    ErrorMasa,
    ErrorRozamiento,
    ErrorMedida,
    ErrorNumero,
    ErrorFuerza,
    ErrorAngulo,
    ErrorCargaUtil,
    ErrorDireccionMuelle,
    ErrorBC,
    ParedUsada,
    ParedCertificado,
    FriccionReducida,
    MinimoDosCintas,
    // The report
    InformeDatosMasa,
    InformeDatosRozamiento,
    InformeDatosMedidas,
    InformeDatosCarroceria,
    InformeDatosGrupo,
    InformeSentido,
    InformePide,
    InformePideVuelco,
    InformeFriccion,
    InformeFriccionReducida,
    InformePeso,
    InformeCintas,
    InformeCintasVuelco,
    InformeDirecto,
    InformeBloqueo,
    InformeTiene,
    InformeVuelcoNota,
    ResultadoCuenta,
    Cumple,
    NoCumple,
    DatosCintas,
    DatosDiagonal,
    DatosMuelle,
    DatosBucle,
    DatosRecto,
    DatosBloqueo,
    Count
};

enum class CompletaList {
    Sentidos,    // in the order of the balance's directions
    TiposGrupo,  // in the order of TipoGrupo, then the other blocking
    Direcciones, // in the order of Direccion
    Carrocerias, // none, L, XL
    Count
};

// Texts with a count: the smallest addition of each kind.
enum class CompletaCount { Cintas, Diagonales, Muelle, Bucle, Rectos, Count };

std::string completaText(CompletaText id);
std::vector<std::string> completaList(CompletaList id);
std::string completaCount(CompletaCount id, unsigned long n);

} // namespace trinca
