#pragma once

#include "base/ReportKeys.h"
#include "platform/PreferenceStore.h"

#include <optional>
#include <string>

namespace trinca {

struct CalculatorSpec;

// The calculator whose print stored this report code (and origin), or nothing for an empty or
// unknown code.
const CalculatorSpec* reportCalculator(PreferenceStore& prefs, const std::string& code);

// The layout for the report code stored under "impresion", or nothing for an empty or unknown
// code. Codes compare exactly, case included.
std::optional<ReportLayout> reportLayout(PreferenceStore& prefs, const std::string& code);

// What the three labels of the report receive; every value comes from the store.
struct ReportTexts {
    std::string datos;      // the data text
    std::string despliegue; // the heading followed by the formula development
    std::string resultado;  // appended to the result label's own text
};

ReportTexts reportTexts(PreferenceStore& prefs, ReportLayout layout);

} // namespace trinca
