/*
 * Looks up the calculators' texts and lists by enumerator in the catalogue tables included below.
 */
#include "calculators/CalculatorTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/CalcList.inc"
#include "texts/CalcText.inc"

std::string calcText(CalcText id) {
    return catalogueText(id);
}

std::vector<std::string> calcList(CalcList id) {
    return catalogueList(id);
}

} // namespace trinca
