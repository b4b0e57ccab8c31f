#include "ui/AppTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<AppText>& table() {
    static const TextTable<AppText> texts = {
        {AppText::NoSePudoGuardar,
         "No se pudo guardar: {1}. Lo elegido vale hasta que se cierre la aplicación."},
    };
    return texts;
}

} // namespace

std::string appText(AppText id) {
    return table()[id];
}

} // namespace trinca
