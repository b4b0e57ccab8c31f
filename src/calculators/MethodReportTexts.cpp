/*
 * Looks up the reports' sentences by id, plain or with a count, in the tables included inside the
 * namespace.
 */
#include "calculators/MethodReportTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/InformeCount.inc"
#include "texts/InformeText.inc"

std::string informeText(InformeText id) {
    return catalogueText(id);
}

std::string informeCount(InformeCount id, unsigned long count) {
    return catalogueCount(id, count);
}

} // namespace trinca
