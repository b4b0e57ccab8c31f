#pragma once

#include "base/Element.h"

#include <QWidget>
#include <optional>

namespace trinca {

class DocumentsFolder;

// The PDF viewer a screen shows. Its QtPdf implementation (PdfPane) is built as a library of its
// own and loaded the first time a screen needs a viewer: starting up never loads QtPdf and all it
// pulls in (QtNetwork, Kerberos, libproxy).
class PdfViewer : public QWidget {
  public:
    using QWidget::QWidget;
    // Shows the document at its page; nothing clears the view.
    virtual void show(const std::optional<PdfDocument>& doc) = 0;
};

// A new viewer, or, when its library cannot be loaded, a notice in its place (logged once).
PdfViewer* createPdfViewer(const DocumentsFolder& documents, QWidget* parent);
// Whether a viewer may still be drawing pages on other threads.
bool isPdfViewer(const QWidget* widget);

// The name of the library's entry point: PdfViewer* (const DocumentsFolder&, QWidget* parent).
inline constexpr const char* kPdfViewerEntry = "trinca_create_pdf_viewer";

} // namespace trinca
