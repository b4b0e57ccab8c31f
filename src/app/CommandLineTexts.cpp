/*
 * Finds by id the messages the command lines show.
 */
#include "app/CommandLineTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/CommandLineText.inc"

std::string commandLineText(CommandLineText id) {
    return catalogueText(id);
}

} // namespace trinca
