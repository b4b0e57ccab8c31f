#pragma once

#include <string>

namespace trinca {

// What the methods' reports say about their own calculation: the data and formula texts keep the
// printed form's decimal commas, dashes and spacing character for character, which drivers
// compare with the paper sheet.
enum class InformeText {
    DatosTitulo,
    DespliegueTitulo,
    DespliegueEvitarTitulo,
    Imposible,
    // The result when no lashing is needed: {1} the strength or capacity of one
    NingunAmarrePorEncima,
    NingunAmarreVuelcoLongitudinal,
    NingunParEnBucle,
    NingunParDeMuelle,
    ImposibleFriccion,
    ImposiblePares,
    ImposibleLC,
    NotaImposibleLC,
    TrincasADD,
    NotaADD,
    SobreMinimoADD,
    MinimoADD,
    AmarresADR,
    NotasADR,
    NotaRecomendacionAS,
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
    Count
};

std::string informeText(InformeText id);

// The reports' sentences that carry a count, one text a plural form of the language: {1} the
// count, {2} the strength or capacity of one lashing.
enum class InformeCount {
    AmarresPorEncima,
    AmarresVuelcoLongitudinal,
    ParesEnBucle,
    ParesDeMuelle,
    Count
};

std::string informeCount(InformeCount id, unsigned long count);

} // namespace trinca
