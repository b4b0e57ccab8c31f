/*
 * Turns a ShellText id into its wording through the catalogueText lookup.
 */
#include "app/ShellTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/ShellText.inc"

std::string shellText(ShellText id) {
    return catalogueText(id);
}

} // namespace trinca
