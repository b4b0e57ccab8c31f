#include "calculators/AdviceTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<AvisoText>& texts() {
    static const TextTable<AvisoText> table = {
#include "texts/AvisoText.inc"
    };
    return table;
}

} // namespace

std::string avisoText(AvisoText id) {
    return texts()[id];
}

} // namespace trinca
