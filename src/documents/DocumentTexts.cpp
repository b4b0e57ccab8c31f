/*
 * Answers the document screens' texts by their DocumentText value.
 */
#include "documents/DocumentTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/DocumentText.inc"

std::string documentText(DocumentText id) {
    return catalogueText(id);
}

} // namespace trinca
