#pragma once

#include <QString>
#include <QtGlobal>

namespace trinca {

// The application's own libraries that it loads the first time it needs them (the PDF viewer,
// the sensors, vector pictures), so that starting up loads none of the Qt modules behind them.
// Only in the program's own prefix (PREFIX/bin/trinca → PREFIX/lib/trinca/), never a folder
// found by name or one compiled in: whoever could write there could replace the program too. The
// build tree is laid out alike for its programs.
//
// The entry point `entry` of the library `fileName`, which stays loaded for the rest of the
// run; null when it cannot be loaded, which is logged as "trinca: `unavailable` (the reason)".
QFunctionPointer moduleEntry(const char* fileName, const char* entry, const char* unavailable);

} // namespace trinca
