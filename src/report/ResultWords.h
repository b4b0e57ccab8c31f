#pragma once

#include "calculators/MethodReport.h"
#include "platform/PrintRecord.h"

namespace trinca {

// The result in words and its notes: the calculator's answer where the print has one, with the
// mark the notes explain, else the words of the stored results that the method's report gave.
ReportWords resultWords(const PrintRecord& record, const MethodReportBlocks& blocks);

} // namespace trinca
