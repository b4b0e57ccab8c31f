/*
 * Turns an AppText id into its text through catalogueText.
 */
#include "ui/AppTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/AppText.inc"

std::string appText(AppText id) {
    return catalogueText(id);
}

} // namespace trinca
