#pragma once

#include "platform/PrintRecord.h"

namespace trinca {

struct CalculatorSpec;

// The calculator whose print made the record (its report code and origin), or nothing for an
// empty or unknown code. Codes compare exactly, case included. Its row's report says which
// values the print handed over and how the report's blocks are built from them.
const CalculatorSpec* reportCalculator(const PrintRecord& record);

} // namespace trinca
