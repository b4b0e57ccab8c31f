/*
 * Hands requests on to Qt or to the callbacks set on the object; a request whose callback is empty
 * is dropped silently.
 */
#include "gui/QtPlatform.h"

#include "gui/AccelerometerSource.h"

#include <QDesktopServices>
#include <QUrl>

namespace trinca {

void QtPlatform::openUrl(const std::string& url) {
    if (external_)
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtPlatform::share(const std::vector<std::string>& paths) {
    if (onShare)
        onShare(paths);
}

void QtPlatform::requestCapture(const std::string& path, int scale) {
    if (onCapture)
        onCapture(path, scale);
}

bool QtPlatform::accelerometerAvailable() const {
    // Scripted tilt counts as an accelerometer even where the source has none; acceleration()
    // reads the same source in both cases.
    return scriptedTilt_ || accelerometer_.available();
}

Acceleration QtPlatform::acceleration() {
    return accelerometer_.reading();
}

void QtPlatform::tellUser(const std::string& message) {
    if (onTellUser)
        onTellUser(message);
}

void QtPlatform::quit() {
    if (onQuit)
        onQuit();
}

} // namespace trinca
