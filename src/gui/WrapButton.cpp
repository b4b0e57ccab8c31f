#include "gui/WrapButton.h"

#include "gui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace trinca {

namespace {
constexpr int kPadding = 12;
}

WrapButton::WrapButton(QWidget* parent) : QPushButton(parent) {
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPadding, 6, kPadding, 6);
    layout->addWidget(label_);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapButton::setWrappedText(const QString& text) {
    label_->setText(text);
    setAccessibleName(text);
    updateGeometry();
}

QString WrapButton::wrappedText() const {
    return label_->text();
}

void WrapButton::setTextAlignment(Qt::Alignment alignment) {
    label_->setAlignment(alignment);
}

QSize WrapButton::sizeHint() const {
    QSize s = label_->sizeHint();
    return {s.width() + 2 * kPadding, std::max(Theme::kTouchTarget, s.height() + 12)};
}

QSize WrapButton::minimumSizeHint() const {
    return {Theme::kTouchTarget, Theme::kTouchTarget};
}

int WrapButton::heightForWidth(int width) const {
    int h = label_->heightForWidth(std::max(1, width - 2 * kPadding));
    return std::max(Theme::kTouchTarget, h + 12);
}

} // namespace trinca
