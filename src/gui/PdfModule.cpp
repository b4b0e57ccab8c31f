// The entry point of the PDF viewer's library, which the application loads on first use.
#include "gui/PdfPane.h"

extern "C" Q_DECL_EXPORT trinca::PdfViewer*
trinca_create_pdf_viewer(const trinca::DocumentsFolder& documents, QWidget* parent) {
    return new trinca::PdfPane(documents, parent);
}
