#include "ui/AppTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<AppText>& table() {
    static const TextTable<AppText> texts = {
#include "texts/AppText.inc"
    };
    return texts;
}

} // namespace

std::string appText(AppText id) {
    return table()[id];
}

} // namespace trinca
