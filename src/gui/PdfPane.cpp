#include "gui/PdfPane.h"

#include "gui/Theme.h"
#include "platform/DocumentsFolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QVBoxLayout>

namespace trinca {

PdfPane::PdfPane(const DocumentsFolder& documents, QWidget* parent)
    : QWidget(parent), documents_(documents) {
    document_ = new QPdfDocument(this);
    view_ = new QPdfView(this);
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setPageSpacing(8);
    view_->setMinimumHeight(420);
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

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
    QPushButton* previous = button("‹", "Página anterior");
    page_ = new QLabel(tools);
    page_->setAlignment(Qt::AlignCenter);
    page_->setMinimumWidth(0);
    page_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(page_, 1);
    QPushButton* next = button("›", "Página siguiente");
    QPushButton* out = button("−", "Alejar");
    QPushButton* fit = button("↔", "Ajustar al ancho");
    QPushButton* in = button("+", "Acercar");

    empty_ = new QLabel("No hay ningún documento que mostrar.", this);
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
    connect(in, &QPushButton::clicked, this, [this] { zoom(1.25); });
    connect(out, &QPushButton::clicked, this, [this] { zoom(0.8); });
    connect(fit, &QPushButton::clicked, this,
            [this] { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    connect(nav, &QPdfPageNavigator::currentPageChanged, this, [this] { updatePageLabel(); });
    show(std::nullopt);
}

// The view renders pages in a worker thread, which reads the document, which reads buffer_.
// Left to Qt, the members go first and the children follow in the order they were made, so the
// buffer and then the document would be freed under a page being rendered. Taking them down
// from the top avoids that: deleting the view stops its renderer and waits for its thread.
PdfPane::~PdfPane() {
    view_->pageNavigator()->disconnect(this);
    delete view_;
    view_ = nullptr;
    delete document_;
    document_ = nullptr;
}

int PdfPane::pageCount() const {
    return document_->status() == QPdfDocument::Status::Ready ? document_->pageCount() : 0;
}

void PdfPane::show(const std::optional<PdfDocument>& doc) {
    bool same = doc.has_value() == shown_.has_value() &&
                (!doc || (doc->subfolder == shown_->subfolder && doc->file == shown_->file));
    if (!same) {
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
    if (ready && doc) {
        int page = std::clamp(doc->page, 0, pageCount() - 1);
        view_->pageNavigator()->jump(page, {}, view_->pageNavigator()->currentZoom());
    }
    updatePageLabel();
}

void PdfPane::zoom(double factor) {
    double current = view_->zoomMode() == QPdfView::ZoomMode::Custom ? view_->zoomFactor() : 1.0;
    if (view_->zoomMode() != QPdfView::ZoomMode::Custom && pageCount() > 0) {
        // Start from the fitted size, so the first step does not jump.
        QSizeF page = document_->pagePointSize(view_->pageNavigator()->currentPage());
        if (page.width() > 0)
            current = (view_->viewport()->width() - 12) / (page.width() * 96.0 / 72.0);
    }
    view_->setZoomMode(QPdfView::ZoomMode::Custom);
    view_->setZoomFactor(std::clamp(current * factor, 0.25, 8.0));
}

void PdfPane::updatePageLabel() {
    int count = pageCount();
    page_->setText(
        count > 0
            ? QString("Página %1 de %2").arg(view_->pageNavigator()->currentPage() + 1).arg(count)
            : QString());
}

} // namespace trinca
