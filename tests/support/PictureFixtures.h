#pragma once

#include <stb_image_write.h>
#include <string>
#include <vector>

namespace trinca::test {

// A picture of w × h pixels, the left half one colour and the right half another, top-left
// pixel marked, encoded as PNG or JPEG (stb's writer, which the core links).
inline std::vector<unsigned char> twoColourPixels(int w, int h, int comp = 3) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * comp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * comp];
            const bool left = x < w / 2;
            p[0] = left ? 200 : 20;
            p[1] = 30;
            p[2] = left ? 20 : 200;
            if (comp == 4)
                p[3] = 255;
        }
    return px;
}

inline void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}

inline std::string encodePng(int w, int h, const std::vector<unsigned char>& px, int comp = 3) {
    std::string out;
    stbi_write_png_to_func(appendTo, &out, w, h, comp, px.data(), w * comp);
    return out;
}

inline std::string encodeJpeg(int w, int h, const std::vector<unsigned char>& px) {
    std::string out;
    stbi_write_jpg_to_func(appendTo, &out, w, h, 3, px.data(), 90);
    return out;
}

inline std::string pngPicture(int w, int h) {
    return encodePng(w, h, twoColourPixels(w, h));
}
inline std::string jpegPicture(int w, int h) {
    return encodeJpeg(w, h, twoColourPixels(w, h));
}

} // namespace trinca::test
