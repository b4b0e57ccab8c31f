#pragma once

#include "base/Element.h"

#include <QBuffer>
#include <QWidget>
#include <optional>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace trinca {

class DocumentsFolder;

// A PDF document from the read-only documents folder, page after page, fitted to the width,
// with zoom and page buttons.
class PdfPane : public QWidget {
    Q_OBJECT
  public:
    PdfPane(const DocumentsFolder& documents, QWidget* parent = nullptr);
    ~PdfPane() override;

    // Shows the document at its page; nothing clears the view.
    void show(const std::optional<PdfDocument>& doc);
    int pageCount() const;
    QPdfView* view() const { return view_; }

  private:
    void zoom(double factor);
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
};

} // namespace trinca
