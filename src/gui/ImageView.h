#pragma once

#include "gui/VectorPicture.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace trinca {

// A built-in picture scaled to the width it is given, keeping its proportions. SVG pictures are
// drawn as vectors, so a capture at a larger scale stays sharp. A missing file leaves an empty
// frame.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    // Shows the file; an empty or unreadable file shows the empty frame.
    void setFile(const QString& file);
    const QString& file() const { return file_; }
    bool hasPicture() const { return aspect_ > 0; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QRectF pictureRect() const;

    QString file_;
    std::unique_ptr<VectorPicture> svg_;
    QImage bitmap_;
    double aspect_ = 0; // height / width of the picture
};

} // namespace trinca
