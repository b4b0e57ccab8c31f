#pragma once

#include "report/PdfDocument.h"

namespace trinca::pdf {

// The colours of the report's pages: its text, what is said quietly (header, notes, footer,
// captions) and its titles.
inline const Color kReportText = Color::rgb(0x1a, 0x1a, 0x1a);
inline const Color kReportQuiet = Color::rgb(0x44, 0x44, 0x44);
inline const Color kReportTitle = Color::rgb(0x0b, 0x3d, 0x6b);

} // namespace trinca::pdf
