/*
 * Looks up the whole-load check's texts, lists and counted phrases by enum value. Each table is
 * built from its own .inc file the first time it is asked for and then shared by later calls.
 */
#include "calculators/methods/COMPLETA/CompletaTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<CompletaText>& texts() {
    static const TextTable<CompletaText> table = {
#include "texts/CompletaText.inc"
    };
    return table;
}

const TextListTable<CompletaList>& lists() {
    static const TextListTable<CompletaList> table = {
#include "texts/CompletaList.inc"
    };
    return table;
}

const PluralTable<CompletaCount>& counts() {
    static const PluralTable<CompletaCount> table = {
#include "texts/CompletaCount.inc"
    };
    return table;
}

} // namespace

std::string completaText(CompletaText id) {
    return texts()[id];
}

std::vector<std::string> completaList(CompletaList id) {
    const auto& entries = lists()[id];
    // Copies the entries, so the caller's strings do not depend on the static table.
    return {entries.begin(), entries.end()};
}

std::string completaCount(CompletaCount id, unsigned long n) {
    return pluralText(counts(), id, n);
}

} // namespace trinca
