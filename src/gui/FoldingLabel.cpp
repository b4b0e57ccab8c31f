/*
 * Keeps the full text apart from what the label displays. The setters, and a change of width while
 * folded, end in relayout, which picks the displayed text and tells the owner when the cut state
 * flips.
 */
#include "gui/FoldingLabel.h"

#include <QResizeEvent>

namespace trinca {

FoldingLabel::FoldingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The width comes from the window, never from the length of the text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
    relayout();
}

void FoldingLabel::setFullText(const QString& text) {
    if (text == full_)
        return;
    full_ = text;
    relayout();
}

void FoldingLabel::setFolded(bool folded) {
    if (folded == folded_)
        return;
    folded_ = folded;
    relayout();
}

void FoldingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (folded_ && event->size().width() != event->oldSize().width())
        relayout();
}

void FoldingLabel::relayout() {
    bool cut = false;
    if (folded_) {
        setWordWrap(false);
        const QString first = full_.section('\n', 0, 0);
        const int room = std::max(1, contentsRect().width());
        const QString line = fontMetrics().elidedText(first, Qt::ElideRight, room);
        // Compared with the full text, so "Uno\nDos" counts as cut even when "Uno" fits.
        cut = line != full_;
        if (text() != line)
            setText(line);
    } else {
        setWordWrap(true);
        if (text() != full_)
            setText(full_);
        // Unfolded, this tells whether folding would hide anything.
        cut =
            full_.contains('\n') || fontMetrics().horizontalAdvance(full_) > contentsRect().width();
    }
    setAccessibleName(full_);
    if (cut != cut_) {
        // Stored before the call, so that a callback reading cut() gets the new value.
        cut_ = cut;
        if (onCutChanged)
            onCutChanged();
    }
}

} // namespace trinca
