#include "gui/PngBandEncoder.h"

#include <vector>
#include <zlib.h>

namespace trinca {

namespace {
void put32(std::string& s, std::uint32_t v) {
    s.push_back(char(v >> 24));
    s.push_back(char(v >> 16));
    s.push_back(char(v >> 8));
    s.push_back(char(v));
}
} // namespace

PngBandEncoder::PngBandEncoder(std::uint32_t width, std::uint32_t height)
    : width_(width), height_(height) {
    out_.assign("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, truecolour, no interlace
    chunk("IHDR", ihdr);
}

void PngBandEncoder::chunk(const char* type, const std::string& data) {
    put32(out_, std::uint32_t(data.size()));
    std::size_t start = out_.size();
    out_.append(type, 4);
    out_ += data;
    auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(out_.data() + start), uInt(out_.size() - start));
    put32(out_, std::uint32_t(crc));
}

PngBandEncoder::Band PngBandEncoder::compress(const std::uint8_t* rgbx, int rows,
                                              std::uint32_t width, std::size_t stride, bool last) {
    // Filter type 0 on every row: at level 1 it is the fastest and, on a mostly white report,
    // packs better than Sub (measured by the capture benchmark).
    std::vector<std::uint8_t> filtered(std::size_t(rows) * (1 + std::size_t(width) * 3));
    std::uint8_t* o = filtered.data();
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* src = rgbx + std::size_t(y) * stride;
        *o++ = 0;
        for (std::uint32_t x = 0; x < width; ++x, src += 4) {
            *o++ = src[0];
            *o++ = src[1];
            *o++ = src[2];
        }
    }
    Band band;
    band.length = filtered.size();
    band.adler = adler32(1, filtered.data(), uInt(filtered.size()));
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    band.deflated.resize(deflateBound(&z, uLong(filtered.size())) + 16);
    z.next_in = filtered.data();
    z.avail_in = uInt(filtered.size());
    z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    z.avail_out = uInt(band.deflated.size());
    // A full flush ends the piece on a byte boundary with no final block, so the next piece
    // can follow it; only the last one finishes the stream.
    int r = deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
    bool ok = last ? r == Z_STREAM_END : r == Z_OK && z.avail_in == 0;
    band.deflated.resize(ok ? z.total_out : 0);
    deflateEnd(&z);
    if (!ok)
        band.length = 0;
    return band;
}

void PngBandEncoder::append(Band band) {
    if (band.length == 0 || band.deflated.empty()) {
        failed_ = true;
        return;
    }
    std::string data;
    if (first_)
        data.assign("\x78\x01", 2); // zlib header: deflate, 32 KB window, fastest
    first_ = false;
    data += band.deflated;
    adler_ = adler32_combine(adler_, band.adler, z_off_t(band.length));
    bytes_ += band.length;
    if (bytes_ == std::uint64_t(height_) * (1 + std::uint64_t(width_) * 3))
        put32(data, std::uint32_t(adler_));
    chunk("IDAT", data);
}

std::string PngBandEncoder::finish() {
    if (failed_ || bytes_ != std::uint64_t(height_) * (1 + std::uint64_t(width_) * 3))
        return {};
    chunk("IEND", {});
    return std::move(out_);
}

} // namespace trinca
