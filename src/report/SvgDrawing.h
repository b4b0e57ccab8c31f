#pragma once

#include "report/PdfDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// A drawing of the application's own pictures, read from the SVG they are shipped as, in the
// picture's units (y downwards) so that it can be placed on a PDF page. Only what the pictures
// use is read: rect (with rounded corners), line, polyline, polygon, circle, ellipse, path (M, L,
// H, V, C, Q, A and Z, absolute or relative), text (with its anchor and weight) and g with
// translate and rotate; colours as #rrggbb or #rgb. Anything else makes the file unreadable, so
// that a picture is drawn whole or not at all.
struct SvgDrawing {
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    };
    // What one element drew, in document order.
    struct Shape {
        pdf::Item item;
        Box bounds;
        bool frame = false; // a rounded, stroked rectangle: a panel the picture is laid out in
    };

    float width = 0;
    float height = 0;
    std::vector<Shape> shapes;

    // The bounds of the frames, in document order.
    std::vector<Box> frames() const;
};

// The drawing, or nothing with the reason in `why` when the text is not one this reads.
std::optional<SvgDrawing> readSvgDrawing(std::string_view text, std::string& why);

// Moves a drawn item: every point p becomes (p - origin) * scale + offset; line widths and text
// sizes scale with it.
pdf::Item placed(const pdf::Item& item, pdf::Path::Point origin, float scale,
                 pdf::Path::Point offset);

} // namespace trinca
