#pragma once

#include "platform/PrintRecord.h"
#include "report/ReportTexts.h"

#include <cstdint>
#include <string>

namespace trinca {

// The result as a driver says it, and the notes that explain each mark in it.
struct ResultWords {
    std::string words; // one line
    std::string notes; // one line per mark, each starting with its mark
};

ResultWords resultWords(const PrintRecord& record, ReportLayout layout);

// A capacity in daN as the driver reads it: rounded up, never below 0, grouped; "imposible"
// when no capacity can hold the load (an infinite, undefined or saturated result).
std::string capacityText(float daN);

// A count of lashings or pairs: rounded up, never below 0; "imposible" as for capacityText.
std::string countText(float count);

} // namespace trinca
