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
    window.resize(Theme::kPhoneWidth, Theme::kPhoneHeight);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget;
    bar->setObjectName("barraTitulo");
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setMinimumHeight(56);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->addWidget(new QLabel(QString::fromStdString(shellText(ShellText::BienvenidaTitulo))),
                         1);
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
    pageLayout->addWidget(exit);
    pageLayout->addStretch(1);
    scroll->setWidget(page);

    QuitAtFirstFrame quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
