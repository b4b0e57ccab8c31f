#pragma once

#include "gui/VectorPicture.h"

#include <QPushButton>
#include <QTextLayout>
#include <array>
#include <memory>
#include <utility>

namespace trinca {

// A push button whose text wraps onto more lines on a narrow screen instead of being cut. It may
// carry a second, smaller line under its text and a picture on its left. It draws its texts
// itself, laid out once per width, so that long lists of them show, hide and scroll cheaply.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    explicit WrapButton(QWidget* parent = nullptr);
    ~WrapButton() override;

    void setWrappedText(const QString& text);
    QString wrappedText() const { return text_; }
    // The smaller line under the text; empty hides it.
    void setDetail(const QString& detail);
    QString detail() const { return detail_; }
    // The picture file (SVG) on the left; empty hides it.
    void setPicture(const QString& file);
    void setTextAlignment(Qt::Alignment alignment);
    // Links underline their text.
    void setUnderlined(bool underlined);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Block {
        QTextLayout layout;
        QSizeF size;
        int width = -1;
    };
    QFont mainFont() const;
    QFont detailFont() const;
    int textWidth(int width) const;
    // Lays the text out for the width, once, in lines of `width` pixels.
    const Block& laidOut(Block& block, const QString& text, const QFont& font, int width) const;
    int textHeight(int textWidth) const;
    void changed();

    QString text_;
    QString detail_;
    QString pictureFile_;
    std::unique_ptr<VectorPicture> picture_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool underlined_ = false;
    mutable Block main_;
    mutable Block small_;
    // Layouts ask for the height at a few widths in turn: remember the last ones.
    mutable std::array<std::pair<int, int>, 4> heights_{};
    mutable std::size_t nextHeight_ = 0;
};

} // namespace trinca
