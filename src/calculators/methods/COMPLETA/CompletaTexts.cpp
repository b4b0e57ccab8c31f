#include "calculators/methods/COMPLETA/CompletaTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/CompletaCount.inc"
#include "texts/CompletaList.inc"
#include "texts/CompletaText.inc"

std::string completaText(CompletaText id) {
    return catalogueText(id);
}

std::vector<std::string> completaList(CompletaList id) {
    return catalogueList(id);
}

std::string completaCount(CompletaCount id, unsigned long n) {
    return catalogueCount(id, n);
}

} // namespace trinca
