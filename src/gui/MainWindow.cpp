#include "gui/MainWindow.h"

#include "app/Appearance.h"
#include "gui/GuiTexts.h"
#include "gui/PdfViewer.h"
#include "gui/QtRuntime.h"
#include "gui/ResourcePaths.h"
#include "gui/ShareSheet.h"
#include "gui/Theme.h"
#include "gui/WidgetInputDriver.h"
#include "platform/AtomicFile.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace trinca {

MainWindow::MainWindow(QtRuntime& runtime, bool scripted, QSize size)
    : runtime_(runtime), scripted_(scripted),
      renderer_(runtime.app(), runtime.app().documents(), ResourcePaths::imagesDir()) {
    setObjectName("ventana");
    setWindowTitle("Trinca");
    // The back arrow, the busy label, the notice and the bar's slot are made the first time
    // they are needed: the first screen shows none of them, and each widget made is one more to
    // style before its first frame.
    titleBar_ = new QWidget(this);
    titleBar_->setObjectName("barraTitulo");
    titleBar_->setAttribute(Qt::WA_StyledBackground);
    titleBar_->setMinimumHeight(56);
    auto* barLayout = new QHBoxLayout(titleBar_);
    barLayout->setContentsMargins(4, 4, Theme::kMargin, 4);
    title_ = new QLabel(titleBar_);
    title_->setObjectName("titulo");
    title_->setWordWrap(true);
    barLayout->addWidget(title_, 1);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("desplazamiento");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A finger drags the page, with momentum; a mouse still clicks and wheels as before.
    QScroller::grabGesture(scroll_->viewport(), QScroller::TouchGesture);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar_);
    // The screen's bar, below what scrolls; beside it when the window is wider than tall.
    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    body_->setSpacing(0);
    body_->addWidget(scroll_, 1);
    layout->addLayout(body_, 1);

    // A size asked for is taken as it is; the phone shape is bounded by the desktop's room.
    if (!size.isValid()) {
        size = QSize(Theme::kPhoneWidth, Theme::kPhoneHeight);
        if (!scripted_)
            if (QScreen* screen = QApplication::primaryScreen())
                size = size.boundedTo(screen->availableSize() - QSize(0, 48));
    }
    resize(size);

    renderer_.afterInput = [this] { refresh(); };
    renderer_.barChanged = [this] {
        if (fitBar())
            keepInSight(QApplication::focusWidget());
    };
    // The field the user goes to edit comes out from under the bar (and the keyboard), once the
    // press that reached it is over.
    renderer_.fieldActive = [this](QWidget* field) {
        QTimer::singleShot(0, field, [this, field] { keepInSight(field); });
    };
    connect(&frames_, &QTimer::timeout, this, &MainWindow::frame);
    frames_.setInterval(int(App::kFrameMicros / 1000));

    QtPlatform& platform = runtime_.platform();
    platform.onCapture = [this](const std::string& path, int scale) {
        pendingCaptures_.emplace_back(path, scale);
    };
    platform.onShare = [this](const std::vector<std::string>& paths) { share(paths); };
    connect(&captures_, &CaptureWriter::written, this, [this](const QString& path, QString error) {
        runtime_.app().fileWritten(path.toStdString(), error.toStdString());
        refresh();
    });
    platform.onTellUser = [this](const std::string& message) {
        QLabel* notice = this->notice();
        notice->setText(QString::fromStdString(message));
        notice->show();
        QTimer::singleShot(12000, notice, &QLabel::hide);
    };
    platform.onQuit = [this] {
        if (!scripted_)
            QTimer::singleShot(0, qApp, &QApplication::quit);
    };
}

void MainWindow::refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    App& app = runtime_.app();
    // The user's choice of theme, drawn as soon as it is made.
    const Theme::Look look{look_.dark, appearance(app).highContrast};
    if (look != look_) {
        look_ = look;
        Theme::apply(*qApp, look);
    }
    if (QWidget* page = renderer_.sync()) {
        QWidget* old = scroll_->takeWidget();
        scroll_->setWidget(page);
        scroll_->verticalScrollBar()->setValue(0);
        if (old) {
            old->hide();
            old->deleteLater();
        }
        if (QWidget* oldBar = barSlot_ ? barSlot_->takeWidget() : nullptr) {
            oldBar->blockSignals(true);
            oldBar->hide();
            oldBar->deleteLater();
        }
        if (QWidget* bar = renderer_.bar())
            barSlot()->setWidget(bar);
        if (barSlot_)
            barSlot_->setVisible(renderer_.bar() != nullptr);
    }
    const bool barMoved = fitBar();
    // A field that turned wrong shows its error line; else the field being edited stays in
    // sight when the bar grew over it.
    const auto wrong = renderer_.takeNewErrors();
    if (!wrong.empty())
        keepInSight(renderer_.widget(wrong.front()));
    else if (barMoved)
        keepInSight(QApplication::focusWidget());
    const ScreenInstance* s = app.current();
    title_->setText(s ? QString::fromStdString(s->shownTitle()) : QString());
    const bool canGoBack = app.canGoBack();
    if (canGoBack || back_)
        backButton()->setVisible(canGoBack);
    title_->setContentsMargins(canGoBack ? 0 : Theme::kMargin - 4, 0, 0, 0);
    const bool timed = s && (!s->def->perFrame.empty() || !s->sequences.empty());
    if (!scripted_ && timed && !frames_.isActive()) {
        clock_.start();
        frames_.start();
    } else if (!timed) {
        frames_.stop();
    }
    // Once the posted layout events have run, the page has its final geometry; a script calls
    // flushCaptures itself after letting them run.
    if (!pendingCaptures_.empty() && !scripted_)
        QTimer::singleShot(0, this, &MainWindow::flushCaptures);
    refreshing_ = false;
}

void MainWindow::flushCaptures() {
    if (pendingCaptures_.empty())
        return;
    if (QWidget* page = scroll_->widget())
        if (page->layout())
            page->layout()->activate();
    auto captures = std::move(pendingCaptures_);
    pendingCaptures_.clear();
    QWidget* page = scroll_->widget();
    QWidget* drawn = page ? page : surface();
    // A picture to share and print is drawn light, whatever the theme on the screen, as the
    // page draws its own.
    Theme::LightFor light(drawn, look_);
    for (const auto& [path, scale] : captures) {
        if (page)
            captures_.capture(page, QString::fromStdString(path), scale, contentArea(page));
        else
            captures_.capture(surface(), QString::fromStdString(path), scale);
    }
    if (scripted_)
        captures_.waitAll();
}

// What the page shows, with a margin: no empty space below the last text, and none of the
// controls that are hidden at the moment.
QRect MainWindow::contentArea(QWidget* page) {
    QRect content;
    for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(page) && !child->geometry().isEmpty())
            content |= child->geometry();
    if (content.isEmpty())
        return page->rect();
    const int m = Theme::kMargin;
    return content.adjusted(-m, -m, m, m) & page->rect();
}

void MainWindow::share(const std::vector<std::string>& paths) {
    QStringList files;
    for (const auto& p : paths)
        files << QString::fromStdString(p);
    // A capture asked for in this pass has not even started yet.
    if (!pendingCaptures_.empty())
        flushCaptures();
    setBusy(true);
    ++waitingShares_;
    auto send = std::make_shared<std::function<void(int)>>();
    *send = [this, files, send](int i) {
        if (i < files.size() && captures_.pending(files[i])) {
            captures_.whenWritten(files[i], [send, i] { (*send)(i + 1); });
            return;
        }
        if (i + 1 < files.size()) {
            (*send)(i + 1);
            return;
        }
        if (--waitingShares_ == 0)
            setBusy(false);
        if (runtime_.platform().external())
            ShareSheet::share(files);
        *send = nullptr; // breaks the cycle
    };
    (*send)(0);
}

QToolButton* MainWindow::backButton() {
    if (!back_) {
        back_ = new QToolButton(titleBar_);
        back_->setObjectName(WidgetInputDriver::kBackButtonName);
        back_->setText("←");
        back_->setAccessibleName(guiText(GuiText::Volver));
        back_->setToolTip(guiText(GuiText::Volver));
        back_->hide();
        static_cast<QBoxLayout*>(titleBar_->layout())->insertWidget(0, back_);
        connect(back_, &QToolButton::clicked, this, &MainWindow::goBack);
    }
    return back_;
}

QLabel* MainWindow::notice() {
    if (!notice_) {
        notice_ = new QLabel(this);
        notice_->setObjectName("aviso");
        notice_->setWordWrap(true);
        notice_->setContentsMargins(Theme::kMargin, Theme::kMargin / 2, Theme::kMargin,
                                    Theme::kMargin / 2);
        notice_->setAttribute(Qt::WA_StyledBackground);
        notice_->hide();
        // Above the screen, under the title bar.
        static_cast<QBoxLayout*>(layout())->insertWidget(1, notice_);
    }
    return notice_;
}

QScrollArea* MainWindow::barSlot() {
    if (!barSlot_) {
        barSlot_ = new QScrollArea(this);
        barSlot_->setObjectName("ranuraBarra");
        barSlot_->setWidgetResizable(true);
        barSlot_->setFrameShape(QFrame::NoFrame);
        barSlot_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        barSlot_->hide();
        body_->addWidget(barSlot_);
    }
    return barSlot_;
}

void MainWindow::setBusy(bool busy) {
    if (!busy_ && busy) {
        busy_ = new QLabel(guiText(GuiText::PreparandoImagen), titleBar_);
        busy_->setObjectName("ocupado");
        titleBar_->layout()->addWidget(busy_);
    }
    if (busy_)
        busy_->setVisible(busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::goBack() {
    if (!runtime_.app().canGoBack())
        return;
    runtime_.app().userBack();
    refresh();
}

namespace {
// Below this height (a small phone upright) the bar's answer takes a smaller font.
constexpr int kLowWindow = 760;
} // namespace

bool MainWindow::fitBar() {
    const bool wide = width() > height();
    body_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (!barSlot_)
        return false;
    barSlot_->setProperty("apaisado", wide);
    QWidget* bar = barSlot_->widget();
    if (!bar || !bar->layout())
        return false;
    const QSize before = barSlot_->size();
    if (wide) {
        // Form and answer side by side: the answer's column is as high as the window.
        barSlot_->setMinimumHeight(0);
        barSlot_->setMaximumHeight(QWIDGETSIZE_MAX);
        barSlot_->setFixedWidth(width() * 2 / 5);
        return barSlot_->width() != before.width();
    }
    barSlot_->setMinimumWidth(0);
    barSlot_->setMaximumWidth(QWIDGETSIZE_MAX);
    // In a short window the answer and the buttons are set smaller and the bar's edges thinner,
    // so that they, the method's labels and the first line of the advice fit in the third.
    const bool low = height() < kLowWindow;
    if (barSlot_->property("bajo").toBool() != low) {
        barSlot_->setProperty("bajo", low);
        for (QWidget* w : bar->findChildren<QWidget*>()) {
            w->style()->unpolish(w);
            w->style()->polish(w);
        }
    }
    const int edge = low ? 4 : 8;
    bar->layout()->setContentsMargins(Theme::kMargin, edge, Theme::kMargin, edge);
    bar->layout()->activate();
    // Measured without the room of a scroll bar, so that one never makes it need more.
    const int bare = width() - barSlot_->verticalScrollBar()->sizeHint().width();
    const int needed = bar->layout()->totalHeightForWidth(bare) + 1;
    // A third of the window at most, whatever it shows: the form above it stays the larger
    // part; beyond, it scrolls.
    const int room = height() / 3;
    const int h = std::min(needed > 0 ? needed : bar->sizeHint().height(), room);
    barSlot_->setFixedHeight(h);
    return h != before.height();
}

void MainWindow::keepInSight(QWidget* w) {
    QWidget* page = scroll_->widget();
    if (!w || !page || !page->isAncestorOf(w) ||
        !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
        return;
    // The geometry the pending layouts give, with the bar at its new height.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The whole cell: caption, field and the error line under it.
    QWidget* cell = w->parentWidget() != page ? w->parentWidget() : w;
    scroll_->ensureWidgetVisible(cell, 0, Theme::kSpacing / 2);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBar();
    // A window made smaller (a phone's keyboard opening) keeps the field being edited in sight.
    keepInSight(QApplication::focusWidget());
}

bool MainWindow::event(QEvent* event) {
    // The platform tells every window when its theme changed (the desktop turned dark, say).
    if (event->type() == QEvent::ThemeChange && systemDark_) {
        const Theme::Look look{systemDark_(), look_.highContrast};
        if (look != look_) {
            look_ = look;
            Theme::apply(*qApp, look);
        }
    }
    return QWidget::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) {
        goBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::frame() {
    long long micros = clock_.nsecsElapsed() / 1000;
    clock_.restart();
    runtime_.app().advanceTime(std::max<long long>(micros, 1));
    refresh();
}

bool MainWindow::onscreen(const std::string& name) const {
    QWidget* w = renderer_.widget(name);
    if (!w || !w->isVisibleTo(this))
        return false;
    // Each ancestor clips what it shows of its children: the scroll area's viewport above all.
    QRect seen = w->rect();
    for (QWidget* p = w; p && p != this; p = p->parentWidget()) {
        seen = seen.intersected(p->rect());
        seen.translate(p->pos());
    }
    seen = seen.intersected(rect());
    if (w->rect().isEmpty()) {
        // Nothing to see (an empty label): in sight when its place is.
        QPoint at = w->mapTo(this, QPoint());
        QWidget* clip = w->parentWidget();
        for (; clip && clip != this; clip = clip->parentWidget())
            if (!QRect(clip->mapTo(this, QPoint()), clip->size()).adjusted(0, 0, 1, 1).contains(at))
                return false;
        return rect().adjusted(0, 0, 1, 1).contains(at);
    }
    return seen.size() == w->size();
}

bool MainWindow::snapshot(const QString& path) {
    // PDF pages are drawn by worker threads; give them a moment to arrive.
    const auto children = findChildren<QWidget*>();
    if (std::any_of(children.begin(), children.end(), isPdfViewer)) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    }
    QImage image = grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    try {
        writeFileAtomic(std::filesystem::path(path.toStdString()),
                        std::string_view(png.constData(), std::size_t(png.size())));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace trinca
