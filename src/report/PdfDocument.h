#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace trinca {

// A document of A4 pages as PDF draws it: text runs, vector paths and images, in the order they
// are painted. Positions are in points (1/72 in) from the page's top left corner, y downwards.
// writePdf() turns it into the same bytes every time.
namespace pdf {

inline constexpr float kPageWidth = 595.276f;  // A4, 210 mm
inline constexpr float kPageHeight = 841.890f; // A4, 297 mm
inline constexpr float kPointsPerMm = 72.0f / 25.4f;

struct Color {
    float r = 0, g = 0, b = 0; // 0 to 1
    static Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
};

// The standard fonts every PDF reader has: nothing is embedded.
enum class Font { Regular, Bold };

// One line of text starting at (x, baseline y). The text is UTF-8; what the font's WinAnsi
// encoding lacks is drawn from the standard Symbol and ZapfDingbats fonts (Greek letters, ≥, ✔)
// or, failing those, as a near character (see pdfCharacters()). It stays text a reader can
// select and search.
struct Text {
    float x = 0;
    float y = 0;
    std::string text;
    Font font = Font::Regular;
    float size = 10;
    Color color;
    float angle = 0; // degrees, turning clockwise on the page about (x, y)
};

// A path of straight and cubic segments, stroked, filled, or both.
struct Path {
    struct Point {
        float x = 0, y = 0;
    };
    enum class Op { MoveTo, LineTo, CurveTo, Close };
    struct Segment {
        Op op = Op::MoveTo;
        Point to;
        Point c1, c2; // the control points of CurveTo
    };
    std::vector<Segment> segments;
    std::optional<Color> stroke;
    std::optional<Color> fill;
    float lineWidth = 1;
    bool round = false;      // round caps and joins, as a pen leaves them (a signature)
    std::vector<float> dash; // the stroke's dashes and gaps, in points; empty: a solid stroke

    Path& moveTo(float x, float y) { return add({Op::MoveTo, {x, y}, {}, {}}); }
    Path& lineTo(float x, float y) { return add({Op::LineTo, {x, y}, {}, {}}); }
    Path& curveTo(float x1, float y1, float x2, float y2, float x, float y) {
        return add({Op::CurveTo, {x, y}, {x1, y1}, {x2, y2}});
    }
    Path& close() { return add({Op::Close, {}, {}, {}}); }
    static Path line(float x1, float y1, float x2, float y2, Color color, float width) {
        Path p;
        p.moveTo(x1, y1).lineTo(x2, y2);
        p.stroke = color;
        p.lineWidth = width;
        return p;
    }
    static Path rectangle(float x, float y, float w, float h) {
        Path p;
        p.moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
        return p;
    }

  private:
    Path& add(Segment s) {
        segments.push_back(s);
        return *this;
    }
};

// A picture drawn into the box (x, y, width, height). A JPEG is passed through as it is (its
// size and colour components are read from its header); raw samples are 8-bit RGB, row by row.
struct Image {
    enum class Kind { Jpeg, Rgb8 };
    Kind kind = Kind::Jpeg;
    std::string bytes;
    int pixelsWide = 0; // for Rgb8; read from the header for a JPEG
    int pixelsHigh = 0;
    float x = 0, y = 0, width = 0, height = 0;
};

using Item = std::variant<Text, Path, Image>;

struct Page {
    std::vector<Item> items;
};

struct Document {
    std::string title;
    // When it was made, seconds since the epoch (UTC); nothing for no date. The document holds
    // no other time, so the same content gives the same bytes.
    std::optional<std::int64_t> created;
    std::vector<Page> pages;
};

// A JPEG's size and colour components (1 grey, 3 RGB, 4 CMYK), from its frame header; nothing
// when the bytes are not a baseline or progressive JPEG.
struct JpegInfo {
    int width = 0;
    int height = 0;
    int components = 0;
};
std::optional<JpegInfo> jpegInfo(const std::string& bytes);

// The PDF file. Throws std::invalid_argument for an image it cannot place (a JPEG whose header
// does not read, raw samples of the wrong length).
std::string writePdf(const Document& document);

} // namespace pdf

} // namespace trinca
