#pragma once

#include "base/Element.h"
#include "gui/PdfViewer.h"

#include <QBuffer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

class QGestureEvent;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace trinca {

class DocumentsFolder;

// A PDF document from the read-only documents folder, page after page, fitted to the width. It
// scrolls by dragging (with momentum), zooms by pinching, by Ctrl + wheel and with its buttons, and
// a double tap goes between the fitted width and twice that. While a new zoom is being drawn, the
// page as it was drawn stays in sight, scaled.
class PdfPane : public PdfViewer {
    Q_OBJECT
  public:
    PdfPane(const DocumentsFolder& documents, QWidget* parent = nullptr);
    ~PdfPane() override;

    // Shows the document at its page; nothing clears the view.
    void show(const std::optional<PdfDocument>& doc) override;
    int pageCount() const;
    QPdfView* view() const { return view_; }
    // The zoom that fits the page's width, and the zoom now.
    double fitZoom() const;
    double zoom() const { return zoom_; }
    bool fitted() const { return fitted_; }
    // Zooms to `zoom` (relative to 96 dpi), keeping the point `anchor` of the viewport in place;
    // a zero zoom fits the width again.
    void setZoom(double zoom, QPointF anchor = {-1, -1});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void zoomBy(double factor, QPointF anchor = {-1, -1});
    void gesture(QGestureEvent* event);
    void keepPicture(double ratio, QPointF anchor);
    void applyZoom(double zoom);
    // Fits the width again after a resize, when fitted.
    void refit();
    void updatePageLabel();

    const DocumentsFolder& documents_;
    std::optional<PdfDocument> shown_;
    // The document reads its pages from buffer_ while it renders, so both outlive document_.
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfDocument* document_;
    QPdfView* view_;
    QLabel* page_;
    QLabel* empty_;
    // The page as last drawn, over the view while the new zoom renders.
    QLabel* still_;
    QTimer stillTimer_;
    QRectF stillRect_;
    double zoom_ = 1.0;
    bool fitted_ = true;
    double pinchStart_ = 1.0;
};

} // namespace trinca
