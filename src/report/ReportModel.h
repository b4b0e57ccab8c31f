#pragma once

#include "calculators/MethodReport.h"
#include "platform/PrintRecord.h"
#include "platform/ReportDocument.h"

#include <string>
#include <vector>

namespace trinca {

// The whole report, built from the print's record alone as the method's report describes it:
// header, identification, data, formula development, result, result in words, advice and notes.
// The report screen, its image, its PDF and the history all show this and nothing else.
ReportDocument buildReport(const PrintRecord& record, const MethodReport& report);

// The identification lines of a print, those the user gave; "" when none.
std::string identificationText(const PrintIdentification& identification);

} // namespace trinca
