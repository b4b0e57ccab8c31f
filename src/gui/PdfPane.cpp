/*
 * Shows a PDF by feeding a file's bytes through a buffer to a QPdfDocument, which a QPdfView
 * draws. Buttons, pinches, Ctrl + wheel and double taps end in setZoom(), which puts a scaled
 * picture over the view, applies the zoom and restores the scroll position. While fitted_ holds, a
 * resize leads to refit() instead, which needs no picture. The bytes, buffer, document and view
 * depend on one another in that order, so they are taken down in reverse.
 */
#include "gui/PdfPane.h"

#include "base/TextTable.h"
#include "gui/GuiTexts.h"
#include "gui/Theme.h"
#include "platform/DocumentsFolder.h"

#include <QGestureEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace trinca {

namespace {
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 8.0;
// The view's scroll bar is always counted out of the width, shown or not: a fitted zoom that
// depended on it would make the bar come and go for ever on a page of about the window's height.
constexpr int kScrollBar = 14;
constexpr int kSideMargin = 6;
constexpr int kRenderWait = 350; // ms the still picture stays after a zoom
} // namespace

PdfPane::PdfPane(const DocumentsFolder& documents, QWidget* parent)
    : PdfViewer(parent), documents_(documents) {
    document_ = new QPdfDocument(this);
    view_ = new QPdfView(this);
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::Custom);
    view_->setPageSpacing(8);
    view_->setMinimumHeight(420);
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Input arrives at the viewport and resizes are watched on the view, so eventFilter() is
    // installed on both and tells them apart by the watched object.
    view_->viewport()->installEventFilter(this);
    view_->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    view_->viewport()->grabGesture(Qt::PinchGesture);
    QScroller::grabGesture(view_->viewport(), QScroller::LeftMouseButtonGesture);
    view_->installEventFilter(this);

    still_ = new QLabel(view_->viewport());
    // The picture covers the viewport, so drags and double taps made while it shows must pass
    // through it.
    still_->setAttribute(Qt::WA_TransparentForMouseEvents);
    still_->setScaledContents(true);
    still_->hide();
    stillTimer_.setSingleShot(true);
    stillTimer_.setInterval(kRenderWait);
    connect(&stillTimer_, &QTimer::timeout, still_, &QWidget::hide);

    auto* tools = new QWidget(this);
    tools->setObjectName("herramientasPdf");
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, tools);
        b->setAccessibleName(name);
        b->setToolTip(name);
        row->addWidget(b);
        return b;
    };
    QPushButton* previous = button("‹", guiText(GuiText::PaginaAnterior));
    page_ = new QLabel(tools);
    page_->setAlignment(Qt::AlignCenter);
    page_->setMinimumWidth(0);
    // With its width ignored, the label takes what the buttons leave and its text cannot force the
    // pane wider.
    page_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(page_, 1);
    QPushButton* next = button("›", guiText(GuiText::PaginaSiguiente));
    QPushButton* out = button("−", guiText(GuiText::Alejar));
    QPushButton* fit = button("↔", guiText(GuiText::AjustarAlAncho));
    QPushButton* in = button("+", guiText(GuiText::Acercar));

    empty_ = new QLabel(guiText(GuiText::SinDocumento), this);
    empty_->setWordWrap(true);
    empty_->setProperty("estilo", "leyenda");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::kSpacing / 2);
    layout->addWidget(tools);
    layout->addWidget(view_, 1);
    layout->addWidget(empty_);

    auto* nav = view_->pageNavigator();
    connect(previous, &QPushButton::clicked, this, [nav] {
        if (nav->currentPage() > 0)
            nav->jump(nav->currentPage() - 1, {}, nav->currentZoom());
    });
    connect(next, &QPushButton::clicked, this, [this, nav] {
        if (nav->currentPage() + 1 < pageCount())
            nav->jump(nav->currentPage() + 1, {}, nav->currentZoom());
    });
    // The two factors are inverses (1.25 × 0.8 = 1), so one step in and one step out give the same
    // zoom again, unless a limit was met.
    connect(in, &QPushButton::clicked, this, [this] { zoomBy(1.25); });
    connect(out, &QPushButton::clicked, this, [this] { zoomBy(0.8); });
    connect(fit, &QPushButton::clicked, this, [this] { setZoom(0); });
    connect(nav, &QPdfPageNavigator::currentPageChanged, this, [this] { updatePageLabel(); });
    // Sets the starting state: no document, the view hidden and the notice in its place.
    show(std::nullopt);
}

double PdfPane::fitZoom() const {
    if (pageCount() == 0)
        return 1.0;
    QSizeF page = document_->pagePointSize(view_->pageNavigator()->currentPage());
    const int width = view_->width() - 2 * view_->frameWidth() - kScrollBar - 2 * kSideMargin;
    if (page.width() <= 0 || width <= 0)
        return 1.0;
    // Points are 1/72 inch and the zoom is relative to 96 dpi. A page 600 points wide takes 800
    // pixels at zoom 1; a frameless view 826 pixels wide leaves 826 - 14 - 12 = 800, so the result
    // is 1.0.
    return width / (page.width() * 96.0 / 72.0);
}

// Must run before the new zoom is applied, as it grabs what the viewport shows now. With a 400 ×
// 600 viewport, the anchor at its centre (200, 300) and a ratio of 2, the picture moves to (-200,
// -300) and grows to 800 × 1200.
void PdfPane::keepPicture(double ratio, QPointF anchor) {
    if (pageCount() == 0 || !view_->isVisible())
        return;
    QWidget* vp = view_->viewport();
    // During a run of zooms the first grab is kept and its rectangle scaled further. Grabbing
    // again would take in the picture itself, which is a child of the viewport.
    if (still_->isHidden()) {
        still_->setPixmap(vp->grab());
        stillRect_ = QRectF(vp->rect());
    }
    // Scaled about the anchor, as the new zoom will lay the page out.
    stillRect_ =
        QRectF(anchor + (stillRect_.topLeft() - anchor) * ratio, stillRect_.size() * ratio);
    still_->setGeometry(stillRect_.toRect());
    still_->show();
    still_->raise();
    // Starting the timer again puts off hiding, so the picture goes away one full wait after the
    // last zoom step.
    stillTimer_.start();
}

void PdfPane::setZoom(double zoom, QPointF anchor) {
    const bool fit = zoom <= 0;
    const double target = std::clamp(fit ? fitZoom() : zoom, kMinZoom, kMaxZoom);
    // Set before the early return, so that asking for the fitted width when the zoom already
    // matches still makes later resizes follow it.
    fitted_ = fit;
    if (std::abs(target - zoom_) < 1e-6)
        return;
    QWidget* vp = view_->viewport();
    // A negative x, as in the default argument, means no anchor was given; the viewport's centre
    // is used.
    if (anchor.x() < 0)
        anchor = QPointF(vp->width() / 2.0, vp->height() / 2.0);
    QScrollBar* h = view_->horizontalScrollBar();
    QScrollBar* v = view_->verticalScrollBar();
    // The document point under the anchor stays under it.
    const double ratio = target / zoom_;
    // Scrolled to 100 with the anchor at 50, the point is at 150 in the document. At a ratio of 2
    // it moves to 300, so scrolling to 300 - 50 = 250 leaves it under the anchor.
    const double x = (h->value() + anchor.x()) * ratio - anchor.x();
    const double y = (v->value() + anchor.y()) * ratio - anchor.y();
    keepPicture(ratio, anchor);
    applyZoom(target);
    // The view lays the pages out again in steps; the place is set once it has.
    const int tx = int(std::lround(x)), ty = int(std::lround(y));
    // A scroll bar cuts a value to its present range, which may still be that of the old zoom, so
    // both values are set again from the event loop.
    h->setValue(tx);
    v->setValue(ty);
    QTimer::singleShot(0, this, [h, v, tx, ty] {
        h->setValue(tx);
        v->setValue(ty);
    });
}

// The one place that changes zoom_, which keeps it equal to the view's factor.
void PdfPane::applyZoom(double zoom) {
    zoom_ = zoom;
    view_->setZoomFactor(zoom);
}

void PdfPane::refit() {
    if (!fitted_ || pageCount() == 0)
        return;
    const double target = fitZoom();
    if (std::abs(target - zoom_) < 1e-6)
        return;
    // A new width keeps the reader where they were in the document.
    QScrollBar* v = view_->verticalScrollBar();
    // Read before the zoom changes the range. Half way down, at 500 of 1000, becomes 750 if the
    // new maximum is 1500.
    const double at = v->maximum() > 0 ? double(v->value()) / v->maximum() : 0.0;
    applyZoom(target);
    v->setValue(int(std::lround(at * v->maximum())));
}

void PdfPane::zoomBy(double factor, QPointF anchor) {
    setZoom(zoom_ * factor, anchor);
}

void PdfPane::gesture(QGestureEvent* event) {
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return;
    // The total scale factor counts from the start of the pinch, so it multiplies the zoom held
    // then. From 2.0, factors of 1.1 and then 1.2 give 2.2 and 2.4; using the current zoom would
    // compound them.
    if (pinch->state() == Qt::GestureStarted)
        pinchStart_ = zoom_;
    const QPointF centre = view_->viewport()->mapFromGlobal(pinch->centerPoint().toPoint());
    setZoom(pinchStart_ * pinch->totalScaleFactor(), centre);
    event->accept(pinch);
}

bool PdfPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_) {
        // The filter runs before the view handles its resize, so the fitting waits for the event
        // loop; returning false lets the view have the event.
        if (event->type() == QEvent::Resize && fitted_)
            QTimer::singleShot(0, this, [this] { refit(); });
        return false;
    }
    switch (event->type()) {
    case QEvent::Gesture:
        gesture(static_cast<QGestureEvent*>(event));
        return true;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        // One wheel notch is 120, so it zooms by 1.25, two by 1.5625, and one notch back by 0.8,
        // like the buttons.
        const double steps = wheel->angleDelta().y() / 120.0;
        zoomBy(std::pow(1.25, steps), wheel->position());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        // Fitted, a double tap looks closer where it was made; zoomed, it fits again.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (fitted_)
            setZoom(2 * fitZoom(), mouse->position());
        else
            setZoom(0);
        return true;
    }
    default:
        return false;
    }
}

// The view renders pages in a worker thread, which reads the document, which reads buffer_.
// Left to Qt, the members go first and the children follow in the order they were made, so the
// buffer and then the document would be freed under a page being rendered. Taking them down
// from the top avoids that: deleting the view stops its renderer and waits for its thread.
PdfPane::~PdfPane() {
    // Cut first, so that a page change signalled during the teardown cannot call
    // updatePageLabel().
    view_->pageNavigator()->disconnect(this);
    delete view_;
    view_ = nullptr;
    delete document_;
    document_ = nullptr;
}

// Zero unless the document is ready, so callers also use it to ask whether there is anything to
// show.
int PdfPane::pageCount() const {
    return document_->status() == QPdfDocument::Status::Ready ? document_->pageCount() : 0;
}

void PdfPane::show(const std::optional<PdfDocument>& doc) {
    // The page is left out of the comparison: the same file at another page only jumps, without
    // loading again or losing the reader's zoom.
    bool same = doc.has_value() == shown_.has_value() &&
                (!doc || (doc->subfolder == shown_->subfolder && doc->file == shown_->file));
    if (!same) {
        // Closed from the reader down: the document reads the buffer, and the buffer holds the
        // bytes.
        document_->close();
        buffer_.close();
        bytes_.clear();
        if (doc) {
            std::string relative =
                doc->subfolder.empty() ? doc->file : doc->subfolder + "/" + doc->file;
            if (auto data = documents_.readAll(relative)) {
                bytes_ = QByteArray(data->data(), qsizetype(data->size()));
                buffer_.setData(bytes_);
                buffer_.open(QIODevice::ReadOnly);
                document_->load(&buffer_);
            }
        }
    }
    shown_ = doc;
    const bool ready = pageCount() > 0;
    view_->setVisible(ready);
    empty_->setVisible(!ready);
    if (ready && !same) {
        fitted_ = true;
        applyZoom(fitZoom());
    }
    if (ready && doc) {
        // Pages count from 0 here, so page 12 of a 10-page document becomes 9, which the label
        // shows as 10.
        int page = std::clamp(doc->page, 0, pageCount() - 1);
        view_->pageNavigator()->jump(page, {}, view_->pageNavigator()->currentZoom());
    }
    updatePageLabel();
}

void PdfPane::updatePageLabel() {
    int count = pageCount();
    page_->setText(count > 0 ? QString::fromStdString(
                                   fill(guiText(GuiText::PaginaDe).toStdString(),
                                        {std::to_string(view_->pageNavigator()->currentPage() + 1),
                                         std::to_string(count)}))
                             : QString());
}

} // namespace trinca
