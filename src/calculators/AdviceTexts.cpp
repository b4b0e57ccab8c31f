/*
 * Looks up an advice text by its id in the catalogue.
 */
#include "calculators/AdviceTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/AvisoText.inc"

std::string avisoText(AvisoText id) {
    return catalogueText(id);
}

} // namespace trinca
