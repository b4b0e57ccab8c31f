#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPicture>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace trinca {

// Screen captures to PNG. The widget is recorded as drawing commands on the user-interface
// thread (vector text and pictures stay sharp when scaled); a worker replays them in bands at
// the capture's scale, encodes each band as it is drawn and writes the file atomically.
class CaptureWriter : public QObject {
    Q_OBJECT
  public:
    explicit CaptureWriter(QObject* parent = nullptr);
    ~CaptureWriter() override;

    // Starts a capture of the widget as it is now, or of that area of it; `scale` multiplies
    // its pixel size.
    void capture(QWidget* widget, const QString& path, int scale, QRect area = {});
    bool pending(const QString& path) const;
    // Runs `then` on this thread once no capture to `path` is pending (at once when none is).
    void whenWritten(const QString& path, std::function<void()> then);
    // Blocks until every capture is written.
    void waitAll();

    // Draws the recording into a PNG file, band by band, on one thread per core; `bandRows`
    // 0 picks the height of a band from the number of threads. False when the file could not
    // be written, and `why` says why, for the user.
    static bool writeBanded(const QPicture& picture, QSize pixels, double scale,
                            const QString& path, int bandRows = 0, QString* why = nullptr);

  signals:
    // `error` is empty when the file is whole on disk, else why not, for the user.
    void written(const QString& path, const QString& error);

  private:
    struct Job;
    std::map<QString, std::unique_ptr<Job>> jobs_;
};

} // namespace trinca
