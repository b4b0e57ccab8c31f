#pragma once

#include "platform/DocumentsFolder.h"
#include "platform/PrintRecord.h"
#include "platform/ReportDocument.h"
#include "report/PdfDocument.h"

#include <string>

namespace trinca {

// The drawing a print's sketch shows: the instruction picture of its method and load type; ""
// for a record of no known calculator.
std::string sketchPicture(const PrintRecord& record);

// The sketch of a print's arrangement, from its record alone: the drawing of the method and load
// type that the instruction screen shows, and the values written on it: the angles as the print
// recorded them, STF and LC where the method has them, and the answer (or that none holds).
// No picture for a record that names no drawing (a print made before sketches).
ReportSketch sketchOf(const PrintRecord& record);

// Reads the sketch's drawing from the shipped pictures. False, with the reason in `why` and no
// drawing kept, when the file is not there (or there are no pictures) or is not a drawing whose
// panels the sketch can use: the PDF is then made without the sketch page.
bool readSketchPicture(const DocumentsFolder* pictures, ReportSketch& sketch, std::string& why);

// The page "Croquis del amarre" after the pages made so far: the drawing's panels that show the
// lashings in place (the third and fourth of the instructions), with the values written on
// them and under them. Nothing when the sketch has no drawing.
void addSketchPage(pdf::Document& document, const ReportDocument& report);

} // namespace trinca
