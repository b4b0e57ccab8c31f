#pragma once

#include "gui/CaptureWriter.h"
#include "gui/ScreenRenderer.h"
#include "gui/Theme.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace trinca {

class QtRuntime;

// The application's window: a title bar with the screen's title and its back action, and the
// current screen below it, scrolling when it is longer than the window.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // `scripted`: a script drives the application, so time passes only when it says so and
    // captures are written before the next command.
    MainWindow(QtRuntime& runtime, bool scripted, QSize size = {});

    // Draws what changed in the core and does what it asked for once drawn.
    void refresh();
    // Writes a picture of the window as it is now; false when the file could not be written.
    bool snapshot(const QString& path);
    // Starts the captures the core asked for; a script waits for them to be written.
    void flushCaptures();
    // Whether the element's widget lies wholly inside the window as it is scrolled now.
    bool onscreen(const std::string& name) const;

    // The theme applied at start: the system's scheme, and the user's choice, which the window
    // follows from then on.
    void setLook(Theme::Look look) { look_ = look; }
    // Follows the system's light or dark scheme when it changes while the window is open, as
    // `systemDark` tells it (unset: the window keeps the scheme it was given).
    void followSystemScheme(std::function<bool()> systemDark) {
        systemDark_ = std::move(systemDark);
    }

    ScreenRenderer& renderer() { return renderer_; }
    CaptureWriter& captures() { return captures_; }
    // What a capture draws: the whole window.
    QWidget* surface() { return this; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void goBack();
    void frame();
    void share(const std::vector<std::string>& paths);
    static QRect contentArea(QWidget* page);
    void setBusy(bool busy);
    // Made the first time they are needed.
    QToolButton* backButton();
    QLabel* notice();
    QScrollArea* barSlot();
    // The bar takes the height it needs, up to a third of the window, beyond which it scrolls;
    // in a window wider than tall it is a column beside the form. Returns whether it moved.
    bool fitBar();
    // Scrolls the form so that the field w (with its caption and error line) is in sight.
    void keepInSight(QWidget* w);

    QtRuntime& runtime_;
    bool scripted_;
    ScreenRenderer renderer_;
    CaptureWriter captures_;
    QWidget* titleBar_;
    QLabel* title_;
    QToolButton* back_ = nullptr;
    QLabel* busy_ = nullptr;
    QLabel* notice_ = nullptr;
    QScrollArea* scroll_;
    QScrollArea* barSlot_ = nullptr;
    QBoxLayout* body_;
    QTimer frames_;
    QElapsedTimer clock_;
    std::vector<std::pair<std::string, int>> pendingCaptures_;
    int waitingShares_ = 0;
    bool refreshing_ = false;
    Theme::Look look_;
    std::function<bool()> systemDark_;
};

} // namespace trinca
