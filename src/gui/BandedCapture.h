#pragma once

#include "gui/PngBandEncoder.h"

#include <QByteArray>
#include <QSize>
#include <atomic>
#include <map>
#include <mutex>
#include <string>

class QPicture;

namespace trinca {

class AtomicFileWriter;

// One capture drawn into a PNG file band by band. Each worker thread takes the next band, draws
// it at the capture's scale into buffers of its own that serve all its bands, filters and
// compresses it; bands are written to the file in order as soon as the ones above them are.
class BandedCapture {
  public:
    BandedCapture(const QPicture& picture, QSize pixels, double scale, int bandRows,
                  AtomicFileWriter& file);

    // The work of one thread; run it on as many threads as there are cores.
    void work();
    // Once every worker is done: ends the file; false when a band failed.
    bool finish();

  private:
    void deliver(int index, PngBandEncoder::Band band, bool ok);
    void write(std::string_view bytes);

    const QByteArray commands_; // the recording, copied per worker: replaying is not thread-safe
    const QSize pixels_;
    const double scale_;
    const int bandRows_;
    const int bands_;
    AtomicFileWriter& file_;
    std::atomic<int> next_{0};
    std::atomic<bool> failed_{false};

    std::mutex mutex_;   // guards what follows
    std::string buffer_; // small pieces gathered into fewer writes; before png_, which uses it
    PngBandEncoder png_;
    std::map<int, PngBandEncoder::Band> done_; // compressed, waiting for the bands above
    int written_ = 0;
};

} // namespace trinca
