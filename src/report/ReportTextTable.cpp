/*
 * Hands out report wording by id, delegating each lookup to catalogueText.
 */
#include "report/ReportTextTable.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/ReportText.inc"

std::string reportText(ReportText id) {
    return catalogueText(id);
}

} // namespace trinca
