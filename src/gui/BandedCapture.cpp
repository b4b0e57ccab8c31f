/*
 * Draws a recorded picture into a PNG in horizontal bands, on several threads. Each worker claims
 * band numbers from next_, draws and compresses without the lock, then calls deliver(), which
 * appends bands to the encoder in order under mutex_; the encoder's bytes gather in buffer_ on
 * their way to the file. finish() must run after the workers and leaves committing the file to its
 * caller.
 */
#include "gui/BandedCapture.h"

#include "platform/AtomicFile.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

namespace trinca {

namespace {
constexpr std::size_t kWriteChunk = 256 * 1024;
}

BandedCapture::BandedCapture(const QPicture& picture, QSize pixels, double scale, int bandRows,
                             AtomicFileWriter& file)
    : commands_(picture.data(), qsizetype(picture.size())), pixels_(pixels), scale_(scale),
      bandRows_(bandRows), bands_((pixels.height() + bandRows - 1) / bandRows), file_(file),
      png_(std::uint32_t(pixels.width()), std::uint32_t(pixels.height()),
           [this](std::string_view bytes) { write(bytes); }) {}

void BandedCapture::work() {
    QPicture copy;
    copy.setData(commands_.constData(), uint(commands_.size()));
    QImage band(pixels_.width(), bandRows_, QImage::Format_RGBX8888);
    if (band.isNull()) {
        failed_ = true;
        return;
    }
    PngBandEncoder::Compressor compressor;
    // The atomic increment gives each band to one worker. With 1000 rows and bands of 256 there
    // are 4 bands, the last with 1000 - 768 = 232 rows.
    for (int index = next_++; index < bands_ && !failed_; index = next_++) {
        const int top = index * bandRows_;
        const int rows = std::min(bandRows_, pixels_.height() - top);
        band.fill(Qt::white);
        QPainter p(&band);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        // Set before the scale, so the shift is in output pixels, not in the recording's units.
        p.translate(0, -top);
        p.scale(scale_, scale_);
        p.drawPicture(0, 0, copy);
        p.end();
        PngBandEncoder::Band out;
        const bool ok =
            compressor.compress(band.bits(), rows, std::uint32_t(pixels_.width()),
                                std::size_t(band.bytesPerLine()), index == bands_ - 1, out);
        deliver(index, std::move(out), ok);
    }
}

void BandedCapture::deliver(int index, PngBandEncoder::Band band, bool ok) {
    if (!ok) {
        failed_ = true;
        return;
    }
    std::lock_guard lock(mutex_);
    done_.emplace(index, std::move(band));
    try {
        // Appends as far as the order has no gap: if band 3 is waiting and band 2 arrives with
        // written_ at 2, both go out and written_ becomes 4.
        for (auto it = done_.begin(); it != done_.end() && it->first == written_;
             it = done_.erase(it), ++written_)
            png_.append(it->second);
    } catch (const std::exception&) {
        failed_ = true;
    }
}

void BandedCapture::write(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kWriteChunk) {
        file_.write(buffer_);
        buffer_.clear();
    }
}

bool BandedCapture::finish() {
    std::lock_guard lock(mutex_);
    if (failed_ || written_ != bands_ || !png_.finish())
        return false;
    // What is left is shorter than kWriteChunk, so write() has not sent it yet.
    file_.write(buffer_);
    buffer_.clear();
    return true;
}

} // namespace trinca
