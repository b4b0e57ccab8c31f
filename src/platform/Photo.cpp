/*
 * Turns the bytes of a JPEG or PNG into a small upright JPEG, and reads picture files from disk.
 * preparePhoto runs a chain in which each step takes the pixels of the one before: decode to RGB
 * on white, turn by the Exif orientation, shrink, encode. The orientation is read from the
 * original bytes, since the decoded pixels no longer carry it. A picture that cannot be used is
 * reported as a PhotoError with a message for the user, while jpegInfo answers false instead. No
 * state is kept between calls.
 */
#include "platform/Photo.h"

#include "platform/StbImage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace trinca {

namespace {

constexpr int kJpegQuality = 85;

const char* const kNoEsImagen = "no es una imagen JPEG ni PNG";
const char* const kDanada = "la imagen está incompleta o dañada";

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb; // 3 bytes a pixel, rows top to bottom
};

// Builds a number from n bytes, at most 4, in either byte order: the bytes 01 12 give 0x0112 when
// big-endian and 0x1201 when little. The caller checks that the bytes are there.
std::uint32_t readU(const unsigned char* p, int n, bool little) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= std::uint32_t(p[little ? i : n - 1 - i]) << (8 * i);
    return v;
}

// The orientation tag (1 to 8) of a JPEG's Exif block: how the camera was held. 1 (upright)
// when there is none or it cannot be read.
int exifOrientation(std::string_view b) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t n = b.size();
    if (n < 4 || d[0] != 0xff || d[1] != 0xd8)
        return 1;
    // The walk goes from segment to segment after the two-byte start marker. A segment's length
    // counts its own two bytes but not the marker, so one at 2 with length 16 is followed by one
    // at 20.
    std::size_t at = 2;
    while (at + 4 <= n && d[at] == 0xff) {
        const unsigned marker = d[at + 1];
        if (marker == 0xda || marker == 0xd9) // image data, or the end: no Exif before it
            return 1;
        const std::size_t len = readU(d + at + 2, 2, false);
        if (len < 2 || at + 2 + len > n)
            return 1;
        const unsigned char* seg = d + at + 4;
        const std::size_t segLen = len - 2;
        // Fourteen bytes are the 6 of the Exif signature and the 8 of the TIFF header, so the byte
        // order and the offset read below lie inside the segment.
        if (marker == 0xe1 && segLen >= 14 && std::memcmp(seg, "Exif\0\0", 6) == 0) {
            const unsigned char* tiff = seg + 6;
            const std::size_t tiffLen = segLen - 6;
            const bool little = tiff[0] == 'I' && tiff[1] == 'I';
            if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
                return 1;
            // Offsets inside the block count from the TIFF header, not from the start of the file.
            const std::size_t ifd = readU(tiff + 4, 4, little);
            if (ifd + 2 > tiffLen)
                return 1;
            const std::size_t count = readU(tiff + ifd, 2, little);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t e = ifd + 2 + 12 * i;
                if (e + 12 > tiffLen)
                    return 1;
                // The entry must hold a 16-bit value (type 3). Such a value sits in the first two
                // bytes of the four-byte value field in both byte orders, hence the two bytes read
                // at 8.
                if (readU(tiff + e, 2, little) == 0x0112 && readU(tiff + e + 2, 2, little) == 3) {
                    const std::uint32_t v = readU(tiff + e + 8, 2, little);
                    return v >= 1 && v <= 8 ? static_cast<int>(v) : 1;
                }
            }
            return 1;
        }
        at += 2 + len;
    }
    return 1;
}

// The picture as it is to be seen: the stored pixels turned and mirrored as the Exif
// orientation says.
Pixels upright(Pixels s, int orientation) {
    if (orientation <= 1 || orientation > 8)
        return s;
    // Orientations 5 to 8 exchange rows and columns, so width and height trade places.
    const bool swap = orientation >= 5;
    Pixels d;
    d.width = swap ? s.height : s.width;
    d.height = swap ? s.width : s.height;
    d.rgb.resize(s.rgb.size());
    const int w = s.width;
    const int h = s.height;
    // Each target pixel looks up its source. With orientation 6 and a stored 4x3 picture the
    // target is 3x4: its (0,0) comes from stored (0,2) and its (2,0) from stored (0,0), a quarter
    // turn clockwise.
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            int sx = x;
            int sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            default:
                break;
            }
            const std::size_t from = (std::size_t(sy) * std::size_t(w) + std::size_t(sx)) * 3;
            const std::size_t to = (std::size_t(y) * std::size_t(d.width) + std::size_t(x)) * 3;
            std::memcpy(&d.rgb[to], &s.rgb[from], 3);
        }
    return d;
}

Pixels decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxPhotoBytes ||
        bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        throw PhotoError(bytes.empty() ? kNoEsImagen : "la imagen ocupa demasiado");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int comp = 0;
    // Only the header is read here, so the pixel limit is applied before memory for the whole
    // picture is taken.
    if (!stbi_info_from_memory(data, len, &w, &h, &comp))
        throw PhotoError(kNoEsImagen);
    // The product is taken in long long, as two int sides could overflow int. 8000x5000 is exactly
    // the limit and passes.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxPhotoPixels)
        throw PhotoError("la imagen tiene demasiados píxeles");
    // Four channels are asked for whatever the picture holds, so the loop below can count on an
    // alpha byte. The pointer frees the buffer if a later step throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(data, len, &w, &h, &comp, 4), stbi_image_free);
    if (!rgba)
        throw PhotoError(kDanada);
    Pixels p;
    p.width = w;
    p.height = h;
    const std::size_t count = std::size_t(w) * std::size_t(h);
    p.rgb.resize(count * 3);
    const stbi_uc* in = rgba.get();
    // A transparent part shows the white of the page it is printed on.
    for (std::size_t i = 0; i < count; ++i) {
        // Adding 127 rounds to nearest: black at alpha 128 gives (0 + 255*127 + 127) / 255 = 127.
        // Alpha 255 returns the colour unchanged, alpha 0 gives 255.
        const unsigned a = in[4 * i + 3];
        for (int c = 0; c < 3; ++c)
            p.rgb[3 * i + std::size_t(c)] = static_cast<unsigned char>(
                (in[4 * i + std::size_t(c)] * a + 255 * (255 - a) + 127) / 255);
    }
    return p;
}

Pixels scaled(Pixels p) {
    const int longest = std::max(p.width, p.height);
    if (longest <= PreparedPhoto::kMaxSide)
        return p;
    Pixels s;
    // Rounds to nearest and keeps at least one pixel: 4000x3000 becomes 1600x1200, while 40000x10
    // would round to a height of 0 and gets 1.
    auto side = [&](int v) {
        return std::max(
            1, static_cast<int>(
                   (static_cast<long long>(v) * PreparedPhoto::kMaxSide + longest / 2) / longest));
    };
    s.width = side(p.width);
    s.height = side(p.height);
    s.rgb.resize(std::size_t(s.width) * std::size_t(s.height) * 3);
    // A stride of 0 means rows packed without padding, as Pixels holds them.
    if (!stbir_resize_uint8_generic(p.rgb.data(), p.width, p.height, 0, s.rgb.data(), s.width,
                                    s.height, 0, 3, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                                    STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr))
        throw PhotoError("no hay memoria para reducir la imagen");
    return s;
}

// The encoder calls this repeatedly with pieces of the JPEG; context is the string they are joined
// in.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

} // namespace

PreparedPhoto preparePhoto(std::string_view bytes) {
    // Only pixels pass from decode to the encoder, which is what leaves the original's metadata
    // behind.
    Pixels p = scaled(upright(decode(bytes), exifOrientation(bytes)));
    PreparedPhoto out;
    out.width = p.width;
    out.height = p.height;
    if (!stbi_write_jpg_to_func(appendBytes, &out.jpeg, p.width, p.height, 3, p.rgb.data(),
                                kJpegQuality))
        throw PhotoError("no se pudo preparar la imagen");
    return out;
}

std::string readPhotoFile(const std::filesystem::path& path) {
    // O_NONBLOCK so that opening a FIFO does not wait for a writer; O_NOFOLLOW refuses a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        throw PhotoError(errno == ELOOP    ? "es un enlace, no una imagen"
                         : errno == ENOENT ? "no existe"
                                           : "no se puede leer");
    // Closes the descriptor on every way out, the throws below included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Checked on the open descriptor, not the path, so that the answer is about the very file
    // being read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw PhotoError("no es un fichero normal");
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxPhotoBytes)
        throw PhotoError("la imagen ocupa demasiado");
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw PhotoError("no se puede leer");
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
        // The file may grow after fstat, so the limit is applied again to what was actually read.
        if (out.size() > kMaxPhotoBytes)
            throw PhotoError("la imagen ocupa demasiado");
    }
    return out;
}

bool jpegInfo(std::string_view jpeg, int& width, int& height, int& components) {
    // stb_image recognises other formats too, such as PNG, so the JPEG start bytes are checked
    // first.
    if (jpeg.size() < 2 || jpeg.size() > std::size_t(std::numeric_limits<int>::max()) ||
        static_cast<unsigned char>(jpeg[0]) != 0xff || static_cast<unsigned char>(jpeg[1]) != 0xd8)
        return false;
    return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(jpeg.data()),
                                 static_cast<int>(jpeg.size()), &width, &height, &components) != 0;
}

} // namespace trinca
