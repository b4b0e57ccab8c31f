#pragma once

#include <QString>

namespace trinca {

// What the window itself gives the user to read, beyond the core's screens.
enum class GuiText {
    Volver,
    PreparandoImagen,
    PaginaAnterior,
    PaginaSiguiente,
    Alejar,
    AjustarAlAncho,
    Acercar,
    SinDocumento,
    PaginaDe,
    SinVisor,
    VerMas,
    VerMenos,
    Count
};

QString guiText(GuiText id);

} // namespace trinca
