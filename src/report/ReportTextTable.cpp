#include "report/ReportTextTable.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/ReportCount.inc"
#include "texts/ReportText.inc"

std::string reportCount(ReportCount id, unsigned long count) {
    return catalogueCount(id, count);
}

std::string reportText(ReportText id) {
    return catalogueText(id);
}

} // namespace trinca
