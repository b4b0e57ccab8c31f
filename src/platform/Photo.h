#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trinca {

// A picture the user attached, made ready to keep: a JPEG no larger than kMaxSide pixels on its
// longest side, turned upright as the camera said, without any of the original's metadata.
struct PreparedPhoto {
    static constexpr int kMaxSide = 1600;

    std::string jpeg;
    int width = 0;
    int height = 0;
};

// Why a picture cannot be used, in Spanish for the user.
class PhotoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The largest picture read at all, in bytes and in pixels: beyond it, decoding would take more
// memory than a phone's browser gives the page.
inline constexpr std::size_t kMaxPhotoBytes = 40u << 20;
inline constexpr long long kMaxPhotoPixels = 40'000'000;

// Decodes a JPEG or PNG, scales it down to PreparedPhoto::kMaxSide and encodes it as JPEG. The
// same bytes give the same JPEG on every machine and in WebAssembly. Throws PhotoError.
PreparedPhoto preparePhoto(std::string_view bytes);

// The bytes of a picture file the user chose: a regular file only (not a link, a FIFO or a
// device), at most kMaxPhotoBytes. Throws PhotoError.
std::string readPhotoFile(const std::filesystem::path& path);

// The size of a JPEG in pixels and its number of colour components, for drawing it; false
// when the bytes are not a JPEG.
bool jpegInfo(std::string_view jpeg, int& width, int& height, int& components);

} // namespace trinca
