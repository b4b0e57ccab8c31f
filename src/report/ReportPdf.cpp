/*
 * Lays a ReportDocument out as PDF pages and turns them into the bytes of a file. reportPages()
 * sends the blocks through one PdfFlow in two passes, the answer first, then the data and formula,
 * and has the sketch and photo pages added after them. addFooters() must run after that, since it
 * prints the page total: a page added later would have no footer and make the total wrong.
 */
#include "report/ReportPdf.h"

#include "base/TextTable.h"
#include "report/PdfAttachments.h"
#include "report/PdfColors.h"
#include "report/PdfFlow.h"
#include "report/PdfFonts.h"
#include "report/ReportSketch.h"
#include "report/SealTexts.h"

namespace trinca {

namespace {

using pdf::Color;
using pdf::Font;

struct BlockStyle {
    float points;
    Font font;
    float spaceBefore; // in millimetres
    Color color;
};

const Color kText = pdf::kReportText;
const Color kQuiet = pdf::kReportQuiet;
const Color kTitle = pdf::kReportTitle;

BlockStyle styleOf(ReportBlockKind kind) {
    switch (kind) {
    case ReportBlockKind::Title:
        return {17, Font::Bold, 0, kTitle};
    case ReportBlockKind::Header:
        return {9.5f, Font::Regular, 2, kQuiet};
    case ReportBlockKind::Result:
    case ReportBlockKind::Words:
        return {12, Font::Bold, 4, kText};
    case ReportBlockKind::Notes:
        return {8.5f, Font::Regular, 5, kQuiet};
    default:
        return {10, Font::Regular, 5, kText};
    }
}

// The data and the formula are read after the answer, on a page of their own.
bool onSecondPage(ReportBlockKind kind) {
    return kind == ReportBlockKind::Data || kind == ReportBlockKind::Formula;
}

// An empty block returns before its spacing is added, so it leaves no gap.
void block(PdfFlow& flow, const ReportBlock& b) {
    if (b.text.empty())
        return;
    const BlockStyle s = styleOf(b.kind);
    flow.space(s.spaceBefore * pdf::kPointsPerMm);
    flow.paragraph(b.text, s.font, s.points, s.color);
    if (b.kind == ReportBlockKind::Title) {
        flow.space(1.5f * pdf::kPointsPerMm);
        flow.rule(s.color, 0.4f * pdf::kPointsPerMm);
        flow.space(1 * pdf::kPointsPerMm);
    }
}

} // namespace

// A hash shorter than eight characters comes back whole, an empty one as empty text.
std::string shortHash(const std::string& recordHash) {
    return recordHash.substr(0, 8);
}

pdf::Document reportPages(const ReportDocument& report, std::optional<std::int64_t> created) {
    pdf::Document document;
    document.title = report.text(ReportBlockKind::Title);
    // Taken from the caller, not the clock: a report reopened from the history passes its entry's
    // time and so keeps it.
    document.created = created;
    PdfFlow flow(document);
    for (const ReportBlock& b : report.blocks)
        if (!onSecondPage(b.kind))
            block(flow, b);
    // Comes before the page break below, so that the signature follows the answer and not the
    // data.
    addSignature(flow, report);
    bool second = false;
    for (const ReportBlock& b : report.blocks) {
        if (!onSecondPage(b.kind) || b.text.empty())
            continue;
        // The break waits for the first data or formula block with text: when both have some, the
        // second follows on without another break, and when both are empty no blank page is left.
        if (!second)
            flow.newPage();
        second = true;
        block(flow, b);
    }
    addSketchPage(document, report);
    addPhotoPages(document, report);
    return document;
}

void addFooters(pdf::Document& document, const ReportSeal& seal) {
    constexpr float kSize = 8;
    const float baseline = pdf::kPageHeight - PdfFlow::kMargin;
    const float left = PdfFlow::kMargin;
    const float right = pdf::kPageWidth - PdfFlow::kMargin;
    const std::string sealLine =
        seal.number > 0 ? fill(sealText(SealText::PieEntrada),
                               {std::to_string(seal.number), shortHash(seal.recordHash)})
                        : fill(sealText(SealText::PieRegistro), {shortHash(seal.recordHash)});
    const std::string total = std::to_string(document.pages.size());
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        auto& items = document.pages[i].items;
        // With y growing downwards, the rule lies 10 points above the baseline: 8 of type and 2 of
        // gap.
        const float ruleY = baseline - kSize - 2;
        items.push_back(pdf::Path::line(left, ruleY, right, ruleY, kQuiet, 0.3f));
        if (!seal.recordHash.empty())
            items.push_back(pdf::Text{left, baseline, sealLine, Font::Regular, kSize, kQuiet});
        const std::string page =
            fill(sealText(SealText::PiePagina), {std::to_string(i + 1), total});
        // Measured in the font and size it is drawn with, so that the text ends at the right
        // margin.
        const float w = pdf::textWidth(page, Font::Regular, kSize);
        items.push_back(pdf::Text{right - w, baseline, page, Font::Regular, kSize, kQuiet});
    }
}

std::string reportPdf(const ReportDocument& report, const ReportSeal& seal,
                      std::optional<std::int64_t> created) {
    pdf::Document document = reportPages(report, created);
    addFooters(document, seal);
    return pdf::writePdf(document);
}

} // namespace trinca
