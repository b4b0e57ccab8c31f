#pragma once

#include <string>
#include <vector>

namespace trinca {

// What the calculator screens and the method menu give the user to read; a method's own title,
// menu line, result labels and load types are in its unit's table.
enum class CalcText {
    // Input captions
    CaptionRozamiento,
    CaptionMasa,
    CaptionAngulo,
    CaptionAnguloB,
    CaptionAnguloBucle,
    CaptionSTF,
    CaptionLC,
    CaptionAncho,
    CaptionAlto,
    CaptionLargo,
    // Help buttons
    AyudaRozamiento,
    AyudaMasa,
    AyudaAngulo,
    AyudaAnguloB,
    AyudaSTF,
    AyudaLC,
    AyudaDimensiones,
    Ayuda,
    AyudaReducir,
    // Before the first calculation
    PulseAmarres,
    PulseLC,
    PulsePares,
    // The concrete pair of the rough-concrete classes
    SuperficieRugosa,
    // Calculator screens
    Superficies,
    TipoCarga,
    Calcular,
    Informe,
    Instrucciones,
    FichaTecnica,
    VolverMetodos,
    TomarAlfa,
    TomarBeta,
    SinAcelerometro,
    // Method menu
    NoUsados,
    MetodosTitulo,
    MetodosTexto,
    MetodosBloqueo,
    MetodosBloqueoDetalle,
    MetodosFormacion,
    MetodosMenuPrincipal,
    MetodosCerrar,
    Transporte,      // the drop-down's caption
    AyudaTransporte, // its help button
    TransporteBarra, // {1} the mode, in the result bar when it is not the road
    AyudaBloqueo,    // the blocking section's help button
    Count
};

// The entries of the calculators' drop-down lists.
enum class CalcList {
    TiposFriccion,
    TiposVuelco,
    Superficies,
    Transportes, // in the order of the modes
    Count
};

std::string calcText(CalcText id);
std::vector<std::string> calcList(CalcList id);

} // namespace trinca
