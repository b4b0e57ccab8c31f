/*
 * Gives the seal's wording by looking its id up in a catalogue.
 */
#include "report/SealTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/SealText.inc"

std::string sealText(SealText id) {
    return catalogueText(id);
}

} // namespace trinca
