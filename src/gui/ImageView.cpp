#include "gui/ImageView.h"

#include <QPainter>

namespace trinca {

namespace {
constexpr int kEmptyHeight = 120;
constexpr int kMaxHeight = 560;
} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Pictures are drawn for a light page: the dark theme sets them on a light plate.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("estilo", "imagen");
}

ImageView::~ImageView() = default;

void ImageView::setFile(const QString& file) {
    if (file == file_ && (file.isEmpty() || aspect_ > 0))
        return;
    file_ = file;
    svg_.reset();
    bitmap_ = QImage();
    aspect_ = 0;
    if (file.endsWith(".svg", Qt::CaseInsensitive)) {
        if ((svg_ = openVectorPicture(file)))
            aspect_ = svg_->size().height() / svg_->size().width();
    } else if (!file.isEmpty() && bitmap_.load(file) && bitmap_.width() > 0) {
        aspect_ = double(bitmap_.height()) / bitmap_.width();
    }
    updateGeometry();
    update();
}

QSize ImageView::sizeHint() const {
    return {380, heightForWidth(380)};
}

int ImageView::heightForWidth(int width) const {
    if (aspect_ <= 0)
        return kEmptyHeight;
    // A tall picture (a sheet, steps one under the other) keeps the full width on a phone and
    // scrolls; only a wide window caps it.
    return std::min(std::max(kMaxHeight, 4 * width), int(width * aspect_ + 0.5));
}

QRectF ImageView::pictureRect() const {
    QRectF r = rect();
    if (aspect_ <= 0)
        return r;
    double w = r.width();
    double h = w * aspect_;
    if (h > r.height()) {
        h = r.height();
        w = h / aspect_;
    }
    return {r.x() + (r.width() - w) / 2, r.y() + (r.height() - h) / 2, w, h};
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_) {
        svg_->render(&p, pictureRect());
    } else if (!bitmap_.isNull()) {
        // The whole source goes to the painter, so a scaled-up capture gets its full detail.
        p.drawImage(pictureRect(), bitmap_);
    } else {
        p.setPen(QPen(QColor("#c9d3dd"), 1, Qt::DashLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace trinca
