/*
 * Composes a report as a PDF in memory, then puts the bytes in a file. Pages keeps a cursor, y_,
 * in pixels down from the top of the printable area: each block moves it on, and a line that does
 * not fit starts a new page. The file is touched only once the whole PDF has been composed.
 */
#include "gui/ReportPdf.h"

#include "platform/AtomicFile.h"
#include "platform/Version.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace trinca {

namespace {

struct BlockStyle {
    double points;
    bool bold;
    double spaceBefore; // in millimetres
    QColor color;
};

BlockStyle styleOf(ReportBlockKind kind) {
    const QColor text(0x1a, 0x1a, 0x1a);
    switch (kind) {
    case ReportBlockKind::Title:
        return {17, true, 0, QColor(0x0b, 0x3d, 0x6b)};
    case ReportBlockKind::Header:
        return {9.5, false, 2, QColor(0x44, 0x44, 0x44)};
    case ReportBlockKind::Result:
    case ReportBlockKind::Words:
        return {12, true, 4, text};
    case ReportBlockKind::Notes:
        return {8.5, false, 5, QColor(0x44, 0x44, 0x44)};
    default:
        return {10, false, 5, text};
    }
}

// Lays the blocks out line by line, so that a long block breaks across pages between lines.
class Pages {
  public:
    // The painter starts on the writer here and the page is measured once, so the resolution and
    // page layout must be set before.
    explicit Pages(QPdfWriter& writer) : writer_(writer), painter_(&writer) {
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        width_ = page.width();
        height_ = page.height();
        // An inch is 25.4 mm: at 300 dpi a millimetre is about 11.8 pixels, and a 4 mm gap becomes
        // 47.
        mm_ = writer.resolution() / 25.4;
    }

    void block(const ReportBlock& b) {
        if (b.text.empty())
            return;
        const BlockStyle s = styleOf(b.kind);
        QFont font("DejaVu Sans");
        font.setPointSizeF(s.points);
        font.setBold(s.bold);
        painter_.setFont(font);
        painter_.setPen(s.color);
        // The first block drawn finds y_ at 0 and gets no gap above it.
        if (y_ > 0)
            y_ += int(s.spaceBefore * mm_);
        const QStringList lines = QString::fromStdString(b.text).split('\n');
        for (const QString& line : lines) {
            // An empty line keeps its height; " " measures like one.
            const QString shown = line.isEmpty() ? QStringLiteral(" ") : line;
            const QRect need = painter_.boundingRect(QRect(0, 0, width_, height_),
                                                     Qt::TextWordWrap | Qt::AlignLeft, shown);
            // A line that wraps moves to the next page whole. One taller than a page is drawn from
            // the top of a page, since y_ > 0 keeps a blank page from being put before it.
            if (y_ + need.height() > height_ && y_ > 0) {
                writer_.newPage();
                y_ = 0;
            }
            painter_.drawText(QRect(0, y_, width_, need.height()), Qt::TextWordWrap | Qt::AlignLeft,
                              shown);
            y_ += need.height();
        }
        // The title gets a rule across the page in its own colour; the next block sets its own pen
        // again.
        if (b.kind == ReportBlockKind::Title) {
            y_ += int(1.5 * mm_);
            painter_.setPen(QPen(s.color, 0.4 * mm_));
            painter_.drawLine(0, y_, width_, y_);
            y_ += int(1 * mm_);
        }
    }

  private:
    QPdfWriter& writer_;
    QPainter painter_;
    int width_ = 0;
    int height_ = 0;
    double mm_ = 1;
    int y_ = 0;
};

} // namespace

QByteArray ReportPdf::render(const ReportDocument& report) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter, then the writer, before bytes is returned: the PDF is
        // complete only when painting has ended.
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(report.text(ReportBlockKind::Title)));
        writer.setCreator(QString::fromUtf8(kVersionLine.data(), int(kVersionLine.size())));
        Pages pages(writer);
        for (const ReportBlock& b : report.blocks)
            pages.block(b);
    }
    return bytes;
}

std::string ReportPdf::write(const ReportDocument& report, const QString& path) {
    const QByteArray bytes = render(report);
    if (bytes.isEmpty())
        return "no se pudo componer el PDF";
    try {
        writeFileAtomic(std::filesystem::path(path.toStdString()),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& e) {
        return writeFailureReason(e);
    }
    return {};
}

} // namespace trinca
