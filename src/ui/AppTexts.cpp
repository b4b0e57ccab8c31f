#include "ui/AppTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<AppText>& table() {
    static const TextTable<AppText> texts = {
        {AppText::NoSePudoGuardar,
         "No se pudo guardar: {1}. Lo elegido vale hasta que se cierre la aplicación."},
        {AppText::CarpetaRehecha,
         "La carpeta de datos {1} había desaparecido: se ha vuelto a crear con las preferencias y "
         "el historial; las imágenes y los PDF de los informes anteriores se han perdido."},
        {AppText::CarpetaPerdida,
         "La carpeta de datos {1} ha desaparecido y no se puede volver a crear: lo que se elija "
         "ya no se guarda (el registro dice por qué)."},
    };
    return texts;
}

} // namespace

std::string appText(AppText id) {
    return table()[id];
}

} // namespace trinca
