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

// Only in the program's own prefix (PREFIX/bin/trinca → PREFIX/lib/trinca/), never a folder
// found by name or one compiled in: whoever could write there could replace the program too. The
// build tree is laid out alike for its programs.
QString moduleFile() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" TRINCA_PDF_MODULE_FROM_BIN
                                                                    "/" TRINCA_PDF_MODULE_NAME);
}

Create loadFactory() {
    static const Create create = [] {
        const QString file = moduleFile();
        QString failure = QStringLiteral("no está instalado en %1").arg(file);
        if (QFile::exists(file)) {
            QLibrary library(file);
            if (auto f = reinterpret_cast<Create>(library.resolve(kPdfViewerEntry)))
                return f; // the library stays loaded for the rest of the run
            failure = library.errorString();
        }
        qWarning("trinca: no se puede cargar el visor de PDF (%s)", qPrintable(failure));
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
