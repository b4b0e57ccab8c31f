#include "gui/ScreenRenderer.h"

#include "gui/ChoiceBox.h"
#include "gui/FoldingLabel.h"
#include "gui/GuiTexts.h"
#include "gui/ImageView.h"
#include "gui/PdfViewer.h"
#include "gui/ResourcePaths.h"
#include "gui/SignaturePad.h"
#include "gui/Theme.h"
#include "gui/WrapButton.h"
#include "ui/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace trinca {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Return ends editing; so does the loss of the focus after the user changed the text, unless the
// core's rule (leaving a field ends its editing) has ended it already, which the core knows.
// Qt follows Return with editingFinished: that one is the same end.
constexpr const char* kReturn = "trincaIntro";

// A field the user goes to: the first tap on a number field selects its text, so the first key
// replaces the value shown (also when the field already had the focus from the window; a
// second tap places the cursor), and the window hears of it, to bring it out from under the bar.
class FieldWatch : public QObject {
  public:
    FieldWatch(QWidget* field, bool selectAll, std::function<void(QWidget*)>& onActive)
        : QObject(field), selectAll_(selectAll), onActive_(onActive) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn: {
            tapped_ = false;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            select(field);
            if (onActive_)
                onActive_(field);
            break;
        }
        case QEvent::MouseButtonPress:
            firstTap_ = !tapped_;
            tapped_ = true;
            break;
        case QEvent::MouseButtonRelease:
            if (firstTap_)
                select(field); // after the press, which placed the cursor
            firstTap_ = false;
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void select(QWidget* field) {
        if (auto* edit = qobject_cast<QLineEdit*>(field); edit && selectAll_)
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }

    bool selectAll_;
    std::function<void(QWidget*)>& onActive_;
    bool tapped_ = false;
    bool firstTap_ = false;
};
} // namespace

ScreenRenderer::ScreenRenderer(App& app, const DocumentsFolder& documents, QString imagesDir,
                               QObject* parent)
    : QObject(parent), app_(app), documents_(documents), imagesDir_(std::move(imagesDir)) {}

const Element* ScreenRenderer::element(const std::string& name) const {
    const ScreenInstance* s = app_.current();
    return s ? s->find(name) : nullptr;
}

QWidget* ScreenRenderer::widget(const std::string& name) const {
    for (const auto& c : cells_)
        if (c.name == name)
            return c.main;
    return nullptr;
}

std::vector<QWidget*> ScreenRenderer::rowWidgets(const std::string& name) const {
    for (const auto& c : cells_)
        if (c.name == name)
            return c.shown;
    return {};
}

void ScreenRenderer::forward(const std::function<void()>& action) {
    if (syncing_)
        return;
    try {
        action();
    } catch (const InputError& e) {
        // The widgets showed something the core no longer has; the next sync puts it right.
        app_.log(std::string("Entrada descartada: ") + e.what());
        app_.flushLog(); // the refused input ran no action that would write it
    }
    if (afterInput)
        afterInput();
}

// The action is read when the button is pressed: a handler may have changed it since the
// button was built.
void ScreenRenderer::buttonPressed(const std::string& name) {
    const Element* now = element(name);
    if (!now)
        return;
    std::string action = now->action;
    forward([&] { app_.userCall(action); });
}

void ScreenRenderer::photoChosen(const std::string& file) {
    forward([&] { app_.userPhotoFile(file); });
}

void ScreenRenderer::choosePhoto(QWidget* from) {
    const QString file = QFileDialog::getOpenFileName(
        from ? from->window() : nullptr, guiText(GuiText::ElegirFoto), QString(),
        guiText(GuiText::FiltroImagenes) + " (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)");
    if (!file.isEmpty())
        photoChosen(file.toStdString());
}

bool ScreenRenderer::sameStructure() const {
    const ScreenInstance* s = app_.current();
    if (!s || s->def != def_ || s->elements.size() != cells_.size())
        return false;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (s->elements[i].name != cells_[i].name || s->elements[i].kind != cells_[i].kind)
            return false;
    return true;
}

QWidget* ScreenRenderer::sync() {
    if (app_.revision() == revision_ && page_)
        return nullptr;
    revision_ = app_.revision();
    QWidget* fresh = nullptr;
    // A screen loaded again is a new screen: its scroll position and viewers start afresh.
    if (!page_ || !sameStructure() || app_.screenSerial() != serial_)
        fresh = build();
    serial_ = app_.screenSerial();
    const ScreenInstance* s = app_.current();
    syncing_ = true;
    if (s)
        for (std::size_t i = 0; i < cells_.size(); ++i)
            update(cells_[i], s->elements[i]);
    syncing_ = false;
    return fresh;
}

QWidget* ScreenRenderer::build() {
    if (page_) {
        // The old page may hold the widget whose signal is being handled: silence it now and
        // let the caller delete it later.
        for (QWidget* w : page_->findChildren<QWidget*>())
            w->blockSignals(true);
    }
    if (bar_)
        for (QWidget* w : bar_->findChildren<QWidget*>())
            w->blockSignals(true);
    cells_.clear();
    folds_.clear();
    const ScreenInstance* s = app_.current();
    def_ = s ? s->def : nullptr;
    auto* page = new QWidget;
    page->setObjectName("pagina");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Theme::kMargin, Theme::kMargin, Theme::kMargin, Theme::kMargin);
    layout->setSpacing(Theme::kSpacing);
    QWidget* bar = nullptr;
    QVBoxLayout* barLayout = nullptr;
    QHBoxLayout* barButtons = nullptr;
    cells_.reserve(s ? s->elements.size() : 0);
    if (s) {
        for (const Element& e : s->elements) {
            Cell c = makeCell(e, page);
            if (c.besideField) {
                cells_.push_back(std::move(c));
                continue;
            }
            if (e.docked) {
                if (!bar) {
                    bar = new QWidget;
                    bar->setObjectName("barraResultado");
                    bar->setAttribute(Qt::WA_StyledBackground);
                    barLayout = new QVBoxLayout(bar);
                    barLayout->setContentsMargins(Theme::kMargin, 8, Theme::kMargin, 8);
                    barLayout->setSpacing(2);
                    barButtons = new QHBoxLayout;
                    barButtons->setSpacing(8);
                    barLayout->addLayout(barButtons);
                    barLayout->addSpacing(4);
                }
                // The bar's actions share one line; what they give comes under them.
                if (e.kind == ElementKind::Button)
                    barButtons->addWidget(c.cell, e.style == Style::Primary ? 3 : 2);
                else if (e.style == Style::Answer)
                    barLayout->insertWidget(0, c.cell); // the answer heads the bar
                else
                    barLayout->addWidget(c.cell);
                c.cell->setParent(bar);
                cells_.push_back(std::move(c));
                continue;
            }
            QVBoxLayout* target = layout;
            if (!e.fold.empty())
                target = static_cast<QVBoxLayout*>(fold(e.fold, layout).body->layout());
            if (target != layout)
                c.cell->setParent(target->parentWidget());
            // A viewer takes the room left; without one (or while it is hidden) the room stays
            // below the last element, and no button grows into it.
            target->addWidget(c.cell, e.kind == ElementKind::PdfViewer ? 1000 : 0);
            cells_.push_back(std::move(c));
        }
    }
    layout->addStretch(1);
    // In a column as high as the window, the bar's room is left below what it shows.
    if (barLayout)
        barLayout->addStretch(1);
    page_ = page;
    bar_ = bar;
    return page;
}

ScreenRenderer::Fold& ScreenRenderer::fold(const std::string& id, QVBoxLayout* page) {
    for (auto& f : folds_)
        if (f.id == id)
            return f;
    Fold f;
    f.id = id;
    f.title = q(id);
    if (def_)
        if (auto it = def_->folds.find(id); it != def_->folds.end())
            f.title = q(it->second);
    f.box = new QWidget(page->parentWidget());
    f.box->setObjectName(q("plegado_" + id));
    auto* box = new QVBoxLayout(f.box);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(Theme::kSpacing);
    auto* header = new WrapButton(f.box);
    header->setObjectName(q("desplegar_" + id));
    header->setProperty("estilo", "plegable");
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.header = header;
    f.body = new QWidget(f.box);
    f.body->setObjectName(q("contenido_" + id));
    auto* body = new QVBoxLayout(f.body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(Theme::kSpacing);
    box->addWidget(header);
    box->addWidget(f.body);
    page->addWidget(f.box);
    folds_.push_back(f);
    Fold& kept = folds_.back();
    setFoldOpen(kept, false);
    connect(header, &QPushButton::clicked, this, [this, id] {
        for (auto& g : folds_)
            if (g.id == id)
                setFoldOpen(g, g.body->isHidden());
    });
    return kept;
}

void ScreenRenderer::setFoldOpen(Fold& f, bool open) {
    f.body->setVisible(open);
    auto* header = static_cast<WrapButton*>(f.header);
    header->setWrappedText((open ? "▾ " : "▸ ") + f.title);
    header->setAccessibleDescription(open ? "Desplegado" : "Plegado");
}

bool ScreenRenderer::reveal(const std::string& name) {
    for (const auto& c : cells_) {
        if (c.name != name || c.fold.empty())
            continue;
        for (auto& f : folds_)
            if (f.id == c.fold && f.body->isHidden()) {
                f.header->click();
                return true;
            }
    }
    return false;
}

ScreenRenderer::Cell ScreenRenderer::makeCell(const Element& e, QWidget* parent) {
    Cell c;
    c.name = e.name;
    c.kind = e.kind;
    c.fold = e.fold;
    if (e.kind == ElementKind::Button && !e.helpFor.empty()) {
        for (const auto& field : cells_) {
            if (field.name != e.helpFor || !field.line)
                continue;
            // A help beside its field: a small "?" that reads out which help it opens.
            auto* help = new WrapButton(field.cell);
            help->setObjectName(q(e.name));
            help->setProperty("estilo", "ayuda");
            help->setWrappedText("?");
            help->setFixedSize(Theme::kTouchTarget, Theme::kTouchTarget);
            const std::string name = e.name;
            connect(help, &QPushButton::clicked, this, [this, name] { buttonPressed(name); });
            field.line->addWidget(help, 0, Qt::AlignVCenter);
            c.cell = help;
            c.main = help;
            c.besideField = true;
            return c;
        }
    }
    // A label, a button or a check box is its own cell, until a hint comes to go
    // under it: a cell of its own would be one more widget and layout to style and measure.
    const bool bare =
        (e.kind == ElementKind::Label && !(e.docked && e.style == Style::Paragraph)) ||
        e.kind == ElementKind::Button || e.kind == ElementKind::CheckBox;
    QVBoxLayout* box = nullptr;
    if (bare) {
        c.cell = parent;
    } else {
        c.cell = new QWidget(parent);
        box = cellLayout(c.cell);
    }
    if (e.kind == ElementKind::TextField || e.kind == ElementKind::DropDown ||
        e.kind == ElementKind::SignaturePad) {
        c.caption = new QLabel(c.cell);
        c.caption->setWordWrap(true);
        c.caption->setProperty("estilo", "leyenda");
        box->addWidget(c.caption);
    }
    const std::string name = e.name;
    switch (e.kind) {
    case ElementKind::TextField: {
        auto* edit = new QLineEdit(c.cell);
        if (e.numeric)
            edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers |
                                      Qt::ImhNoPredictiveText);
        edit->installEventFilter(new FieldWatch(edit, e.numeric, fieldActive));
        connect(edit, &QLineEdit::textEdited, this, [this, edit, name](const QString& t) {
            if (fieldActive)
                fieldActive(edit);
            forward([&] { app_.userEdit(name, t.toStdString()); });
        });
        connect(edit, &QLineEdit::returnPressed, this, [this, edit, name] {
            edit->setProperty(kReturn, true);
            forward([&] { app_.userEndEdit(name); });
        });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, name] {
            if (edit->property(kReturn).toBool()) {
                edit->setProperty(kReturn, false);
                return;
            }
            forward([&] { app_.userLeave(name); });
        });
        c.main = edit;
        break;
    }
    case ElementKind::DropDown: {
        auto* combo = new ChoiceBox(c.cell);
        combo->installEventFilter(new FieldWatch(combo, false, fieldActive));
        connect(combo, &QComboBox::activated, this,
                [this, name](int i) { forward([&] { app_.userSelect(name, i); }); });
        c.main = combo;
        break;
    }
    case ElementKind::CheckBox: {
        auto* check = new QCheckBox(c.cell);
        connect(check, &QCheckBox::clicked, this,
                [this, name](bool on) { forward([&] { app_.userCheck(name, on); }); });
        c.main = check;
        break;
    }
    case ElementKind::Label: {
        QLabel* label = nullptr;
        if (e.docked && e.style == Style::Paragraph) {
            // The bar's advice: its first line, and the rest when the user asks for it.
            auto* folding = new FoldingLabel(c.cell);
            auto* more = new WrapButton(c.cell);
            more->setObjectName(q("mas_" + e.name));
            more->setProperty("estilo", "enlace");
            more->setUnderlined(true);
            more->setWrappedText(guiText(GuiText::VerMas));
            more->hide();
            auto showMore = [folding, more] {
                more->setVisible(!folding->folded() || folding->cut());
            };
            folding->onCutChanged = showMore;
            connect(more, &QPushButton::clicked, this, [this, folding, more, showMore] {
                folding->setFolded(!folding->folded());
                more->setWrappedText(
                    guiText(folding->folded() ? GuiText::VerMas : GuiText::VerMenos));
                showMore();
                if (barChanged)
                    barChanged();
            });
            c.more = more;
            label = folding;
        } else {
            label = new QLabel(c.cell);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
        }
        label->setProperty("estilo", Theme::styleClass(e.style));
        if (e.style == Style::Title)
            label->setAlignment(Qt::AlignHCenter);
        c.main = label;
        break;
    }
    case ElementKind::Image: {
        c.main = new ImageView(c.cell);
        break;
    }
    case ElementKind::Button: {
        auto* button = new WrapButton(c.cell);
        button->setProperty("estilo", Theme::styleClass(e.style));
        button->setUnderlined(e.style == Style::Link);
        if (e.photo)
            connect(button, &QPushButton::clicked, this, [this, button] { choosePhoto(button); });
        else
            connect(button, &QPushButton::clicked, this, [this, name] { buttonPressed(name); });
        c.main = button;
        break;
    }
    case ElementKind::SignaturePad: {
        auto* pad = new SignaturePad(c.cell);
        pad->setAccessibleDescription(guiText(GuiText::PanelFirma));
        pad->setToolTip(guiText(GuiText::PanelFirma));
        pad->stroked = [this, name](const SignatureStroke& stroke) {
            forward([&] { app_.userSign(name, stroke); });
        };
        c.main = pad;
        break;
    }
    case ElementKind::RowList: {
        auto* list = new QWidget(c.cell);
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(6);
        c.main = list;
        break;
    }
    case ElementKind::PdfViewer: {
        c.main = createPdfViewer(documents_, c.cell);
        break;
    }
    }
    c.main->setObjectName(q(e.name));
    if (e.kind == ElementKind::TextField || e.kind == ElementKind::DropDown) {
        c.line = new QHBoxLayout;
        c.line->setContentsMargins(0, 0, 0, 0);
        c.line->setSpacing(8);
        c.line->addWidget(c.main, 1);
        box->addLayout(c.line, 1);
    } else if (c.more) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(c.main, 1);
        line->addWidget(c.more, 0, Qt::AlignTop);
        box->addLayout(line, 1);
    } else if (bare) {
        c.cell = c.main;
    } else {
        box->addWidget(c.main, 1);
    }
    return c;
}

QVBoxLayout* ScreenRenderer::cellLayout(QWidget* cell) {
    auto* box = new QVBoxLayout(cell);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    return box;
}

// A bare element given a cell: the cell takes its place, in whichever layout holds it (the
// page's, a fold's, the bar's), and holds it.
void ScreenRenderer::giveCell(Cell& c) {
    QWidget* main = c.main;
    QWidget* holder = main->parentWidget();
    const bool shown = !main->isHidden();
    auto* cell = new QWidget(holder);
    if (QLayout* layout = holder->layout())
        delete layout->replaceWidget(main, cell);
    main->setParent(cell);
    cellLayout(cell)->addWidget(main, 1);
    main->show();
    cell->setVisible(shown);
    c.cell = cell;
}

// The hint under an element and the error line under a field are made the first time they have
// something to say: most never do, and each label made is one more to style at the first frame.
QLabel* ScreenRenderer::lineUnder(Cell& c, QLabel* Cell::*which) {
    QLabel*& label = c.*which;
    if (label)
        return label;
    if (c.cell == c.main)
        giveCell(c);
    label = new QLabel(c.cell);
    label->setWordWrap(true);
    const bool error = which == &Cell::error;
    label->setProperty("estilo", error ? "error" : "pista");
    if (error)
        label->setObjectName(q("error_" + c.name));
    label->hide();
    // The hint comes right under the element, above the error line.
    auto* box = static_cast<QVBoxLayout*>(c.cell->layout());
    box->insertWidget(!error && c.error ? box->indexOf(c.error) : box->count(), label);
    return label;
}

void ScreenRenderer::update(Cell& c, const Element& e) {
    QSignalBlocker block(c.main);
    c.cell->setVisible(e.visible);
    // Under an answer the bar packs its method labels smaller, so that they and the advice still
    // fit in its share of a small window.
    if (e.style == Style::Answer && bar_ && bar_->property("conRespuesta").toBool() != e.visible) {
        bar_->setProperty("conRespuesta", e.visible);
        for (QLabel* label : bar_->findChildren<QLabel*>()) {
            label->style()->unpolish(label);
            label->style()->polish(label);
        }
    }
    c.main->setEnabled(e.enabled);
    if (c.besideField) {
        c.main->setAccessibleName(q(e.text));
        c.main->setToolTip(q(e.text));
        return;
    }
    const bool showHint = !e.enabled && !e.hint.empty();
    if (showHint || c.hint) {
        QLabel* hint = lineUnder(c, &Cell::hint);
        hint->setText(q(e.hint));
        hint->setVisible(showHint);
    }
    c.main->setAccessibleDescription(showHint ? q(e.hint) : QString());
    if (c.caption) {
        c.caption->setText(q(e.caption));
        c.caption->setVisible(!e.caption.empty());
        c.caption->setBuddy(c.main);
        c.main->setAccessibleName(q(e.caption));
    }
    switch (e.kind) {
    case ElementKind::TextField: {
        auto* edit = static_cast<QLineEdit*>(c.main);
        if (edit->text() != q(e.text))
            edit->setText(q(e.text));
        const bool wrong = !e.error.empty();
        if (wrong && (!c.error || c.error->isHidden()))
            newErrors_.push_back(c.name);
        if (wrong || c.error) {
            QLabel* error = lineUnder(c, &Cell::error);
            if (error->text() != q(e.error))
                error->setText(q(e.error));
            error->setVisible(wrong);
        }
        if (edit->property("error").toBool() != wrong) {
            edit->setProperty("error", wrong);
            edit->style()->unpolish(edit);
            edit->style()->polish(edit);
        }
        edit->setAccessibleDescription(wrong ? q(e.error) : showHint ? q(e.hint) : QString());
        break;
    }
    case ElementKind::DropDown: {
        auto* combo = static_cast<QComboBox*>(c.main);
        if (c.options != e.options) {
            combo->clear();
            for (const auto& o : e.options)
                combo->addItem(q(o));
            c.options = e.options;
        }
        int index = e.selected >= 0 && e.selected < combo->count() ? e.selected : -1;
        if (combo->currentIndex() != index)
            combo->setCurrentIndex(index);
        break;
    }
    case ElementKind::CheckBox: {
        auto* check = static_cast<QCheckBox*>(c.main);
        check->setText(q(e.caption));
        check->setAccessibleName(q(e.caption));
        check->setChecked(e.checked);
        break;
    }
    case ElementKind::Label: {
        auto* label = static_cast<QLabel*>(c.main);
        if (c.more)
            static_cast<FoldingLabel*>(label)->setFullText(q(e.text));
        else if (label->text() != q(e.text))
            label->setText(q(e.text));
        // An empty label of the bar takes none of its little room.
        if (e.docked)
            label->setMaximumHeight(e.text.empty() ? 0 : QWIDGETSIZE_MAX);
        label->setAccessibleName(q(e.text));
        break;
    }
    case ElementKind::Image: {
        auto* image = static_cast<ImageView*>(c.main);
        const std::string& path = e.imageSet ? e.image : e.layoutImage;
        if (e.dataFile)
            image->setFile(path.empty() ? QString() : q((app_.dataFolder() / path).string()));
        else
            image->setFile(ResourcePaths::imageFile(imagesDir_, q(path)));
        image->setAccessibleName(q(path));
        break;
    }
    case ElementKind::Button: {
        auto* button = static_cast<WrapButton*>(c.main);
        if (button->wrappedText() != q(e.text))
            button->setWrappedText(q(e.text));
        button->setDetail(q(e.detail));
        if (!e.icon.empty())
            button->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        button->setPicture(ResourcePaths::imageFile(imagesDir_, q(e.icon)));
        break;
    }
    case ElementKind::RowList:
        updateRows(c, e);
        break;
    case ElementKind::PdfViewer:
        static_cast<PdfViewer*>(c.main)->show(e.document);
        break;
    case ElementKind::SignaturePad:
        static_cast<SignaturePad*>(c.main)->setSignature(e.signature);
        break;
    }
}

namespace {

bool sameRow(const Row& a, const Row& b) {
    return a.text == b.text && a.action == b.action && a.title == b.title && a.detail == b.detail;
}

void present(WrapButton* b, const Row& r) {
    b->setWrappedText(q(r.title.empty() ? r.text : r.title));
    b->setDetail(r.title.empty() ? QString() : q(r.detail));
}

} // namespace

QWidget* ScreenRenderer::makeRow(Cell& c) {
    auto* b = new WrapButton(c.main);
    b->setProperty("estilo", "fila");
    b->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b->hide();
    const std::string name = c.name;
    connect(b, &QPushButton::clicked, this, [this, name, b] { rowClicked(name, b); });
    static_cast<QVBoxLayout*>(c.main->layout())->addWidget(b);
    c.rowPool.push_back(b);
    c.pooledRows.emplace_back();
    return b;
}

void ScreenRenderer::rowClicked(const std::string& list, QWidget* row) {
    for (const auto& c : cells_) {
        if (c.name != list)
            continue;
        auto it = std::find(c.shown.begin(), c.shown.end(), row);
        if (it == c.shown.end())
            return;
        const int oneBased = int(it - c.shown.begin()) + 1;
        forward([&] { app_.userRow(list, oneBased); });
        return;
    }
}

// Rows are kept, not rebuilt: a list that shows some of the rows it showed before (a narrowed
// search) only hides and shows widgets; other rows are written into the widgets in place. Widget
// names follow the position on screen.
void ScreenRenderer::updateRows(Cell& c, const Element& e) {
    if (std::equal(e.rows.begin(), e.rows.end(), c.shownRows.begin(), c.shownRows.end(), sameRow))
        return;
    c.shownRows = e.rows;
    std::vector<std::size_t> keep;
    std::size_t j = 0;
    for (const Row& r : e.rows) {
        while (j < c.pooledRows.size() && !sameRow(c.pooledRows[j], r))
            ++j;
        if (j == c.pooledRows.size())
            break;
        keep.push_back(j++);
    }
    if (keep.size() != e.rows.size()) {
        keep.clear();
        while (c.rowPool.size() < e.rows.size())
            makeRow(c);
        for (std::size_t i = 0; i < e.rows.size(); ++i) {
            if (!sameRow(c.pooledRows[i], e.rows[i])) {
                present(static_cast<WrapButton*>(c.rowPool[i]), e.rows[i]);
                c.pooledRows[i] = e.rows[i];
            }
            keep.push_back(i);
        }
    }
    std::vector<QWidget*> shown;
    shown.reserve(keep.size());
    std::size_t next = 0;
    // Each row shown in a shown list would lay the whole list out again; the list lays out once
    // when it is shown again.
    const bool wasShown = !c.main->isHidden();
    if (wasShown)
        c.main->hide();
    for (std::size_t i = 0; i < c.rowPool.size(); ++i) {
        const bool on = next < keep.size() && keep[next] == i;
        QWidget* w = c.rowPool[i];
        if (on) {
            ++next;
            shown.push_back(w);
        }
        const QString name = on ? q(e.name + "/" + std::to_string(shown.size())) : QString();
        if (w->objectName() != name)
            w->setObjectName(name);
        if (w->isHidden() == on)
            w->setVisible(on);
    }
    if (wasShown)
        c.main->show();
    c.shown = std::move(shown);
}

} // namespace trinca
