#include "gui/GuiTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<GuiText>& table() {
    static const TextTable<GuiText> texts = {
        {GuiText::Volver, "Volver"},
        {GuiText::PreparandoImagen, "Preparando la imagen…"},
        {GuiText::PaginaAnterior, "Página anterior"},
        {GuiText::PaginaSiguiente, "Página siguiente"},
        {GuiText::Alejar, "Alejar"},
        {GuiText::AjustarAlAncho, "Ajustar al ancho"},
        {GuiText::Acercar, "Acercar"},
        {GuiText::SinDocumento, "No hay ningún documento que mostrar."},
        // Between five buttons on a 360-pixel window: no room for the word "Página".
        {GuiText::PaginaDe, "{1} de {2}"},
        {GuiText::SinVisor, "No se puede mostrar el documento en esta instalación."},
        // Where Qt finds no display ({1}: the variable that names it; {2}: Qt's own words).
        {GuiText::SinPantalla, "trinca: no hay pantalla en la que abrir la ventana ({1}).\n"
                               "Puede:\n"
                               "  - abrirla en una pantalla virtual:       xvfb-run trinca\n"
                               "  - pasar un guion sin pantalla:           "
                               "QT_QPA_PLATFORM=offscreen trinca --script GUION\n"
                               "  - usar la versión web (en las fuentes):  bash scripts/web.sh\n"
                               "(Qt: {2})"},
        {GuiText::SinVariablePantalla, "ni DISPLAY ni WAYLAND_DISPLAY dicen cuál"},
    };
    return texts;
}

} // namespace

QString guiText(GuiText id) {
    return QString::fromUtf8(table()[id]);
}

} // namespace trinca
