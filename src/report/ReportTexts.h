#pragma once

#include "base/ReportKeys.h"
#include "platform/PrintRecord.h"

#include <optional>
#include <string>

namespace trinca {

struct CalculatorSpec;

// The calculator whose print made the record (its report code and origin), or nothing for an
// empty or unknown code. Codes compare exactly, case included.
const CalculatorSpec* reportCalculator(const PrintRecord& record);

// What the three labels of the report receive; every value comes from the print's record.
struct ReportTexts {
    std::string datos;      // the data text
    std::string despliegue; // the heading followed by the formula development
    std::string resultado;  // appended to the result label's own text
};

ReportTexts reportTexts(const PrintRecord& record, ReportLayout layout);

} // namespace trinca
