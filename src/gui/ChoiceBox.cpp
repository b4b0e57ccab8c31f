/*
 * Shows a combo box's chosen entry on several lines and wraps the entries of its open list. The
 * closed box is measured and painted from the same two steps: textRect asks the style for the room
 * beside the arrow, and closedLines breaks the text to that width. heightForWidth turns the number
 * of lines into a height and paintEvent draws those lines, so the two must keep using the same
 * font and width. The open list has its own delegate, which takes its row width from the box.
 */
#include "gui/ChoiceBox.h"

#include "gui/Theme.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace trinca {

namespace {

constexpr int kMaxLines = 3;
constexpr int kVertical = 7;
constexpr int kItemPadding = 10;

// Entries of the open list wrap to the list's width.
class WrappingDelegate : public QStyledItemDelegate {
  public:
    // The view is the delegate's parent and the box is the view's, so both raw pointers outlive
    // it.
    WrappingDelegate(QAbstractItemView* view, QWidget* box)
        : QStyledItemDelegate(view), view_(view), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int width = box_->width() - 2 * kItemPadding - 12;
        // The rectangle is made very tall so that only the width shapes the wrapping; a box 300
        // wide measures its text at 300 - 20 - 12 = 268.
        const QRect r = option.fontMetrics.boundingRect(QRect(0, 0, std::max(1, width), 100000),
                                                        Qt::TextWordWrap, index.data().toString());
        return {width, std::max(Theme::kTouchTarget, r.height() + 2 * kItemPadding)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // With the text removed, the style draws only the row's background and selection; the
        // wrapped text goes on top.
        o.text.clear();
        QStyle* style = o.widget ? o.widget->style() : view_->style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        painter->save();
        const bool selected = o.state & QStyle::State_Selected;
        painter->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(o.font);
        painter->drawText(o.rect.adjusted(kItemPadding, 0, -kItemPadding, 0),
                          Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
        painter->restore();
    }

  private:
    QAbstractItemView* view_;
    QWidget* box_;
};

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    auto* list = new QListView(this);
    list->setWordWrap(true);
    // Rows differ in height with their text, so one row's size can't stand for the others.
    list->setUniformItemSizes(false);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setView(list);
    list->setItemDelegate(new WrappingDelegate(list, this));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The hinted width follows the minimum length set below, so one long entry can't widen the
    // form.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    // Another choice may need more or fewer lines, so the layout has to ask for the height again.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { updateGeometry(); });
}

void ChoiceBox::showPopup() {
    // Row heights depend on the box's width, which may have changed since the last layout; they
    // are renewed before the base class sizes the popup from them.
    static_cast<QListView*>(view())->doItemsLayout();
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    // Adjusted after the base call, which places the popup itself.
    QRect g = popup->geometry();
    g.moveLeft(mapToGlobal(QPoint(0, 0)).x());
    g.setWidth(width());
    popup->setGeometry(g);
}

QStringList ChoiceBox::closedLines(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    // A word longer than the line is broken inside, so it can't run out of the box.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before the line's length is read or the next line is created.
        line.setLineWidth(width);
        if (lines.size() == kMaxLines - 1) {
            // The last line takes the rest, shortened in its middle when it does not fit.
            lines << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideMiddle,
                                        width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QRect ChoiceBox::textRect(int width, int height) const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

int ChoiceBox::heightForWidth(int width) const {
    // Only the width of the result is used, so any plausible height serves here.
    const QRect r = textRect(width, Theme::kTouchTarget);
    // An empty text gives no lines but still takes the height of one. With a line spacing of 20,
    // three lines ask for 3 * 20 + 2 * 7 = 74.
    const int lines = std::max<int>(1, int(closedLines(currentText(), font(), r.width()).size()));
    return std::max(Theme::kTouchTarget, lines * fontMetrics().lineSpacing() + 2 * kVertical);
}

QSize ChoiceBox::sizeHint() const {
    QSize s = QComboBox::sizeHint();
    return {s.width(), heightForWidth(s.width())};
}

QSize ChoiceBox::minimumSizeHint() const {
    return {QComboBox::minimumSizeHint().width(), Theme::kTouchTarget};
}

void ChoiceBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect r = textRect(width(), height());
    const QStringList lines = closedLines(text, font(), r.width());
    const int step = fontMetrics().lineSpacing();
    // Centres the block of lines: three lines of 20 in a field 70 high start 5 below its top.
    int y = r.top() + (r.height() - int(lines.size()) * step) / 2;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    for (const QString& line : lines) {
        painter.drawText(QRect(r.left(), y, r.width(), step), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += step;
    }
}

} // namespace trinca
