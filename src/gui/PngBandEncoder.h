#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace trinca {

// Writes a PNG (8-bit RGB) from bands of rows that are compressed independently, so that
// several threads can compress at once and the whole image is never in memory. Each band is a
// piece of one deflate stream that ends on a byte boundary; the pieces are joined in order and
// handed to the sink as they come, one IDAT chunk each.
class PngBandEncoder {
  public:
    struct Band {
        std::string deflated;
        unsigned long adler = 1; // of the band's filtered bytes
        unsigned long length = 0;
    };

    // One per thread: compresses band after band with the same deflate state and buffers.
    class Compressor {
      public:
        Compressor();
        ~Compressor();
        Compressor(const Compressor&) = delete;
        Compressor& operator=(const Compressor&) = delete;

        // Compresses `rows` rows of 4 bytes a pixel (R, G, B, unused) `stride` bytes apart;
        // `last` ends the stream. The rows are filtered in place: the buffer is used up.
        // False when compression failed.
        bool compress(std::uint8_t* rgbx, int rows, std::uint32_t width, std::size_t stride,
                      bool last, Band& out);

      private:
        struct State;
        std::unique_ptr<State> state_;
    };

    using Sink = std::function<void(std::string_view)>;

    // Hands the signature and the header to the sink at once.
    PngBandEncoder(std::uint32_t width, std::uint32_t height, Sink sink);

    // Adds the next band, top to bottom.
    void append(const Band& band);
    // Ends the file; false when the bands did not make up the whole image.
    bool finish();

  private:
    void chunk(const char* type, std::string_view head, std::string_view body,
               std::string_view tail);

    std::uint32_t width_;
    std::uint32_t height_;
    Sink sink_;
    std::uint64_t bytes_ = 0; // filtered bytes so far
    unsigned long adler_ = 1;
    bool first_ = true;
    bool failed_ = false;
};

} // namespace trinca
