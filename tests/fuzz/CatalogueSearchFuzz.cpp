// Any bytes as a search text, and as a catalogue entry: lower-casing and matching never read out
// of bounds, and lower-casing twice changes nothing more.
#include "documents/SheetCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string lower = trinca::lowerCase(text);
    if (trinca::lowerCase(lower) != lower)
        std::abort();
    for (std::string_view entry : trinca::catalogueEntries())
        (void)trinca::matchesSearch(entry, text);
    // The text as an entry, searched for a piece of itself.
    (void)trinca::matchesSearch(text, text.substr(0, size / 2));
    (void)trinca::sheetTitle(text);
    (void)trinca::sheetCode(text);
    return 0;
}
