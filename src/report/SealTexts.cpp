#include "report/SealTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<SealText>& table() {
    static const TextTable<SealText> texts = {
#include "texts/SealText.inc"
    };
    return texts;
}

} // namespace

std::string sealText(SealText id) {
    return table()[id];
}

} // namespace trinca
