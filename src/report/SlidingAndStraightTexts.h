#pragma once

#include "platform/PrintRecord.h"
#include "report/ReportTexts.h"

namespace trinca {

// The reports of the two calculators that print only what their screen shows: top-over lashing
// against sliding and direct straight lashing. Same form as the other reports.
ReportTexts reportTextsASED(const PrintRecord& record);
ReportTexts reportTextsADR(const PrintRecord& record);

} // namespace trinca
