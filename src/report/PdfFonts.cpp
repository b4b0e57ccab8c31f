/*
 * Turns UTF-8 text into character codes of the standard PDF fonts, measures it and wraps it. Text
 * is decoded by next(), and glyphs() finds a font, code and width for each character. Both
 * pdfCharacters() and textWidth() go through glyphsOf(), so the width measured is that of the
 * characters drawn, replacements included. Wrapping splits at newlines, then at blanks, and inside
 * a word only when the word alone is too wide.
 */
#include "report/PdfFonts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace trinca::pdf {

namespace {

// A character of the Symbol or ZapfDingbats font. The tables of these have to be sorted by code
// point, because findGlyph() searches them by halves.
struct OtherGlyph {
    char32_t codePoint;
    std::uint8_t code;
    std::uint16_t width;
};

#include "report/PdfFontWidths.inc"

// Unicode code points of WinAnsiEncoding's codes 128 to 159 (0: the code has no character).
constexpr std::array<char32_t, 32> kWinAnsiHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Characters no standard font has, and what stands for them.
struct Near {
    char32_t codePoint;
    const char* text;
};
// Searched from start to end, so the order is free. A replacement is UTF-8 and is looked up in the
// fonts in its turn.
constexpr Near kNear[] = {{0x00A0, " "},
                          {0x2002, " "},
                          {0x2003, " "},
                          {0x2007, " "},
                          {0x2009, " "},
                          {0x200A, " "},
                          {0x202F, " "},
                          {0x2010, "-"},
                          {0x2011, "-"},
                          {0x2012, "-"},
                          {0x2015, "-"},
                          {0x2044, "/"},
                          {0x2215, "/"},
                          {0x2217, "*"},
                          {0x2236, ":"},
                          {0x26A0, "!"},
                          {0x2713, "\xE2\x9C\x94"},
                          {0x2715, "\xE2\x9C\x96"},
                          {0x2717, "\xE2\x9C\x96"},
                          {0x2718, "\xE2\x9C\x96"},
                          {0x00AD, "-"}};

// The next code point of the text, or U+FFFD for a malformed sequence (one byte is skipped).
char32_t next(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    // The high bits of the first byte tell how many bytes follow it; -1 marks a byte that cannot
    // begin a character.
    int extra = b < 0x80             ? 0
                : (b & 0xE0) == 0xC0 ? 1
                : (b & 0xF0) == 0xE0 ? 2
                : (b & 0xF8) == 0xF0 ? 3
                                     : -1;
    // The second test catches a sequence cut off by the end of the text, before its missing bytes
    // are read.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the first byte's share of the bits, and each following byte adds six: 0xC3 0xA9 gives
    // 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only the first byte is passed over, so a good character right after a broken start
            // is still read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The least value that needs each length. Longer spellings of a smaller value are refused, as
    // are surrogates and values past 0x10FFFF.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The WinAnsi code of the character, or 0.
std::uint8_t winAnsi(char32_t cp) {
    if ((cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<std::uint8_t>(cp);
    // The position in the table gives the code: 0x20AC is the first entry, so its code is 0x80.
    for (std::size_t i = 0; i < kWinAnsiHigh.size(); ++i)
        if (kWinAnsiHigh[i] != 0 && kWinAnsiHigh[i] == cp)
            return static_cast<std::uint8_t>(0x80 + i);
    return 0;
}

template <std::size_t N> const OtherGlyph* findGlyph(const OtherGlyph (&table)[N], char32_t cp) {
    const OtherGlyph* end = table + N;
    const OtherGlyph* it = std::lower_bound(
        table, end, cp, [](const OtherGlyph& g, char32_t c) { return g.codePoint < c; });
    return it != end && it->codePoint == cp ? it : nullptr;
}

struct Glyph {
    Face face;
    std::uint8_t code;
    std::uint16_t width;
};

// Tries the text font, then Symbol, then ZapfDingbats, then the near characters, and ends with a
// question mark, so no character vanishes from the text.
void glyphs(char32_t cp, Font font, std::vector<Glyph>& out, int depth = 0) {
    const Face text = font == Font::Bold ? Face::HelveticaBold : Face::Helvetica;
    const auto& widths = font == Font::Bold ? kHelveticaBold : kHelvetica;
    if (cp == '\t')
        cp = ' ';
    // A code with width 0 in the table counts as missing from the font, and the search goes on.
    if (const std::uint8_t c = winAnsi(cp); c != 0 && widths[c] != 0) {
        out.push_back({text, c, widths[c]});
        return;
    }
    if (const OtherGlyph* g = findGlyph(kSymbol, cp)) {
        out.push_back({Face::Symbol, g->code, g->width});
        return;
    }
    if (const OtherGlyph* g = findGlyph(kDingbats, cp)) {
        out.push_back({Face::Dingbats, g->code, g->width});
        return;
    }
    for (const Near& n : kNear) {
        // A replacement is not replaced again, which ends the recursion.
        if (n.codePoint != cp || depth > 0)
            continue;
        const std::string_view s = n.text;
        for (std::size_t i = 0; i < s.size();)
            glyphs(next(s, i), font, out, depth + 1);
        return;
    }
    out.push_back({text, '?', widths['?']});
}

std::vector<Glyph> glyphsOf(std::string_view utf8, Font font) {
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < utf8.size();)
        glyphs(next(utf8, i), font, out);
    return out;
}

} // namespace

std::vector<Run> pdfCharacters(std::string_view utf8, Font font) {
    std::vector<Run> runs;
    for (const Glyph& g : glyphsOf(utf8, font)) {
        // Neighbours of the same font share a run: "a ≥ b" makes three, with the sign alone in the
        // Symbol font.
        if (runs.empty() || runs.back().face != g.face)
            runs.push_back({g.face, {}});
        runs.back().codes += static_cast<char>(g.code);
    }
    return runs;
}

float textWidth(std::string_view utf8, Font font, float size) {
    // Widths are in thousandths of the font size and are added as whole numbers: 556 and 278 at
    // size 10 make 8.34 points.
    long units = 0;
    for (const Glyph& g : glyphsOf(utf8, font))
        units += g.width;
    return static_cast<float>(units) * size / 1000.0f;
}

namespace {

// The longest start of the word that fits, at least one character.
std::size_t fittingPrefix(std::string_view word, Font font, float size, float width) {
    std::size_t fit = 0;
    for (std::size_t i = 0; i < word.size();) {
        std::size_t j = i;
        next(word, j);
        // The first character is taken even when it is too wide, so a word that is not empty
        // always gets shorter. The result counts bytes but ends between characters, so no UTF-8
        // sequence is cut.
        if (fit > 0 && textWidth(word.substr(0, j), font, size) > width)
            break;
        fit = i = j;
    }
    return fit;
}

void wrapLine(std::string_view line, Font font, float size, float width,
              std::vector<std::string>& out) {
    std::string current;
    std::size_t start = 0;
    // Tells "no word yet" from an empty first word, which a leading blank makes; that blank is
    // thus kept.
    bool any = false;
    // The equality lets an empty line, or the empty word after a trailing blank, go through once.
    while (start <= line.size()) {
        std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos)
            blank = line.size();
        std::string_view word = line.substr(start, blank - start);
        const std::string joined =
            current.empty() && !any ? std::string(word) : current + " " + std::string(word);
        if (!any || textWidth(joined, font, size) <= width) {
            current = joined;
            any = true;
        } else {
            // The blank at which the line breaks is dropped.
            out.push_back(current);
            current = std::string(word);
        }
        // A word wider than the line alone goes on in pieces.
        while (textWidth(current, font, size) > width) {
            const std::size_t fit = fittingPrefix(current, font, size, width);
            if (fit == current.size())
                break; // one character wider than the line
            out.push_back(current.substr(0, fit));
            current.erase(0, fit);
        }
        start = blank + 1;
    }
    out.push_back(current);
}

} // namespace

// Each newline ends a line, and an empty line comes back as an empty string, for which
// PdfFlow::paragraph() leaves a line's height. Empty text gives one such string, not an empty
// list.
std::vector<std::string> wrapText(std::string_view utf8, Font font, float size, float width) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = utf8.find('\n', start);
        wrapLine(utf8.substr(start, end == std::string_view::npos ? end : end - start), font, size,
                 width, out);
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

} // namespace trinca::pdf
