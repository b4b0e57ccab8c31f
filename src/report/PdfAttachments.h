#pragma once

#include "platform/ReportDocument.h"
#include "report/PdfDocument.h"

namespace trinca {

class PdfFlow;

// What the user added to a report, on its PDF.

// The signature where the flow stands (the end of the answer's page, or the next page when that
// one is full): its caption, the strokes drawn as a pen leaves them in a box of fixed size, and
// the driver's name under it. Nothing without a signature.
void addSignature(PdfFlow& flow, const ReportDocument& report);

// The photos on pages of their own at the end, two by two: each scaled into its cell with its
// proportions kept, its JPEG as it is, and its number under it.
void addPhotoPages(pdf::Document& document, const ReportDocument& report);

} // namespace trinca
