/*
 * Makes viewers through a factory function fetched from a separate library, and falls back to a
 * widget with a notice when there is none. Viewers from the library are marked with a property,
 * which lets isPdfViewer() recognise them without knowing their class.
 */
#include "gui/PdfViewer.h"

#include "gui/GuiTexts.h"
#include "gui/Modules.h"

#include <QLabel>
#include <QVBoxLayout>

namespace trinca {

namespace {

using Create = PdfViewer* (*)(const DocumentsFolder&, QWidget*);
constexpr const char* kViewerProperty = "trincaVisorPdf";

Create loadFactory() {
    // The static is set once, so a failed load is remembered too and is neither tried nor logged
    // again.
    static const auto create = reinterpret_cast<Create>(
        moduleEntry(TRINCA_PDF_MODULE_NAME, kPdfViewerEntry, "no se puede cargar el visor de PDF"));
    return create;
}

// Stands in for the viewer when its library is missing: the screen still works.
class MissingViewer : public PdfViewer {
  public:
    explicit MissingViewer(QWidget* parent) : PdfViewer(parent) {
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(guiText(GuiText::SinVisor), this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    void show(const std::optional<PdfDocument>&) override {}
};

} // namespace

PdfViewer* createPdfViewer(const DocumentsFolder& documents, QWidget* parent) {
    const Create create = loadFactory();
    PdfViewer* viewer = create ? create(documents, parent) : nullptr;
    if (!viewer)
        return new MissingViewer(parent);
    // The notice returned above goes unmarked, as it draws no pages.
    viewer->setProperty(kViewerProperty, true);
    return viewer;
}

bool isPdfViewer(const QWidget* widget) {
    return widget->property(kViewerProperty).toBool();
}

} // namespace trinca
