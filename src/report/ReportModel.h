#pragma once

#include "platform/PreferenceStore.h"
#include "platform/ReportDocument.h"
#include "report/ReportTexts.h"

#include <string>
#include <vector>

namespace trinca {

// The whole report of that layout, built from the stored values alone: header, data, formula
// development, result, result in words, advice and notes. The report screen, its image, its
// PDF and the history all show this and nothing else.
ReportDocument buildReport(PreferenceStore& values, ReportLayout layout);

} // namespace trinca
