#pragma once

#include <string>

namespace trinca {

// What the document, sheet-catalogue and technical-sheet screens give the user to read.
enum class DocumentText {
    FichasDeEstiba,
    Buscar,
    UltimaFicha,
    SinCoincidencias,
    VolverAlMenu,
    FichaDeEstiba,
    SinFicha,
    CompartirFicha,
    VolverAFichas,
    AvisoLegal,
    CompartirAvisoLegal,
    CompartirOtroAvisoLegal,
    VerPrivacidad,
    VerCondiciones,
    Guia,
    CompartirGuia,
    AmarreConBloqueo,
    CompartirDocumento,
    VolverAMetodos,
    FichaTecnica,
    DescargarFicha,
    VolverAlCalculo,
    Count
};

std::string documentText(DocumentText id);

} // namespace trinca
