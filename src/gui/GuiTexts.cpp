#include "gui/GuiTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<GuiText>& table() {
    static const TextTable<GuiText> texts = {
#include "texts/GuiText.inc"
    };
    return texts;
}

} // namespace

QString guiText(GuiText id) {
    return QString::fromUtf8(table()[id]);
}

} // namespace trinca
