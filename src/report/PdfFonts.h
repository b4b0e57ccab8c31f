#pragma once

#include "report/PdfDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace trinca::pdf {

// The four standard fonts a page's text is drawn with.
enum class Face { Helvetica, HelveticaBold, Symbol, Dingbats };

// Consecutive characters of one face, as that face's one-byte codes.
struct Run {
    Face face = Face::Helvetica;
    std::string codes;
};

// The text as runs of the standard fonts: WinAnsiEncoding in Helvetica (or its bold), what that
// lacks from Symbol (α, β, ≥, ≤…) or ZapfDingbats (✔, ✖), anything else as the nearest
// character those have ("⚠" as "!", a thin space as a space) or "?". Malformed UTF-8 reads as "?".
std::vector<Run> pdfCharacters(std::string_view utf8, Font font);

// Width in points of the text set in the font at that size.
float textWidth(std::string_view utf8, Font font, float size);

// The text broken into lines no wider than `width`, at blanks where it can and inside a word
// only when the word alone is wider. Line breaks in the text are kept; an empty line stays.
std::vector<std::string> wrapText(std::string_view utf8, Font font, float size, float width);

} // namespace trinca::pdf
