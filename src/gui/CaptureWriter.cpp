#include "gui/CaptureWriter.h"

#include "gui/PngBandEncoder.h"
#include "platform/AtomicFile.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent>
#include <deque>
#include <vector>

namespace trinca {

struct CaptureWriter::Job {
    QFutureWatcher<bool>* watcher = nullptr;
    std::vector<std::function<void()>> then;
};

CaptureWriter::CaptureWriter(QObject* parent) : QObject(parent) {}

CaptureWriter::~CaptureWriter() {
    waitAll();
}

void CaptureWriter::capture(QWidget* widget, const QString& path, int scale, QRect area) {
    if (area.isNull())
        area = widget->rect();
    // A second capture to the same file waits for the first, so the last one wins.
    std::vector<std::function<void()>> waiting;
    if (auto it = jobs_.find(path); it != jobs_.end()) {
        it->second->watcher->waitForFinished();
        waiting = std::move(it->second->then);
    }
    auto picture = std::make_shared<QPicture>();
    {
        QPainter p(picture.get());
        widget->render(&p, QPoint(), QRegion(area),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const double ratio = widget->devicePixelRatioF();
    const QSize pixels = area.size() * ratio;
    const double factor = ratio * scale;
    auto job = std::make_unique<Job>();
    auto* watcher = new QFutureWatcher<bool>(this);
    job->watcher = watcher;
    job->then = std::move(waiting);
    jobs_[path] = std::move(job);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, path, watcher] {
        bool ok = watcher->result();
        std::vector<std::function<void()>> callbacks;
        auto it = jobs_.find(path);
        if (it != jobs_.end() && it->second->watcher == watcher) {
            callbacks = std::move(it->second->then);
            jobs_.erase(it);
        }
        watcher->deleteLater();
        emit written(path, ok);
        for (auto& f : callbacks)
            f();
    });
    watcher->setFuture(QtConcurrent::run([picture, pixels, factor, path, scale] {
        return writeBanded(*picture, pixels * scale, factor, path);
    }));
}

bool CaptureWriter::pending(const QString& path) const {
    return jobs_.count(path) != 0;
}

void CaptureWriter::whenWritten(const QString& path, std::function<void()> then) {
    auto it = jobs_.find(path);
    if (it == jobs_.end()) {
        then();
        return;
    }
    it->second->then.push_back(std::move(then));
}

void CaptureWriter::waitAll() {
    while (!jobs_.empty()) {
        QFutureWatcher<bool>* watcher = jobs_.begin()->second->watcher;
        watcher->waitForFinished();
        // Delivers the finished signal, which removes the job.
        QCoreApplication::sendPostedEvents(watcher);
        QCoreApplication::processEvents();
        auto it = jobs_.begin();
        if (it != jobs_.end() && it->second->watcher == watcher) {
            auto callbacks = std::move(it->second->then);
            jobs_.erase(it);
            for (auto& f : callbacks)
                f();
        }
    }
}

bool CaptureWriter::writeBanded(const QPicture& picture, QSize pixels, double scale,
                                const QString& path, int bandRows) {
    if (pixels.isEmpty())
        return false;
    const auto width = static_cast<std::uint32_t>(pixels.width());
    const auto height = static_cast<std::uint32_t>(pixels.height());
    const QByteArray commands(picture.data(), picture.size());
    const int rowsTotal = pixels.height();
    // Each band is drawn and compressed on its own thread, on its own copy of the recording
    // (replaying one is not thread-safe).
    auto work = [&commands, pixels, scale, bandRows, width, rowsTotal](int top) {
        QPicture copy;
        copy.setData(commands.constData(), uint(commands.size()));
        QImage band(pixels.width(), bandRows, QImage::Format_RGBX8888);
        band.fill(Qt::white);
        QPainter p(&band);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        p.translate(0, -top);
        p.scale(scale, scale);
        p.drawPicture(0, 0, copy);
        p.end();
        const int rows = std::min(bandRows, rowsTotal - top);
        return PngBandEncoder::compress(band.constBits(), rows, width,
                                        std::size_t(band.bytesPerLine()), top + rows >= rowsTotal);
    };
    // A few bands in flight keep the cores busy while memory stays at a few bands. The threads
    // live on between bands and captures: each keeps its glyph cache, and drawing the same text
    // again is then cheap.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
        p->setExpiryTimeout(60000);
        return p;
    }();
    const int ahead = pool->maxThreadCount() + 1;
    std::deque<QFuture<PngBandEncoder::Band>> inFlight;
    int next = 0;
    auto launch = [&] {
        while (int(inFlight.size()) < ahead && next < rowsTotal) {
            inFlight.push_back(QtConcurrent::run(pool, work, next));
            next += bandRows;
        }
    };
    PngBandEncoder png(width, height);
    launch();
    while (!inFlight.empty()) {
        PngBandEncoder::Band band = inFlight.front().result();
        inFlight.pop_front();
        launch();
        png.append(std::move(band));
    }
    std::string bytes = png.finish();
    if (bytes.empty())
        return false;
    try {
        writeFileAtomic(std::filesystem::path(path.toStdString()), bytes);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace trinca
