#include "gui/CaptureWriter.h"

#include "gui/BandedCapture.h"
#include "platform/AtomicFile.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent>
#include <optional>
#include <vector>

namespace trinca {

namespace {
// Each worker costs its band buffer and about 2 MB of its own glyph caches and deflate state
// (measured by the capture benchmark); six keep a capture within about 24 MB, and more gain
// little: six already make a 40-megapixel capture about five times as fast as one.
constexpr int kMaxWorkers = 6;
// What the band buffers of one capture may take together; it sets how tall a band is. Bands
// lower than 64 rows cost more in replaying the recording than they save.
constexpr std::size_t kBandBudget = 6 * 1024 * 1024;

// Qt's pool: one thread per core. Its threads keep their glyph caches between captures, so
// drawing the same text again is cheap; and the raster engine, which hands pieces of large fills
// to that pool and waits for them, draws on the pool's own threads without doing so.
QThreadPool& bandPool() {
    return *QThreadPool::globalInstance();
}
} // namespace

struct CaptureWriter::Job {
    QFutureWatcher<QString>* watcher = nullptr;
    std::vector<std::function<void()>> then;
};

CaptureWriter::CaptureWriter(QObject* parent) : QObject(parent) {}

CaptureWriter::~CaptureWriter() {
    waitAll();
}

void CaptureWriter::capture(QWidget* widget, const QString& path, int scale, QRect area) {
    if (area.isNull())
        area = widget->rect();
    // A second capture to the same file is written after the first, so the last one wins; the
    // user-interface thread never waits for it.
    std::vector<std::function<void()>> waiting;
    std::optional<QFuture<QString>> previous;
    if (auto it = jobs_.find(path); it != jobs_.end()) {
        previous = it->second->watcher->future();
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
    auto* watcher = new QFutureWatcher<QString>(this);
    job->watcher = watcher;
    job->then = std::move(waiting);
    jobs_[path] = std::move(job);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, path, watcher] {
        const QString error = watcher->result();
        std::vector<std::function<void()>> callbacks;
        auto it = jobs_.find(path);
        if (it != jobs_.end() && it->second->watcher == watcher) {
            callbacks = std::move(it->second->then);
            jobs_.erase(it);
        }
        watcher->deleteLater();
        emit written(path, error);
        for (auto& f : callbacks)
            f();
    });
    auto write = [picture, pixels, factor, path, scale] {
        QString why;
        return writeBanded(*picture, pixels * scale, factor, path, 0, &why) ? QString() : why;
    };
    if (previous)
        watcher->setFuture(
            previous->then(QtFuture::Launch::Async, [write](const QString&) { return write(); }));
    else
        watcher->setFuture(QtConcurrent::run(write));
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
        QFutureWatcher<QString>* watcher = jobs_.begin()->second->watcher;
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
                                const QString& path, int bandRows, QString* why) {
    const auto failed = [why](const std::string& reason) {
        if (why)
            *why = QString::fromStdString(reason);
        return false;
    };
    if (pixels.isEmpty())
        return failed("la pantalla no tiene tamaño");
    QThreadPool& pool = bandPool();
    const int rowsTotal = pixels.height();
    const std::size_t rowBytes = std::size_t(pixels.width()) * 4;
    int workers = std::clamp(pool.maxThreadCount(), 1, kMaxWorkers);
    if (bandRows <= 0)
        bandRows = std::clamp(int(kBandBudget / (std::size_t(workers) * rowBytes)), 64, 256);
    const int bands = (rowsTotal + bandRows - 1) / bandRows;
    workers = std::min(workers, bands);
    try {
        AtomicFileWriter file(std::filesystem::path(path.toStdString()));
        BandedCapture capture(picture, pixels, scale, bandRows, file);
        // This thread is one of the workers. A helper not yet started when it is waited for
        // runs on this thread, so a busy pool cannot hold the capture up.
        std::vector<QFuture<void>> helpers;
        for (int i = 1; i < workers; ++i)
            helpers.push_back(QtConcurrent::run(&pool, [&capture] { capture.work(); }));
        capture.work();
        for (QFuture<void>& f : helpers)
            f.waitForFinished();
        if (!capture.finish())
            return failed("no se pudo componer la imagen");
        file.commit();
    } catch (const std::exception& e) {
        return failed(writeFailureReason(e));
    }
    return true;
}

} // namespace trinca
