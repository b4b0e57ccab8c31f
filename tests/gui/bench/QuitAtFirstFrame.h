#pragma once

// Ends the program once the window it watches has drawn its first frame: the start-up
// benchmark times programs from their start to that frame.
#include <QApplication>
#include <QEvent>
#include <QTimer>

class QuitAtFirstFrame : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};
