/*
 * Measuring and painting share one pair of cached text layouts. A setter or a font change goes
 * through changed(), which empties the caches and asks the parent layout to measure again; that
 * calls heightForWidth(), which takes the padding and picture off the width and lays the texts out
 * in what is left. paintEvent() arrives at the same text width for the same button width, so it
 * normally draws the layouts already made.
 */
#include "gui/WrapButton.h"

#include "gui/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QTextOption>

namespace trinca {

namespace {
constexpr int kPadding = 12;
constexpr int kVertical = 6;
constexpr int kPicture = 40;
constexpr int kGap = 12;
constexpr int kLineGap = 2;
} // namespace

WrapButton::WrapButton(QWidget* parent) : QPushButton(parent) {
    // The array's zeroed default would answer width 0 with height 0; -1 marks an empty entry.
    heights_.fill({-1, 0});
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WrapButton::~WrapButton() = default;

// laidOut() and heightForWidth() compare nothing but the width, so a change to whatever else
// shapes the layout (text, font, alignment, picture) has to end here, or the old lines would still
// be drawn.
void WrapButton::changed() {
    main_.width = -1;
    small_.width = -1;
    heights_.fill({-1, 0});
    QString name = text_;
    if (!detail_.isEmpty())
        name += ". " + detail_;
    setAccessibleName(name);
    updateGeometry();
    update();
}

void WrapButton::setWrappedText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    changed();
}

void WrapButton::setDetail(const QString& detail) {
    if (detail == detail_)
        return;
    detail_ = detail;
    changed();
}

void WrapButton::setPicture(const QString& file) {
    if (file == pictureFile_)
        return;
    pictureFile_ = file;
    // A file that cannot be opened leaves this null, and the button then keeps no room for a
    // picture.
    picture_.reset();
    if (!file.isEmpty())
        picture_ = openVectorPicture(file);
    changed();
}

void WrapButton::setTextAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    changed();
}

void WrapButton::changeEvent(QEvent* event) {
    // The style sheet sets the font when the button is polished.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        changed();
    QPushButton::changeEvent(event);
}

void WrapButton::setUnderlined(bool underlined) {
    if (underlined == underlined_)
        return;
    underlined_ = underlined;
    changed();
}

QFont WrapButton::mainFont() const {
    QFont f = font();
    f.setUnderline(underlined_);
    return f;
}

QFont WrapButton::detailFont() const {
    QFont f = font();
    f.setBold(false);
    // pixelSize() is -1 for a font set in points. A 20-pixel font gives 16, while 15 would give 12
    // and is held at 13.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(13, f.pixelSize() * 4 / 5));
    else
        f.setPointSizeF(f.pointSizeF() * 0.8);
    return f;
}

// With a picture, a 200-pixel button leaves 200 - 24 - 52 = 124 for text. The floor of 1 keeps a
// very narrow button from giving -1, the mark of an empty block.
int WrapButton::textWidth(int width) const {
    int w = width - 2 * kPadding;
    if (picture_)
        w -= kPicture + kGap;
    return std::max(1, w);
}

// The lines as static text would lay them out; drawn on the path every label takes, which is
// warm by the first frame, where static text's own recording would be run for two buttons only.
const WrapButton::Block& WrapButton::laidOut(Block& block, const QString& text, const QFont& font,
                                             int width) const {
    if (block.width != width) {
        QTextOption option(alignment_ & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        block.layout.setText(text);
        block.layout.setFont(font);
        block.layout.setTextOption(option);
        block.layout.setCacheEnabled(true);
        qreal height = 0;
        block.layout.beginLayout();
        for (QTextLine line = block.layout.createLine(); line.isValid();
             line = block.layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
            // height() leaves a negative leading out, so it is added here: -2.5 moves the next
            // line up by 2 pixels.
            if (line.leading() < 0)
                height += qCeil(line.leading());
        }
        block.layout.endLayout();
        block.size = block.layout.boundingRect().size();
        block.width = width;
    }
    return block;
}

int WrapButton::textHeight(int width) const {
    int h = 0;
    if (!text_.isEmpty())
        h = qCeil(laidOut(main_, text_, mainFont(), width).size.height());
    if (!detail_.isEmpty())
        h += kLineGap + qCeil(laidOut(small_, detail_, detailFont(), width).size.height());
    return picture_ ? std::max(h, kPicture) : h;
}

QSize WrapButton::sizeHint() const {
    // The detail has no say in the width, so a long one wraps. The last pixel is spare: the
    // advance is a whole number, and a line a fraction wider would wrap.
    const int w = fontMetrics().horizontalAdvance(text_) + 2 * kPadding +
                  (picture_ ? kPicture + kGap : 0) + 1;
    return {w, heightForWidth(w)};
}

QSize WrapButton::minimumSizeHint() const {
    return {Theme::kTouchTarget, Theme::kTouchTarget};
}

int WrapButton::heightForWidth(int width) const {
    for (const auto& [w, h] : heights_)
        if (w == width)
            return h;
    // Text 20 pixels high gives 20 + 12 = 32, raised to 48; 40 gives 52. The new entry replaces
    // the oldest of the four.
    const int h = std::max(Theme::kTouchTarget, textHeight(textWidth(width)) + 2 * kVertical);
    heights_[nextHeight_] = {width, h};
    nextHeight_ = (nextHeight_ + 1) % heights_.size();
    return h;
}

void WrapButton::paintEvent(QPaintEvent* event) {
    // The button's frame and background as the style draws them; its own text is empty.
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRect area = rect().adjusted(kPadding, kVertical, -kPadding, -kVertical);
    if (picture_) {
        QRect icon(area.left(), area.top() + (area.height() - kPicture) / 2, kPicture, kPicture);
        picture_->render(&p, icon);
        // right() is the icon's last pixel, not the one after it, hence the 1. In a 200-pixel
        // button the left edge becomes 64 and the width 124, as in textWidth().
        area.setLeft(icon.right() + 1 + kGap);
    }
    const int w = std::max(1, area.width());
    const Block& main = laidOut(main_, text_, mainFont(), w);
    int h = text_.isEmpty() ? 0 : qCeil(main.size.height());
    const Block* small = nullptr;
    if (!detail_.isEmpty()) {
        small = &laidOut(small_, detail_, detailFont(), w);
        h += kLineGap + qCeil(small->size.height());
    }
    // Texts taller than the area start at its top instead of above it.
    int y = area.top() + std::max(0, (area.height() - h) / 2);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    if (!text_.isEmpty()) {
        p.setFont(mainFont());
        p.setPen(ink);
        // Drawn as text in a rectangle, which underlines an aligned line under its letters;
        // links are short.
        if (underlined_)
            p.drawText(QRectF(area.left(), y, w, main.size.height() + 1),
                       int(alignment_ & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, text_);
        else
            main.layout.draw(&p, QPointF(area.left(), y));
        y += qCeil(main.size.height()) + kLineGap;
    }
    if (small) {
        QColor soft = ink;
        soft.setAlphaF(0.75);
        p.setFont(detailFont());
        p.setPen(soft);
        small->layout.draw(&p, QPointF(area.left(), y));
    }
}

} // namespace trinca
