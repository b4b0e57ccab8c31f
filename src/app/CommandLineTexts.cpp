#include "app/CommandLineTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<CommandLineText>& table() {
    static const TextTable<CommandLineText> texts = {
#include "texts/CommandLineText.inc"
    };
    return texts;
}

} // namespace

std::string commandLineText(CommandLineText id) {
    return table()[id];
}

} // namespace trinca
