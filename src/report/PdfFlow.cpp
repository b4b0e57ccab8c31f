/*
 * Moves one position down the document's last page; text and rules both take their height through
 * reserve(), which starts a new page when the room runs out.
 */
#include "report/PdfFlow.h"

#include "report/PdfFonts.h"

namespace trinca {

PdfFlow::PdfFlow(pdf::Document& document) : document_(document) {
    // A document that already has pages is continued on its last one, from the top margin.
    if (document_.pages.empty())
        newPage();
}

void PdfFlow::newPage() {
    document_.pages.emplace_back();
    y_ = kMargin;
}

void PdfFlow::space(float points) {
    if (!atTop())
        y_ += points;
}

float PdfFlow::reserve(float height) {
    // At the top of a page, something too tall is placed anyway, since another page would give no
    // more room.
    if (height > room() && !atTop())
        newPage();
    const float top = y_;
    y_ += height;
    return top;
}

void PdfFlow::paragraph(const std::string& text, pdf::Font font, float size, pdf::Color color) {
    const float line = lineHeight(size);
    for (const std::string& l : pdf::wrapText(text, font, size, width())) {
        const float top = reserve(line);
        if (!l.empty())
            // The baseline sits a font's ascent below the line's top.
            page().items.push_back(pdf::Text{left(), top + size * 0.93f, l, font, size, color});
    }
}

void PdfFlow::rule(pdf::Color color, float lineWidth) {
    const float top = reserve(lineWidth);
    const float mid = top + lineWidth / 2;
    page().items.push_back(pdf::Path::line(left(), mid, left() + width(), mid, color, lineWidth));
}

} // namespace trinca
