#include "gui/WidgetInputDriver.h"

#include "gui/ScreenRenderer.h"
#include "gui/SignaturePad.h"
#include "ui/App.h"
#include "ui/AppInputDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace trinca {

namespace {
// The core took an action that no widget stood for: the window is missing something.
void warnMissing(const std::string& what) {
    qWarning("trinca: ninguna ventana muestra %s; la acción ha ido directa al núcleo",
             what.c_str());
}
// A user scrolls to what they touch, and the page brings it into view as it is touched: the widget
// comes into the window before the touch, so that what is in sight afterwards is the same.
void bringIntoView(QWidget* widget) {
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(widget);
}
} // namespace

void WidgetInputDriver::click(QWidget* widget, const QPoint& at) {
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void WidgetInputDriver::key(QWidget* widget, int key, int modifiers) {
    auto mods = Qt::KeyboardModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(widget, &release);
}

void WidgetInputDriver::call(const std::string& handler) {
    const ScreenInstance* s = app_.current();
    if (s) {
        for (const Element& e : s->elements) {
            if (e.kind != ElementKind::Button || e.photo || e.action != handler)
                continue;
            if (e.visible && renderer_.reveal(e.name))
                settle_();
            auto* b = qobject_cast<QPushButton*>(renderer_.widget(e.name));
            if (b && b->isVisible() && b->isEnabled()) {
                bringIntoView(b);
                click(b, b->rect().center());
                settle_();
                return;
            }
        }
    }
    app_.userCall(handler);
    warnMissing("el botón de " + handler);
}

void WidgetInputDriver::reveal(const std::string& name) {
    if (renderer_.reveal(name))
        settle_();
}

// The title bar's back arrow, as a user taps it.
void WidgetInputDriver::back() {
    QWidget* page = renderer_.page();
    auto* arrow = page ? page->window()->findChild<QToolButton*>(kBackButtonName) : nullptr;
    if (app_.canGoBack() && arrow && arrow->isVisible() && arrow->isEnabled()) {
        click(arrow, arrow->rect().center());
        settle_();
        return;
    }
    app_.userBack();
    warnMissing("la flecha de volver");
}

bool WidgetInputDriver::enterText(const std::string& name, const std::string& text) {
    reveal(name);
    auto* edit = qobject_cast<QLineEdit*>(renderer_.widget(name));
    if (!edit)
        return false;
    bringIntoView(edit);
    const QString wanted = QString::fromStdString(text);
    if (edit->text() == wanted)
        return false;
    edit->setFocus(Qt::OtherFocusReason);
    key(edit, Qt::Key_A, Qt::ControlModifier);
    if (wanted.isEmpty()) {
        key(edit, Qt::Key_Backspace);
    } else {
        // Text comes in as a phone keyboard delivers it: one commit that replaces the selection.
        QInputMethodEvent commit;
        commit.setCommitString(wanted);
        QApplication::sendEvent(edit, &commit);
    }
    settle_();
    return true;
}

void WidgetInputDriver::edit(const std::string& name, const std::string& text) {
    if (!enterText(name, text))
        app_.userEdit(name, text);
}

void WidgetInputDriver::type(const std::string& name, const std::string& text) {
    if (!enterText(name, text)) {
        app_.userEdit(name, text);
        settle_();
    }
    // The text-changed action may have changed the screen.
    if (auto* edit = qobject_cast<QLineEdit*>(renderer_.widget(name))) {
        // An unchanged field is not dirty, so Return is what ends its editing.
        key(edit, Qt::Key_Return);
        settle_();
    } else if (app_.findElement(name)) {
        app_.userEndEdit(name);
    }
}

void WidgetInputDriver::select(const std::string& name, int index) {
    reveal(name);
    auto* combo = qobject_cast<QComboBox*>(renderer_.widget(name));
    if (!combo || index < 0 || index >= combo->count()) {
        app_.userSelect(name, index);
        warnMissing(name);
        return;
    }
    if (combo->currentIndex() == index)
        return;
    bringIntoView(combo);
    click(combo, combo->rect().center());
    if (!combo->view()->isVisible())
        combo->showPopup();
    QAbstractItemView* view = combo->view();
    QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(item);
    click(view->viewport(), view->visualRect(item).center());
    // A release right after the pop-up opened counts as the opening tap; confirm with Return.
    if (view->isVisible())
        key(view, Qt::Key_Return);
    settle_();
}

void WidgetInputDriver::check(const std::string& name, bool on) {
    reveal(name);
    auto* box = qobject_cast<QCheckBox*>(renderer_.widget(name));
    if (!box) {
        app_.userCheck(name, on);
        warnMissing(name);
        return;
    }
    if (box->isChecked() == on)
        return;
    bringIntoView(box);
    QStyleOptionButton option;
    option.initFrom(box);
    QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    click(box, indicator.center());
    settle_();
}

void WidgetInputDriver::row(const std::string& name, int oneBased) {
    auto rows = renderer_.rowWidgets(name);
    if (oneBased < 1 || oneBased > int(rows.size())) {
        app_.userRow(name, oneBased);
        warnMissing(name + " " + std::to_string(oneBased));
        return;
    }
    QWidget* b = rows[std::size_t(oneBased - 1)];
    bringIntoView(b);
    click(b, b->rect().center());
    settle_();
}

// The picture a file chooser would give: the core refuses a screen without a photo button in
// use in its own words.
void WidgetInputDriver::photo(const std::filesystem::path& file) {
    const ScreenInstance* s = app_.current();
    if (s)
        for (const Element& e : s->elements) {
            if (e.kind != ElementKind::Button || !e.photo)
                continue;
            auto* b = qobject_cast<QPushButton*>(renderer_.widget(e.name));
            if (b && b->isVisible() && b->isEnabled()) {
                app_.checkPhotoFile(file);
                bringIntoView(b);
                renderer_.photoChosen(file.string());
                settle_();
                return;
            }
            break;
        }
    app_.userPhotoFile(file);
    warnMissing("el botón de foto");
}

// The test stroke as a mouse draws it: press, a move to each corner of the zigzag, release.
void WidgetInputDriver::sign() {
    const std::string name = app_.signaturePad();
    auto* pad = name.empty() ? nullptr : qobject_cast<SignaturePad*>(renderer_.widget(name));
    if (!pad || !pad->isVisible()) {
        AppInputDriver(app_).sign();
        if (!name.empty())
            warnMissing("el panel de firma");
        return;
    }
    bringIntoView(pad);
    const SignatureStroke stroke = testSignatureStroke();
    auto send = [pad](QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, pad->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pad, &event);
    };
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const QPointF at = pad->toWidget(stroke[i]);
        if (i == 0)
            send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, pad->toWidget(stroke.back()), Qt::LeftButton, Qt::NoButton);
    settle_();
}

} // namespace trinca
