// The smallest Qt Widgets program that shows a window of the application's size: the yardstick
// of the start-up benchmark. It quits once its first frame is drawn.
#include "QuitAtFirstFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(412, 915);
    QuitAtFirstFrame quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
