#include "help/HelpTextTable.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<HelpText>& table() {
    static const TextTable<HelpText> texts = {
#include "texts/HelpText.inc"
    };
    return texts;
}

} // namespace

std::string helpText(HelpText id) {
    return table()[id];
}

} // namespace trinca
