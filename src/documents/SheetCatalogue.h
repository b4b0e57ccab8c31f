#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

inline constexpr std::size_t kCatalogueSize = 40;
// Every entry begins with its sheet code, which is also its document's name without ".pdf".
inline constexpr std::size_t kSheetCodeLength = 17;

// The forty load-securing sheets, in catalogue order: code, one blank, description.
const std::array<std::string_view, kCatalogueSize>& catalogueEntries();

// One code point read from the start of a UTF-8 text and the bytes it took; a length of 0 when
// the text is empty or does not start with a well-formed character.
struct Utf8Step {
    char32_t codePoint = 0xFFFD;
    std::size_t length = 0;
};
Utf8Step decodeUtf8(std::string_view text);

// Unicode's simple lower-case mapping of one code point.
char32_t lowerCaseCodePoint(char32_t cp);

// Letter case lowered by Unicode's simple mapping, code point by code point; nothing else is
// folded (accents, blanks and width stay). Bytes that are not UTF-8 become U+FFFD, which no
// entry holds, so a broken search text never matches half of a letter.
std::string lowerCase(std::string_view text);

// Whether the search text occurs, as one piece, in the entry once both are lowered. An empty
// search text matches every entry.
bool matchesSearch(std::string_view entry, std::string_view search);

// The positions of the entries that match the search text, in catalogue order. The entries are
// lowered once, on the first search, so that a keystroke lowers only what was typed.
std::vector<std::size_t> searchCatalogue(std::string_view search);

// How a catalogue entry reads as a heading: its description, without the code in front. The
// entries are built in, so their codes are known to be 17 plain characters and one blank.
std::string_view sheetTitle(std::string_view entry);
std::string_view sheetCode(std::string_view entry);

// The document a catalogue row opens: its first 17 characters followed by ".pdf".
std::string sheetFileName(std::string_view rowText);

} // namespace trinca
