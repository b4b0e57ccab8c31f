#pragma once

#include <cstdint>
#include <string>

namespace trinca {

// Writes a PNG (8-bit RGB) from bands of rows that are compressed independently, so that
// several threads can compress at once and the whole image is never in memory. Each band is a
// piece of one deflate stream that ends on a byte boundary; the pieces are joined in order.
class PngBandEncoder {
  public:
    struct Band {
        std::string deflated;
        unsigned long adler = 1; // of the band's filtered bytes
        unsigned long length = 0;
    };

    PngBandEncoder(std::uint32_t width, std::uint32_t height);

    // Compresses `rows` rows of 4 bytes a pixel (R, G, B, unused) `stride` bytes apart; `last`
    // ends the stream. Safe to call from any thread.
    static Band compress(const std::uint8_t* rgbx, int rows, std::uint32_t width,
                         std::size_t stride, bool last);
    // Adds the next band, top to bottom.
    void append(Band band);
    // The PNG file; empty when the bands did not make up the whole image.
    std::string finish();

  private:
    void chunk(const char* type, const std::string& data);

    std::uint32_t width_;
    std::uint32_t height_;
    std::uint64_t bytes_ = 0; // filtered bytes so far
    unsigned long adler_ = 1;
    bool first_ = true;
    bool failed_ = false;
    std::string out_;
};

} // namespace trinca
