#include "calculators/BlockingTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<BloqueoText>& texts() {
    static const TextTable<BloqueoText> table = {
#include "texts/BloqueoText.inc"
    };
    return table;
}

const TextListTable<BloqueoList>& lists() {
    static const TextListTable<BloqueoList> table = {
#include "texts/BloqueoList.inc"
    };
    return table;
}

} // namespace

std::string bloqueoText(BloqueoText id) {
    return texts()[id];
}

std::vector<std::string> bloqueoList(BloqueoList id) {
    const auto& entries = lists()[id];
    return {entries.begin(), entries.end()};
}

} // namespace trinca
