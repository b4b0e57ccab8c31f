/*
 * Looks a window's texts up by id in the catalogue's table, and expands the header's list a second
 * time to pair them with their ids' spellings.
 */
#include "ui/WindowTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/WindowText.inc"

const char* windowText(WindowText id) {
    return catalogueTexts<WindowText>()[id];
}

std::vector<std::pair<std::string_view, std::string_view>> windowTexts() {
    std::vector<std::pair<std::string_view, std::string_view>> out;
// Stringizing yields a literal, so the name's view stays valid for the whole run.
#define TRINCA_WINDOW_TEXT_NAME(name) out.emplace_back(#name, windowText(WindowText::name));
    TRINCA_WINDOW_TEXTS(TRINCA_WINDOW_TEXT_NAME)
#undef TRINCA_WINDOW_TEXT_NAME
    return out;
}

} // namespace trinca
