#pragma once

// Ends the program once the window it watches has drawn its first frame: the start-up
// benchmark times programs from their start to that frame. On an X server the benchmark watches
// the screen for that frame itself and ends the program (TRINCA_STAY_OPEN set): a window gone at
// once could leave the screen before it is seen.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

class QuitAtFirstFrame : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !std::getenv("TRINCA_STAY_OPEN"))
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};
