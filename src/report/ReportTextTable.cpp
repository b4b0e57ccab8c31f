#include "report/ReportTextTable.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<ReportText>& table() {
    static const TextTable<ReportText> texts = {
#include "texts/ReportText.inc"
    };
    return texts;
}

const PluralTable<ReportCount>& counts() {
    static const PluralTable<ReportCount> texts = {
#include "texts/ReportCount.inc"
    };
    return texts;
}

} // namespace

std::string reportCount(ReportCount id, unsigned long count) {
    return pluralText(counts(), id, count);
}

std::string reportText(ReportText id) {
    return table()[id];
}

} // namespace trinca
