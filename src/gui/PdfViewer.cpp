#include "gui/PdfViewer.h"

#include "gui/GuiTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace trinca {

namespace {

using Create = PdfViewer* (*)(const DocumentsFolder&, QWidget*);
constexpr const char* kViewerProperty = "trincaVisorPdf";

// Beside the program (the build tree), in the installed library folder, or where it was built.
QStringList candidates() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin + "/" TRINCA_PDF_MODULE_NAME,
            QDir::cleanPath(bin + "/" TRINCA_PDF_MODULE_FROM_BIN "/" TRINCA_PDF_MODULE_NAME),
            TRINCA_PDF_MODULE_BUILT};
}

Create loadFactory() {
    static const Create create = [] {
        QStringList failures;
        for (const QString& file : candidates()) {
            if (!QFile::exists(file))
                continue;
            QLibrary library(file);
            if (auto f = reinterpret_cast<Create>(library.resolve(kPdfViewerEntry)))
                return f; // the library stays loaded for the rest of the run
            failures << library.errorString();
        }
        qWarning("trinca: no se puede cargar el visor de PDF (%s)",
                 qPrintable(failures.isEmpty() ? QStringLiteral("no está instalado")
                                               : failures.join("; ")));
        return Create(nullptr);
    }();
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
    viewer->setProperty(kViewerProperty, true);
    return viewer;
}

bool isPdfViewer(const QWidget* widget) {
    return widget->property(kViewerProperty).toBool();
}

} // namespace trinca
