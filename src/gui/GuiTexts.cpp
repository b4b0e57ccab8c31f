/*
 * Turns a window text, read as UTF-8, into a QString.
 */
#include "gui/GuiTexts.h"

namespace trinca {

QString guiText(GuiText id) {
    return QString::fromUtf8(windowText(id));
}

} // namespace trinca
