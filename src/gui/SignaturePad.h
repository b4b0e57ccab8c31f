#pragma once

#include "platform/Signature.h"

#include <QWidget>
#include <functional>

namespace trinca {

// A pad to sign on with a finger or the mouse, in the proportions of the core's signature
// units. It draws what the core holds and the stroke being drawn; each finished stroke goes to
// `stroked`, in the pad's units.
class SignaturePad : public QWidget {
    Q_OBJECT
  public:
    explicit SignaturePad(QWidget* parent = nullptr);

    void setSignature(const Signature& s);
    std::function<void(const SignatureStroke&)> stroked;

    // Where a point in the pad's units lies in the widget, and back.
    QPointF toWidget(SignaturePoint p) const;
    SignaturePoint toUnits(const QPointF& at) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    Signature signature_;
    SignatureStroke drawing_;
    bool down_ = false;
};

} // namespace trinca
