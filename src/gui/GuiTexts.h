#pragma once

#include "ui/WindowTexts.h"

#include <QString>

namespace trinca {

// What the window itself gives the user to read, beyond the core's screens: the core's window
// texts, the same the page shows.
using GuiText = WindowText;

QString guiText(GuiText id);

} // namespace trinca
