// The application's first screen built by hand from plain Qt widgets, with the application's
// theme and texts and nothing else: no core, no store, no renderer. The start-up benchmark runs
// it beside `trinca` to tell Qt's own cost of drawing that screen from the application's cost.
// It quits once its first frame is drawn.
#include "QuitAtFirstFrame.h"
#include "app/ShellTexts.h"
#include "gui/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace trinca;

namespace {
QLabel* paragraph(ShellText text) {
    auto* label = new QLabel(QString::fromStdString(shellText(text)));
    label->setWordWrap(true);
    label->setProperty("estilo", Theme::styleClass(Style::Paragraph));
    return label;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Theme::apply(app);
    QWidget window;
    // The phone shape, bounded by the desktop's room as the application's is on a display;
    // offscreen the benchmark runs the application's script, which takes the whole shape.
    QSize size(Theme::kPhoneWidth, Theme::kPhoneHeight);
    if (QScreen* screen = QApplication::primaryScreen();
        screen && QGuiApplication::platformName() != "offscreen")
        size = size.boundedTo(screen->availableSize() - QSize(0, 48));
    window.resize(size);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget;
    bar->setObjectName("barraTitulo");
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setMinimumHeight(56);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, Theme::kMargin, 4);
    auto* title = new QLabel(QString::fromStdString(shellText(ShellText::BienvenidaTitulo)));
    title->setContentsMargins(Theme::kMargin - 4, 0, 0, 0);
    barLayout->addWidget(title, 1);
    layout->addWidget(bar);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);
    auto* page = new QWidget;
    page->setObjectName("pagina");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(Theme::kMargin, Theme::kMargin, Theme::kMargin, Theme::kMargin);
    pageLayout->setSpacing(Theme::kSpacing);
    pageLayout->addWidget(paragraph(ShellText::Bienvenida));
    pageLayout->addWidget(paragraph(ShellText::BienvenidaAviso));
    pageLayout->addWidget(
        new QCheckBox(QString::fromStdString(shellText(ShellText::NoVolverAMostrar))));
    pageLayout->addWidget(new QPushButton(QString::fromStdString(shellText(ShellText::Continuar))));
    auto* exit = new QPushButton(QString::fromStdString(shellText(ShellText::Salir)));
    exit->setProperty("estilo", Theme::styleClass(Style::Link));
    // A link is underlined, as the application draws it.
    QFont underlined = exit->font();
    underlined.setUnderline(true);
    exit->setFont(underlined);
    pageLayout->addWidget(exit);
    pageLayout->addStretch(1);
    scroll->setWidget(page);

    QuitAtFirstFrame quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
