#include "gui/PngBandEncoder.h"

#include <vector>
#include <zlib.h>

namespace trinca {

namespace {
std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::uint64_t filteredSize(std::uint32_t width, std::uint32_t height) {
    return std::uint64_t(height) * (1 + std::uint64_t(width) * 3);
}

// Filter type 0 on every row, packed to 3 bytes a pixel over the rows themselves. Every pixel is
// read before anything is written over it: a row's output starts no later than its input and
// falls further behind with each pixel, so nothing unread is overwritten.
std::size_t filterInPlace(std::uint8_t* rgbx, int rows, std::uint32_t width, std::size_t stride) {
    std::uint8_t* o = rgbx;
    for (int y = 0; y < rows && width > 0; ++y) {
        const std::uint8_t* src = rgbx + std::size_t(y) * stride;
        const std::uint8_t r0 = src[0], g0 = src[1], b0 = src[2];
        o[0] = 0;
        o[1] = r0;
        o[2] = g0;
        o[3] = b0;
        o += 4;
        src += 4;
        for (std::uint32_t x = 1; x < width; ++x, src += 4, o += 3) {
            const std::uint8_t r = src[0], g = src[1], b = src[2];
            o[0] = r;
            o[1] = g;
            o[2] = b;
        }
    }
    return std::size_t(o - rgbx);
}
} // namespace

struct PngBandEncoder::Compressor::State {
    z_stream z{};
    bool ready = false;
    std::vector<Bytef> out = std::vector<Bytef>(128 * 1024);
};

PngBandEncoder::Compressor::Compressor() : state_(std::make_unique<State>()) {
    // Level 1 and filter type 0: on a mostly white report it is the fastest and packs better
    // than the Sub filter (measured by the capture benchmark).
    state_->ready = deflateInit2(&state_->z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

PngBandEncoder::Compressor::~Compressor() {
    if (state_->ready)
        deflateEnd(&state_->z);
}

bool PngBandEncoder::Compressor::compress(std::uint8_t* rgbx, int rows, std::uint32_t width,
                                          std::size_t stride, bool last, Band& band) {
    band = {};
    State& s = *state_;
    if (!s.ready || rows <= 0 || deflateReset(&s.z) != Z_OK)
        return false;
    const std::size_t length = filterInPlace(rgbx, rows, width, stride);
    band.length = length;
    band.adler = adler32_z(1, rgbx, length);
    s.z.next_in = rgbx;
    s.z.avail_in = uInt(length);
    // A full flush ends the piece on a byte boundary with no final block, so the next piece
    // can follow it; only the last one finishes the stream.
    const int flush = last ? Z_FINISH : Z_FULL_FLUSH;
    int r;
    do {
        s.z.next_out = s.out.data();
        s.z.avail_out = uInt(s.out.size());
        r = deflate(&s.z, flush);
        if (r == Z_STREAM_ERROR)
            return false;
        band.deflated.append(reinterpret_cast<const char*>(s.out.data()),
                             s.out.size() - s.z.avail_out);
    } while (s.z.avail_out == 0);
    const bool ok = last ? r == Z_STREAM_END : s.z.avail_in == 0;
    if (!ok)
        band = {};
    return ok;
}

PngBandEncoder::PngBandEncoder(std::uint32_t width, std::uint32_t height, Sink sink)
    : width_(width), height_(height), sink_(std::move(sink)) {
    sink_(std::string_view("\x89PNG\r\n\x1a\n", 8));
    const std::string ihdr = be32(width) + be32(height) +
                             std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, no interlace
    chunk("IHDR", {}, ihdr, {});
}

// One chunk, its data being head + body + tail, so that a band's bytes are never copied.
void PngBandEncoder::chunk(const char* type, std::string_view head, std::string_view body,
                           std::string_view tail) {
    const auto crcOf = [](uLong crc, std::string_view s) {
        // A null buffer would ask zlib for the initial value instead.
        return s.empty() ? crc : crc32_z(crc, reinterpret_cast<const Bytef*>(s.data()), s.size());
    };
    const std::string_view name(type, 4);
    uLong crc = crcOf(crcOf(crcOf(crcOf(0, name), head), body), tail);
    sink_(be32(std::uint32_t(head.size() + body.size() + tail.size())) + std::string(name) +
          std::string(head));
    sink_(body);
    sink_(std::string(tail) + be32(std::uint32_t(crc)));
}

void PngBandEncoder::append(const Band& band) {
    if (band.length == 0 || band.deflated.empty()) {
        failed_ = true;
        return;
    }
    // The zlib header: deflate, 32 KB window, fastest.
    const std::string_view head = first_ ? std::string_view("\x78\x01", 2) : std::string_view();
    first_ = false;
    adler_ = adler32_combine(adler_, band.adler, z_off_t(band.length));
    bytes_ += band.length;
    const std::string tail =
        bytes_ == filteredSize(width_, height_) ? be32(std::uint32_t(adler_)) : std::string();
    chunk("IDAT", head, band.deflated, tail);
}

bool PngBandEncoder::finish() {
    if (failed_ || bytes_ != filteredSize(width_, height_))
        return false;
    chunk("IEND", {}, {}, {});
    return true;
}

} // namespace trinca
