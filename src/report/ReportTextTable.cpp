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

} // namespace

std::string reportText(ReportText id) {
    return table()[id];
}

} // namespace trinca
