/*
 * Runs preparePhoto on pictures built in memory and decodes the JPEG it returns, so that size,
 * colours, background and orientation are checked on real pixels. decodeJpeg hands back a Decoded,
 * which owns those pixels while a test samples them, and withOrientation splices an Exif segment
 * into a plain JPEG. Bytes that hold no usable picture must end in PhotoError, and so must paths
 * given to readPhotoFile that are no regular file.
 */
#include "platform/Photo.h"

#include "PictureFixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace trinca {
namespace {

using test::encodePng;
using test::jpegPicture;
using test::pngPicture;

// The pixels are freed through stb's own function, since stb allocated them. at() checks no bounds
// and counts three bytes a pixel, row after row: in an 8-wide picture (4, 4) starts at byte (4 * 8
// + 4) * 3 = 108.
struct Decoded {
    int w = 0;
    int h = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> px{nullptr, stbi_image_free};
    const stbi_uc* at(int x, int y) const { return px.get() + (y * w + x) * 3; }
};

Decoded decodeJpeg(const std::string& jpeg) {
    EXPECT_EQ(jpeg.substr(0, 2), "\xff\xd8") << "not a JPEG";
    Decoded d;
    int comp = 0;
    // The last argument makes stb deliver three channels whatever the file holds, and the stride
    // in at() relies on that; comp only receives the file's own count.
    d.px.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(jpeg.data()),
                                     static_cast<int>(jpeg.size()), &d.w, &d.h, &comp, 3));
    EXPECT_TRUE(d.px);
    return d;
}

TEST(PhotoTest, ScaledToTheLongestSideAndKeepsItsColours) {
    // The longest side is held to 1600: 1000 × 3000 scales by 1600/3000, so a width of 533.3
    // becomes 533. A 1 × 5000 strip would come to 0.32 pixels wide and must stay at 1.
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"wide PNG", pngPicture(2000, 1000), 1600, 800},
        {"tall JPEG", jpegPicture(1000, 3000), 533, 1600},
        {"small one is kept at its size", pngPicture(800, 600), 800, 600},
        {"exactly the limit", jpegPicture(1600, 20), 1600, 20},
        {"a thin strip keeps one pixel", pngPicture(1, 5000), 1, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedPhoto p = preparePhoto(c.bytes);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        const Decoded d = decodeJpeg(p.jpeg);
        // The samples below index the buffer by the expected size, so a wrong size has to stop the
        // test here.
        ASSERT_EQ(d.w, c.width);
        ASSERT_EQ(d.h, c.height);
        int w = 0, h = 0, comp = 0;
        ASSERT_TRUE(jpegInfo(p.jpeg, w, h, comp));
        EXPECT_EQ(comp, 3);
        if (c.width < 4)
            continue;
        // The left half stays red and the right half blue, well inside each half.
        const stbi_uc* left = d.at(c.width / 8, c.height / 2);
        // At width 1600 the two samples sit at x = 200 and x = 1399, far from the border between
        // the colours, where scaling and JPEG blur them.
        const stbi_uc* right = d.at(c.width - 1 - c.width / 8, c.height / 2);
        EXPECT_NEAR(left[0], 200, 12);
        EXPECT_NEAR(left[2], 20, 12);
        EXPECT_NEAR(right[0], 20, 12);
        EXPECT_NEAR(right[2], 200, 12);
    }
}

TEST(PhotoTest, TransparentPartsAreWhite) {
    std::vector<unsigned char> px(8 * 8 * 4, 0); // black and wholly transparent
    const Decoded d = decodeJpeg(preparePhoto(encodePng(8, 8, px, 4)).jpeg);
    // Dropping the alpha channel would leave 0 here; asking for 245 and not 255 leaves room for
    // JPEG loss.
    EXPECT_GE(d.at(4, 4)[0], 245);
    EXPECT_GE(d.at(4, 4)[1], 245);
}

// A phone held upright stores the picture on its side and says so in the Exif block.
std::string withOrientation(std::string jpeg, int orientation) {
    std::string tiff = std::string("MM\0*\0\0\0\x08", 8) + std::string("\0\x01", 2) +
                       std::string("\x01\x12\0\x03\0\0\0\x01\0", 9) +
                       static_cast<char>(orientation) + std::string("\0\0", 2) +
                       std::string(4, '\0');
    std::string app1 = std::string("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes: 32 bytes of payload give 34, written high
    // byte first as 0x00 0x22.
    const std::size_t len = app1.size() + 2;
    std::string segment = std::string("\xff\xe1", 2) + static_cast<char>(len >> 8) +
                          static_cast<char>(len & 0xff) + app1;
    return jpeg.insert(2, segment);
}

TEST(PhotoTest, TurnedUprightAsTheCameraSays) {
    // 64 × 32: red left half, blue right half. Turned a quarter clockwise (orientation 6), the
    // picture is 32 × 64 with red on top; a quarter the other way (8), red at the bottom.
    const std::string stored = jpegPicture(64, 32);
    const Decoded cw = decodeJpeg(preparePhoto(withOrientation(stored, 6)).jpeg);
    ASSERT_EQ(cw.w, 32);
    ASSERT_EQ(cw.h, 64);
    EXPECT_GT(cw.at(16, 8)[0], 150);
    EXPECT_GT(cw.at(16, 56)[2], 150);
    const Decoded ccw = decodeJpeg(preparePhoto(withOrientation(stored, 8)).jpeg);
    ASSERT_EQ(ccw.w, 32);
    EXPECT_GT(ccw.at(16, 56)[0], 150);
    EXPECT_GT(ccw.at(16, 8)[2], 150);
    // And the Exif block, with whatever else it says, is not kept.
    EXPECT_EQ(preparePhoto(withOrientation(stored, 6)).jpeg.find("Exif"), std::string::npos);
}

TEST(PhotoTest, WhatIsNotAPictureIsRefused) {
    const std::string png = pngPicture(300, 200);
    std::string hugePng = pngPicture(8, 8);
    // The header says 9 000 × 9 000 (81 million pixels): refused before anything is decoded.
    const char side[4] = {0, 0, 0x23, 0x28};
    // In a PNG the width stands at byte 16 and the height at byte 20, after the signature, the
    // chunk length and the chunk type; 0x2328 is 9000.
    hugePng.replace(16, 4, side, 4).replace(20, 4, side, 4);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "esto no es una imagen"},
        {"a PDF", "%PDF-1.4\n1 0 obj\n"},
        {"half a PNG", png.substr(0, png.size() / 2)},
        {"only a PNG signature", png.substr(0, 8)},
        {"only a JPEG's start", jpegPicture(100, 100).substr(0, 20)},
        {"too many pixels", hugePng},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(preparePhoto(c.bytes), PhotoError);
    }
}

TEST(PhotoTest, OnlyARegularFileIsRead) {
    std::string tmpl = (fs::temp_directory_path() / "trinca-photo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    const std::string png = pngPicture(10, 10);
    std::ofstream(dir / "foto.png", std::ios::binary) << png;
    // The link leads to a good PNG, so only its being a link can get it refused.
    fs::create_symlink(dir / "foto.png", dir / "enlace.png");
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo((dir / "tuberia.png").c_str(), 0600), 0);
    fs::create_directory(dir / "carpeta.png");

    EXPECT_EQ(readPhotoFile(dir / "foto.png"), png);
    for (const char* name : {"enlace.png", "tuberia.png", "carpeta.png", "no-existe.png"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(readPhotoFile(dir / name), PhotoError); // and a FIFO does not wait
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace trinca
