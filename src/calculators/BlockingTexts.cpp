/*
 * Gives the blocking texts and option lists by enum id, through the catalogue lookups.
 */
#include "calculators/BlockingTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/BloqueoList.inc"
#include "texts/BloqueoText.inc"

std::string bloqueoText(BloqueoText id) {
    return catalogueText(id);
}

std::vector<std::string> bloqueoList(BloqueoList id) {
    return catalogueList(id);
}

} // namespace trinca
