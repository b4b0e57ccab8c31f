/*
 * Checks the PDF writer at three levels: the bytes it produces, what the Poppler tools read from
 * them, and the font and image helpers under it. sample() builds one fixed two-page document that
 * the byte and Poppler tests share, and jpegHeader() makes a small JPEG for the image test. The
 * Poppler test writes the document to a temporary folder and runs the tools through output(); it
 * is skipped where pdftotext is missing.
 */
#include "platform/AtomicFile.h"
#include "report/PdfDocument.h"
#include "report/PdfFonts.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace trinca {
namespace {

using pdf::Face;
using pdf::Font;

// A JPEG as far as its frame header: enough for a reader to place it (it draws nothing).
std::string jpegHeader(int width, int height, int components) {
    std::string b = "\xFF\xD8";
    // The length is given because the bytes contain zeros, where a plain C string would end. The
    // segment's own length, 4, counts its two length bytes and the two after them.
    b += std::string("\xFF\xE0\x00\x04\x00\x00", 6); // an APP0 segment to step over
    b += std::string("\xFF\xC0\x00", 3);
    // Low byte of the segment length, which counts itself: 2 for the length, 1 for the precision,
    // 4 for the sizes, 1 for the component count and 3 per component, so 17 for three components.
    b += static_cast<char>(8 + 3 * components);
    b += '\x08';
    // Height comes before width, each with its high byte first: 1200 is 04 B0 and 1600 is 06 40.
    b += static_cast<char>(height >> 8);
    b += static_cast<char>(height & 0xFF);
    b += static_cast<char>(width >> 8);
    b += static_cast<char>(width & 0xFF);
    b += static_cast<char>(components);
    for (int c = 0; c < components; ++c)
        b += std::string{static_cast<char>(c + 1), '\x11', '\x00'};
    return b + "\xFF\xD9";
}

// Nothing here may depend on the clock or the machine, as two calls have to give identical files.
// The items cover text, a stroked curve, a filled box and a raw image.
pdf::Document sample() {
    pdf::Document d;
    d.title = "Informe de cálculo de amarres";
    d.created = 1'767'225'600; // 2026-01-01 00:00 UTC
    pdf::Page first;
    first.items.push_back(pdf::Text{50, 80, "Señal: α = 70°, µ = 0,45 · LC ≥ 2 000 daN ✔ ¿Sí? ¡Ya!",
                                    Font::Bold, 12, pdf::Color::rgb(0x0b, 0x3d, 0x6b)});
    pdf::Path sign;
    sign.moveTo(60, 200).curveTo(80, 180, 100, 220, 120, 200).lineTo(140, 210);
    sign.stroke = pdf::Color{};
    sign.lineWidth = 1.5f;
    sign.round = true;
    first.items.push_back(sign);
    pdf::Path box = pdf::Path::rectangle(300, 300, 100, 50);
    box.fill = pdf::Color::rgb(0xf0, 0xa0, 0x30);
    first.items.push_back(box);
    pdf::Image raw;
    raw.kind = pdf::Image::Kind::Rgb8;
    raw.pixelsWide = 2;
    raw.pixelsHigh = 1;
    // Two pixels of three bytes each, one red and one blue; the explicit length keeps the zeros.
    raw.bytes = std::string("\xFF\x00\x00\x00\x00\xFF", 6);
    raw.x = 50;
    raw.y = 400;
    raw.width = 100;
    raw.height = 50;
    first.items.push_back(raw);
    d.pages.push_back(first);
    pdf::Page second;
    // Parentheses and the backslash delimit and escape PDF strings, so this text comes back whole
    // only if the writer escapes them.
    second.items.push_back(
        pdf::Text{50, 80, "Segunda página (con paréntesis) y \\", Font::Regular, 10, pdf::Color{}});
    d.pages.push_back(second);
    return d;
}

// Runs a command and returns what it wrote on standard output, or nothing when it failed.
std::optional<std::string> output(const std::string& command) {
    // Standard error is joined to the output, so that a tool's warnings reach the caller; the
    // render check for an empty text relies on it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe)
        return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), n);
    // The exit status is needed, so the pipe is closed by hand; release() keeps the deleter from
    // closing it a second time.
    if (pclose(pipe.release()) != 0)
        return std::nullopt;
    return out;
}

TEST(PdfWriter, TheSameDocumentGivesTheSameBytesAndAnotherDocumentAnotherId) {
    const std::string a = pdf::writePdf(sample());
    EXPECT_EQ(a, pdf::writePdf(sample()));
    EXPECT_TRUE(a.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(a.ends_with("%%EOF\n"));
    EXPECT_NE(a.find("/CreationDate (D:20260101000000Z)"), std::string::npos);
    pdf::Document other = sample();
    // One full stop more, on the second page, has to be enough to change the identifier.
    std::get<pdf::Text>(other.pages[1].items[0]).text += ".";
    const std::string b = pdf::writePdf(other);
    const auto id = [](const std::string& s) { return s.substr(s.find("/ID [")); };
    EXPECT_NE(id(a), id(b));
}

// Poppler reads the file without a complaint, renders both pages and finds the text as text.
TEST(PdfWriter, PopplerRendersThePagesAndExtractsTheText) {
    if (!output("command -v pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "trinca-pdf-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "muestra.pdf";
    writeFileAtomic(file, pdf::writePdf(sample()));
    const std::optional<std::string> text =
        output("pdftotext -enc UTF-8 '" + file.string() + "' -");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Señal: α = 70°, µ = 0,45 · LC ≥ 2 000 daN ✔ ¿Sí? ¡Ya!"),
              std::string::npos)
        << *text;
    EXPECT_NE(text->find("Segunda página (con paréntesis) y \\"), std::string::npos) << *text;
    const std::optional<std::string> info = output("pdfinfo '" + file.string() + "'");
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Pages:           2"), std::string::npos) << *info;
    EXPECT_NE(info->find("Title:           Informe de cálculo de amarres"), std::string::npos);
    EXPECT_NE(info->find("595.276 x 841.89 pts (A4)"), std::string::npos) << *info;
    // Thirty dots per inch keeps the rendering quick; pdftoppm adds the page number and extension
    // to the prefix, hence pagina-2.png.
    const std::optional<std::string> render =
        output("pdftoppm -r 30 -png '" + file.string() + "' '" + (dir / "pagina").string() + "'");
    ASSERT_TRUE(render);
    EXPECT_EQ(*render, ""); // no syntax error or warning
    EXPECT_TRUE(std::filesystem::exists(dir / "pagina-2.png"));
    std::filesystem::remove_all(dir);
}

TEST(PdfFonts, WhatWinAnsiLacksComesFromSymbolAndDingbatsOrANearCharacter) {
    struct Case {
        const char* text;
        std::vector<pdf::Run> runs;
    };
    // A run is a stretch of characters in one face, so "LC ≥ 2" splits in three and "✔✖" stays
    // whole. The literal for "α≤β" is broken in two because \xA3b would be read as a single
    // escape. Each malformed byte gives its own question mark, while a valid character that no
    // face has, such as 日, gives one for all its bytes.
    const std::vector<Case> cases = {
        {"ñáü¿¡º·µ×–…", {{Face::Helvetica, "\xF1\xE1\xFC\xBF\xA1\xBA\xB7\xB5\xD7\x96\x85"}}},
        {"LC ≥ 2", {{Face::Helvetica, "LC "}, {Face::Symbol, "\xB3"}, {Face::Helvetica, " 2"}}},
        {"α≤β",
         {{Face::Symbol, "a\xA3"
                         "b"}}},
        {"✔✖", {{Face::Dingbats, "\x34\x36"}}},
        {"⚠ 2\u202F000", {{Face::Helvetica, "! 2 000"}}},
        {"\xC3(\xFF", {{Face::Helvetica, "?(?"}}}, // malformed UTF-8
        {"\xE2\x82", {{Face::Helvetica, "??"}}},   // cut short
        {"日", {{Face::Helvetica, "?"}}},
    };
    for (const Case& c : cases) {
        const std::vector<pdf::Run> runs = pdf::pdfCharacters(c.text, Font::Regular);
        // Has to stop the test on a mismatch, as the loop indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].face, c.runs[i].face) << c.text;
            EXPECT_EQ(runs[i].codes, c.runs[i].codes) << c.text;
        }
    }
    EXPECT_EQ(pdf::pdfCharacters("a", Font::Bold)[0].face, Face::HelveticaBold);
}

TEST(PdfFonts, WidthsAreHelveticasAndLinesWrapAtBlanks) {
    // Widths are in thousandths of the font size: M is 833 and i is 222, so at size 10 the text
    // measures 10.55.
    EXPECT_FLOAT_EQ(pdf::textWidth("Mi", Font::Regular, 10), (833 + 222) / 100.0f);
    EXPECT_FLOAT_EQ(pdf::textWidth("Mi", Font::Bold, 10), (833 + 278) / 100.0f);
    EXPECT_FLOAT_EQ(pdf::textWidth("≥", Font::Regular, 10), 5.49f);
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At size 10 "uno dos" measures 35.58 and fits in 40, but with " tres" it reaches 55.03. An a
    // is 5.56 wide, so two fit in 12 and three do not. An empty text still gives one empty line.
    const std::vector<Case> cases = {
        {"uno dos tres", 1000, {"uno dos tres"}},
        {"uno dos tres", 40, {"uno dos", "tres"}},
        {"uno\n\ndos", 1000, {"uno", "", "dos"}},
        {"", 1000, {""}},
        // A word wider than the line goes on in pieces, each at least one character.
        {"aaaaaaaa", 12, {"aa", "aa", "aa", "aa"}},
        {"ññ", 1, {"ñ", "ñ"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdf::wrapText(c.text, Font::Regular, 10, c.width), c.lines) << c.text;
}

TEST(PdfWriter, AJpegIsPassedThroughWithTheSizeOfItsHeader) {
    const std::string jpeg = jpegHeader(1600, 1200, 3);
    const std::optional<pdf::JpegInfo> info = pdf::jpegInfo(jpeg);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 1600);
    EXPECT_EQ(info->height, 1200);
    EXPECT_EQ(info->components, 3);
    pdf::Document d;
    d.pages.emplace_back();
    // None of the numbers given here is 1600 or 1200, so the size found in the file below has to
    // come from the JPEG header.
    d.pages[0].items.push_back(pdf::Image{pdf::Image::Kind::Jpeg, jpeg, 0, 0, 10, 10, 160, 120});
    const std::string file = pdf::writePdf(d);
    EXPECT_NE(file.find("/Width 1600 /Height 1200 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
                        "/Filter /DCTDecode /Length " +
                        std::to_string(jpeg.size())),
              std::string::npos);
    EXPECT_NE(file.find("stream\n" + jpeg + "\nendstream"), std::string::npos);

    // Twelve bytes end just after the frame header's length, before the sizes. The last case goes
    // straight to a scan, with no frame header ahead of it.
    for (const std::string& bad : {std::string("not a jpeg"), jpeg.substr(0, 12),
                                   std::string("\xFF\xD8\xFF\xDA\x00\x02", 6)})
        EXPECT_FALSE(pdf::jpegInfo(bad)) << bad;
    d.pages[0].items[0] = pdf::Image{pdf::Image::Kind::Jpeg, "not a jpeg", 0, 0, 0, 0, 1, 1};
    EXPECT_THROW(pdf::writePdf(d), std::invalid_argument);
    // An image of 2 by 2 pixels needs 12 bytes and has three.
    d.pages[0].items[0] = pdf::Image{pdf::Image::Kind::Rgb8, "abc", 2, 2, 0, 0, 1, 1};
    EXPECT_THROW(pdf::writePdf(d), std::invalid_argument);
}

} // namespace
} // namespace trinca
