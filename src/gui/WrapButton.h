#pragma once

#include <QPushButton>

class QLabel;

namespace trinca {

// A push button whose text wraps onto more lines on a narrow screen instead of being cut.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    explicit WrapButton(QWidget* parent = nullptr);

    void setWrappedText(const QString& text);
    QString wrappedText() const;
    void setTextAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  private:
    QLabel* label_;
};

} // namespace trinca
