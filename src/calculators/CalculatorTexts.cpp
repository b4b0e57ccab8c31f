#include "calculators/CalculatorTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

// Function statics: the calculator table reads them while it is built on first use.
const TextTable<CalcText>& texts() {
    static const TextTable<CalcText> table = {
#include "texts/CalcText.inc"
    };
    return table;
}

const TextListTable<CalcList>& lists() {
    static const TextListTable<CalcList> table = {
#include "texts/CalcList.inc"
    };
    return table;
}

} // namespace

std::string calcText(CalcText id) {
    return texts()[id];
}

std::vector<std::string> calcList(CalcList id) {
    const auto& entries = lists()[id];
    return {entries.begin(), entries.end()};
}

} // namespace trinca
