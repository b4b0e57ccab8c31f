/*
 * Answers a HelpText id with the string catalogueText finds for it.
 */
#include "help/HelpTextTable.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/HelpText.inc"

std::string helpText(HelpText id) {
    return catalogueText(id);
}

} // namespace trinca
