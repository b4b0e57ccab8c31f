#include "report/ReportCalculator.h"

#include "calculators/CalculatorTable.h"

namespace trinca {

const CalculatorSpec* reportCalculator(const PrintRecord& record) {
    const std::string& code = record.code;
    // Calculators that share a report code store their method code as its origin; the first of
    // them is the one an unknown origin falls back to.
    const CalculatorSpec* chosen = nullptr;
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (!spec.print.reportCode || code != spec.print.reportCode)
            continue;
        if (!chosen) {
            chosen = &spec;
            continue;
        }
        if (record.origin == spec.code)
            chosen = &spec;
    }
    return chosen;
}

} // namespace trinca
