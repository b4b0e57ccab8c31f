#include "app/ShellTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<ShellText>& table() {
    static const TextTable<ShellText> texts = {
#include "texts/ShellText.inc"
    };
    return texts;
}

} // namespace

std::string shellText(ShellText id) {
    return table()[id];
}

} // namespace trinca
