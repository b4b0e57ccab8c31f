#pragma once

#include "report/PdfDocument.h"

#include <string>

namespace trinca {

// Lays a report down A4 pages between the margins, top to bottom: paragraphs that wrap and
// break between lines across pages, rules, and room kept for whatever else a page draws
// (pictures, a signature). The bottom strip is left to the footer.
class PdfFlow {
  public:
    static constexpr float kMargin = 18 * pdf::kPointsPerMm;
    static constexpr float kFooterHeight = 10 * pdf::kPointsPerMm;

    explicit PdfFlow(pdf::Document& document);

    pdf::Document& document() { return document_; }
    pdf::Page& page() { return document_.pages.back(); }
    float left() const { return kMargin; }
    float width() const { return pdf::kPageWidth - 2 * kMargin; }
    // Where the next thing goes on the current page.
    float y() const { return y_; }
    // The height still free on the current page.
    float room() const { return bottom() - y_; }
    bool atTop() const { return y_ <= kMargin; }

    void newPage();
    // Space before what follows; none at the top of a page.
    void space(float points);
    // Takes `height` of the page for something drawn there, on a new page when it does not fit,
    // and returns its top.
    float reserve(float height);
    void paragraph(const std::string& text, pdf::Font font, float size, pdf::Color color);
    void rule(pdf::Color color, float lineWidth);

    static float lineHeight(float size) { return size * 1.25f; }

  private:
    float bottom() const { return pdf::kPageHeight - kMargin - kFooterHeight; }

    pdf::Document& document_;
    float y_ = kMargin;
};

} // namespace trinca
