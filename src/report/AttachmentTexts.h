#pragma once

#include <string>

namespace trinca {

// What the report screen says about the photos and the signature added to a report.
enum class AttachmentText {
    FotosTitulo, // {1} how many, {2} at most
    AgregarFoto,
    AgregarFotoDetalle,
    YaHayCuatroFotos,
    FotoNoGuardada, // {1} why
    FotoDeInforme,  // {1} its number
    FirmaTitulo,
    BorrarFirma,
    FirmaNoGuardada,     // {1} why
    AdjuntosNoGuardados, // {1} why
    FotosPagina,
    FotoPie, // {1} its number
    Count
};

std::string attachmentText(AttachmentText id);

} // namespace trinca
