/*
 * Gives the sketch's wording by looking its id up in a catalogue.
 */
#include "report/SketchTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/SketchText.inc"

std::string sketchText(SketchText id) {
    return catalogueText(id);
}

} // namespace trinca
