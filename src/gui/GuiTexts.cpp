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
        {GuiText::VerMas, "Ver más"},
        {GuiText::VerMenos, "Ver menos"},
    };
    return texts;
}

} // namespace

QString guiText(GuiText id) {
    return QString::fromUtf8(table()[id]);
}

} // namespace trinca
