/*
 * Draws the signature block and the photo pages of a report into its PDF. The signature takes its
 * room from the PdfFlow and so follows the text already laid down, while the photo pages are
 * appended straight to the document, with the flow's margins and footer strip but without moving
 * its position. PdfFlow::page() is the document's last page, so whatever goes through the flow has
 * to be drawn before the photos are added.
 */
#include "report/PdfAttachments.h"

#include "base/TextTable.h"
#include "report/AttachmentTexts.h"
#include "report/PdfColors.h"
#include "report/PdfFlow.h"
#include "report/PdfFonts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace trinca {

namespace {

using pdf::Color;
using pdf::Font;

const Color kInk = Color::rgb(0x10, 0x2a, 0x5c);
const Color kQuiet = pdf::kReportQuiet;
const Color kFrame = Color::rgb(0xb0, 0xb0, 0xb0);
const Color kTitle = pdf::kReportTitle;

constexpr float kCaptionSize = 9.5f;
constexpr float kMm = pdf::kPointsPerMm;

// The pad's units drawn at one scale both ways, with a margin inside the frame so that a
// stroke along the pad's edge stays within it.
constexpr float kPadWidth = 70 * kMm;
// Points per unit of the pad. The height below uses the same factor, so the signature keeps its
// shape.
constexpr float kUnit = kPadWidth / Signature::kWidth;
constexpr float kPadHeight = Signature::kHeight * kUnit;
constexpr float kPadMargin = 2 * kMm;
// Half of this, 0.6 points, falls outside a stroke that runs along the pad's edge; the margin of 2
// mm, about 5.7 points, takes it in.
constexpr float kPenWidth = 1.2f;

float textHeight(float size) {
    return PdfFlow::lineHeight(size);
}

// A line of text whose top is at `top`.
pdf::Text textAt(float x, float top, std::string text, Font font, float size, Color color) {
    // The y of a pdf::Text is its baseline, not its top: at size 9.5 it lies about 8.8 points
    // lower. PdfFlow::paragraph() uses the same factor.
    return pdf::Text{x, top + size * 0.93f, std::move(text), font, size, color};
}

// Puts all strokes into one path. Each begins with its own moveTo, so no line joins the end of one
// to the start of the next.
pdf::Path strokes(const Signature& signature, float left, float top) {
    pdf::Path ink;
    for (const SignatureStroke& s : signature.strokes) {
        // A stroke without points has no front() to begin from.
        if (s.empty())
            continue;
        auto at = [&](const SignaturePoint& p) {
            return pdf::Path::Point{left + p.x * kUnit, top + p.y * kUnit};
        };
        ink.moveTo(at(s.front()).x, at(s.front()).y);
        // A touch that did not move leaves a dot: a segment of no length with round caps.
        for (std::size_t i = s.size() == 1 ? 0 : 1; i < s.size(); ++i)
            ink.lineTo(at(s[i]).x, at(s[i]).y);
    }
    ink.stroke = kInk;
    ink.lineWidth = kPenWidth;
    // Without round caps, the segment of no length that stands for a dot would leave no mark.
    ink.round = true;
    return ink;
}

} // namespace

void addSignature(PdfFlow& flow, const ReportDocument& report) {
    // Leaves before any space is taken, so a report without a signature keeps the flow where it
    // was.
    if (report.signature.empty())
        return;
    const float frameWidth = kPadWidth + 2 * kPadMargin;
    const float frameHeight = kPadHeight + 2 * kPadMargin;
    const float caption = textHeight(kCaptionSize) + 1 * kMm;
    // However long the name, it wraps within the margins.
    const std::vector<std::string> signer =
        report.signer.empty()
            ? std::vector<std::string>{}
            : pdf::wrapText(report.signer, Font::Regular, kCaptionSize, flow.width());
    // Must match what is drawn below: 1 mm and then one line height for each wrapped line. Two
    // lines take about 26.6 points.
    const float name = signer.empty() ? 0 : 1 * kMm + signer.size() * textHeight(kCaptionSize);
    flow.space(8 * kMm);
    // Caption, box and name stay together on one page.
    const float top = flow.reserve(caption + frameHeight + name);
    // Taken only after reserve(), which may start a new page: an earlier reference would point to
    // the old page, or to nothing once the pages have moved in memory.
    auto& items = flow.page().items;
    const float left = flow.left();
    items.push_back(textAt(left, top, attachmentText(AttachmentText::FirmaTitulo), Font::Bold,
                           kCaptionSize, kQuiet));
    const float frameTop = top + caption;
    pdf::Path frame = pdf::Path::rectangle(left, frameTop, frameWidth, frameHeight);
    frame.stroke = kFrame;
    frame.lineWidth = 0.5f;
    items.push_back(std::move(frame));
    // Added after the frame, so the ink is painted over it.
    items.push_back(strokes(report.signature, left + kPadMargin, frameTop + kPadMargin));
    float line = frameTop + frameHeight + 1 * kMm;
    for (const std::string& l : signer) {
        items.push_back(textAt(left, line, l, Font::Regular, kCaptionSize, kQuiet));
        line += textHeight(kCaptionSize);
    }
}

void addPhotoPages(pdf::Document& document, const ReportDocument& report) {
    constexpr std::size_t kPerPage = 4;
    constexpr float kGap = 6 * kMm;
    constexpr float kTitleSize = 13;
    const float left = PdfFlow::kMargin;
    const float width = pdf::kPageWidth - 2 * PdfFlow::kMargin;
    const float top = PdfFlow::kMargin + textHeight(kTitleSize) + 4 * kMm;
    // The photos stay above the footer strip, as the flow's text does.
    const float bottom = pdf::kPageHeight - PdfFlow::kMargin - PdfFlow::kFooterHeight;
    const float cellWidth = (width - kGap) / 2;
    const float cellHeight = (bottom - top - kGap) / 2;
    const float caption = 1.5f * kMm + textHeight(kCaptionSize);
    // The caption's height comes off the cell first, so a picture that fills its height still
    // leaves room for it.
    const float pictureHeight = cellHeight - caption;
    for (std::size_t i = 0; i < report.photos.size(); ++i) {
        // Photos 0, 4, 8 and so on open a page with its title: five photos make two pages, and no
        // photos make none.
        if (i % kPerPage == 0) {
            document.pages.emplace_back();
            document.pages.back().items.push_back(
                textAt(left, PdfFlow::kMargin, attachmentText(AttachmentText::FotosPagina),
                       Font::Bold, kTitleSize, kTitle));
        }
        const ReportPhoto& photo = report.photos[i];
        // Cells run left to right, then down: the photo at index 6 has cell 2, the left column of
        // the lower row.
        const std::size_t cell = i % kPerPage;
        const float cellLeft = left + (cell % 2) * (cellWidth + kGap);
        const float cellTop = top + (cell / 2) * (cellHeight + kGap);
        // Fitted into the cell, centred across it, its proportions kept.
        const float scale = std::min(cellWidth / std::max(photo.width, 1),
                                     pictureHeight / std::max(photo.height, 1));
        // The smaller of the two ratios is used, so neither side leaves the cell; a small photo is
        // enlarged. The floor of 1 in the divisors keeps a size of 0 from dividing by zero.
        const float w = photo.width * scale;
        const float h = photo.height * scale;
        auto& items = document.pages.back().items;
        pdf::Image image;
        image.kind = pdf::Image::Kind::Jpeg;
        image.bytes = photo.jpeg;
        image.x = cellLeft + (cellWidth - w) / 2;
        // Pictures sit at the top of their cell, and the caption follows the picture's real
        // height, not the bottom of the cell.
        image.y = cellTop;
        image.width = w;
        image.height = h;
        items.push_back(std::move(image));
        // The number counts through all the pages, from 1.
        const std::string text =
            fill(attachmentText(AttachmentText::FotoPie), {std::to_string(i + 1)});
        items.push_back(
            textAt(cellLeft + (cellWidth - pdf::textWidth(text, Font::Regular, kCaptionSize)) / 2,
                   cellTop + h + 1.5f * kMm, text, Font::Regular, kCaptionSize, kQuiet));
    }
}

} // namespace trinca
