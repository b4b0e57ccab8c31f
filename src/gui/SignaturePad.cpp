/*
 * Shows a signature and records new strokes made with the left button. Press, move and release
 * build one stroke in drawing_, which toUnits() converts from widget pixels to signature units,
 * and release hands it to `stroked`. The pad does not add it to signature_ itself: the stroke
 * stays on screen only if setSignature() brings it back.
 */
#include "gui/SignaturePad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace trinca {

SignaturePad::SignaturePad(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A QWidget subclass paints the background and border of a style sheet only with this
    // attribute; the theme's rule matches the property set next.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("estilo", "firma");
    setCursor(Qt::CrossCursor);
    // A finger on a touch screen draws, as the mouse does.
    setAttribute(Qt::WA_AcceptTouchEvents, false);
}

void SignaturePad::setSignature(const Signature& s) {
    if (s.strokes == signature_.strokes)
        return;
    signature_ = s;
    update();
}

QSize SignaturePad::sizeHint() const {
    return {380, heightForWidth(380)};
}

int SignaturePad::heightForWidth(int width) const {
    return width * Signature::kHeight / Signature::kWidth;
}

QPointF SignaturePad::toWidget(SignaturePoint p) const {
    return {double(p.x) * width() / Signature::kWidth, double(p.y) * height() / Signature::kHeight};
}

SignaturePoint SignaturePad::toUnits(const QPointF& at) const {
    // A pad without area gives a default point instead of dividing by zero.
    if (width() <= 0 || height() <= 0)
        return {};
    return {int(std::lround(at.x() * Signature::kWidth / width())),
            int(std::lround(at.y() * Signature::kHeight / height()))};
}

void SignaturePad::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    p.drawLine(QPointF(width() * 0.08, height() * 0.8), QPointF(width() * 0.92, height() * 0.8));
    p.setPen(QPen(palette().color(QPalette::WindowText), 2.5, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    auto draw = [&](const SignatureStroke& s) {
        // A tap leaves one point, and a path of one point has no line to stroke, so the round pen
        // draws it as a dot.
        if (s.size() == 1) {
            p.drawPoint(toWidget(s.front()));
            return;
        }
        QPainterPath path;
        for (std::size_t i = 0; i < s.size(); ++i)
            i == 0 ? path.moveTo(toWidget(s[i])) : path.lineTo(toWidget(s[i]));
        p.drawPath(path);
    };
    for (const SignatureStroke& s : signature_.strokes)
        draw(s);
    draw(drawing_);
}

void SignaturePad::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    down_ = true;
    drawing_ = {toUnits(e->position())};
    update();
}

void SignaturePad::mouseMoveEvent(QMouseEvent* e) {
    if (!down_)
        return;
    // While down_ is true drawing_ holds at least the point of the press, so back() is valid.
    // Moves that round to the same unit add nothing.
    const SignaturePoint p = toUnits(e->position());
    if (!(drawing_.back() == p))
        drawing_.push_back(p);
    update();
}

void SignaturePad::mouseReleaseEvent(QMouseEvent* e) {
    if (!down_ || e->button() != Qt::LeftButton)
        return;
    down_ = false;
    const SignaturePoint p = toUnits(e->position());
    if (!(drawing_.back() == p))
        drawing_.push_back(p);
    // drawing_ is emptied before the callback, so a setSignature() made from it does not leave the
    // stroke painted twice.
    SignatureStroke done = std::move(drawing_);
    drawing_.clear();
    update();
    if (stroked)
        stroked(done);
}

} // namespace trinca
