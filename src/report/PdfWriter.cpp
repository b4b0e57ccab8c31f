/*
 * Serializes a Document to the bytes of a PDF 1.4 file. writePdf reserves object numbers, turns
 * each page's items into drawing operators through textOps, pathOps and imageOps, and hands the
 * bodies to Objects, whose file() joins them and writes the offset table. Streams are held by
 * pointer, so the document and the page contents must outlive that last call. Item positions are
 * measured from the top of the page, and up() flips them. jpegInfo reads an image's size from its
 * header and turns down a JPEG that cannot be embedded.
 */
#include "platform/Sha256.h"
#include "report/PdfDocument.h"
#include "report/PdfFonts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>

namespace trinca::pdf {

namespace {

// A number as PDF reads it: at most three decimals, no exponent, no "-0".
std::string num(float v) {
    // Rounding to whole thousandths first keeps the rest in integers: 12.5 becomes 12500, written
    // as 12 and a remainder of 500. A value such as -0.0004 rounds to 0 here and so gets no minus
    // sign.
    long long milli = std::llround(static_cast<double>(v) * 1000.0);
    std::string s = milli < 0 ? "-" : "";
    const unsigned long long a = static_cast<unsigned long long>(milli < 0 ? -milli : milli);
    s += std::to_string(a / 1000);
    if (unsigned long long frac = a % 1000; frac != 0) {
        // Adding 1000 and dropping the first digit keeps leading zeros: a remainder of 50 gives
        // 1050, then 050, then 05 once trimmed, so 0.05 does not become 0.5.
        std::string f = std::to_string(1000 + frac).substr(1);
        while (f.back() == '0')
            f.pop_back();
        s += "." + f;
    }
    return s == "-0" ? "0" : s;
}

// Bytes as a PDF literal string: printable ASCII as it is, the rest as octal escapes.
std::string literal(std::string_view bytes) {
    std::string s = "(";
    for (unsigned char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
        } else {
            // Three octal digits each time, so a digit that follows in the text is not taken as
            // part of the escape: byte 0xF1 becomes \361.
            const char octal[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                                  char('0' + (c & 7))};
            s.append(octal, 4);
        }
    }
    return s + ")";
}

// A text string of the document's information: UTF-16BE with its byte order mark, in hex.
std::string textString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s = "<FEFF";
    const auto unit = [&](unsigned u) {
        for (int shift = 12; shift >= 0; shift -= 4)
            s += kHex[(u >> shift) & 0xF];
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow, and the shifted mask keeps its
        // payload bits: 0x1F, 0x0F or 0x07 for one, two or three. A sequence cut short by the end
        // of the text reads nothing past it.
        const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (cp > 0xFFFF) {
            // Above 0xFFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, which
            // gives D83D and DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return s + ">";
}

std::string color(const Color& c, const char* op) {
    return num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + op + "\n";
}

// y measured from the top, as the page's own coordinates measure it from the bottom.
float up(float y) {
    return kPageHeight - y;
}

// Indexed by Face, so the order must follow that enum and the baseFonts array in writePdf.
constexpr std::array<const char*, 4> kFontNames = {"/F1", "/F2", "/F3", "/F4"};

std::string textOps(const Text& t) {
    std::string s = "BT\n" + color(t.color, "rg");
    if (t.angle == 0) {
        s += num(t.x) + " " + num(up(t.y)) + " Td\n";
    } else {
        // Clockwise on the page is counterclockwise in PDF's space, whose y goes up.
        const double r = static_cast<double>(t.angle) * 3.14159265358979323846 / 180.0;
        const float c = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
        // Td only moves the origin, while turned text needs the whole matrix. At 90 degrees it
        // begins 0 -1 1 0, so the text runs down the page from its starting point.
        s += num(c) + " " + num(-sn) + " " + num(sn) + " " + num(c) + " " + num(t.x) + " " +
             num(up(t.y)) + " Tm\n";
    }
    // Each Tj leaves the pen after the characters it drew, so the runs follow one another without
    // positions of their own.
    for (const Run& run : pdfCharacters(t.text, t.font))
        s += std::string(kFontNames[static_cast<int>(run.face)]) + " " + num(t.size) + " Tf " +
             literal(run.codes) + " Tj\n";
    return s + "ET\n";
}

std::string pathOps(const Path& p) {
    if (p.segments.empty() || (!p.stroke && !p.fill))
        return {};
    // The state saved here is restored at the end, so width, caps, dashes and colours do not leak
    // into the next item. They are set before the first segment because PDF does not allow it
    // between building a path and painting it.
    std::string s = "q\n";
    if (p.stroke) {
        s += color(*p.stroke, "RG") + num(p.lineWidth) + " w\n" + (p.round ? "1 J 1 j\n" : "");
        if (!p.dash.empty()) {
            s += "[";
            for (std::size_t i = 0; i < p.dash.size(); ++i)
                s += (i ? " " : "") + num(p.dash[i]);
            s += "] 0 d\n";
        }
    }
    if (p.fill)
        s += color(*p.fill, "rg");
    for (const Path::Segment& seg : p.segments) {
        const auto pt = [](Path::Point q) { return num(q.x) + " " + num(up(q.y)); };
        switch (seg.op) {
        case Path::Op::MoveTo:
            s += pt(seg.to) + " m\n";
            break;
        case Path::Op::LineTo:
            s += pt(seg.to) + " l\n";
            break;
        case Path::Op::CurveTo:
            s += pt(seg.c1) + " " + pt(seg.c2) + " " + pt(seg.to) + " c\n";
            break;
        case Path::Op::Close:
            s += "h\n";
            break;
        }
    }
    s += p.stroke && p.fill ? "B\n" : p.stroke ? "S\n" : "f\n";
    return s + "Q\n";
}

// An image is drawn in a unit square, which the matrix scales to its size and places by its lower
// left corner; that is why the height is added to y before flipping.
std::string imageOps(const Image& img, int index) {
    return "q\n" + num(img.width) + " 0 0 " + num(img.height) + " " + num(img.x) + " " +
           num(up(img.y + img.height)) + " cm\n/Im" + std::to_string(index) + " Do\nQ\n";
}

// The image object's dictionary and its bytes.
std::pair<std::string, const std::string*> imageObject(const Image& img) {
    if (img.kind == Image::Kind::Jpeg) {
        const std::optional<JpegInfo> info = jpegInfo(img.bytes);
        if (!info)
            throw std::invalid_argument("the image is not a JPEG that can be read");
        const char* space = info->components == 1   ? "/DeviceGray"
                            : info->components == 4 ? "/DeviceCMYK"
                                                    : "/DeviceRGB";
        // Adobe's CMYK JPEGs store the inks inverted.
        const std::string decode = info->components == 4 ? " /Decode [1 0 1 0 1 0 1 0]" : "";
        return {"<< /Type /XObject /Subtype /Image /Width " + std::to_string(info->width) +
                    " /Height " + std::to_string(info->height) + " /ColorSpace " + space +
                    " /BitsPerComponent 8" + decode + " /Filter /DCTDecode /Length " +
                    std::to_string(img.bytes.size()) + " >>",
                &img.bytes};
    }
    // The signs are tested first, as the casts would turn a negative size into a huge one. Raw
    // samples take three bytes a pixel, so 2 by 2 needs exactly 12.
    if (img.pixelsWide <= 0 || img.pixelsHigh <= 0 ||
        img.bytes.size() != std::size_t(img.pixelsWide) * std::size_t(img.pixelsHigh) * 3)
        throw std::invalid_argument("the image's samples do not fill its size");
    return {"<< /Type /XObject /Subtype /Image /Width " + std::to_string(img.pixelsWide) +
                " /Height " + std::to_string(img.pixelsHigh) +
                " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length " +
                std::to_string(img.bytes.size()) + " >>",
            &img.bytes};
}

std::string pdfDate(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "D:%Y%m%d%H%M%SZ", &tm);
    return buffer;
}

// Objects numbered in the order they are added, and the file they make.
class Objects {
  public:
    // Counting starts at 1, as entry 0 of the table heads the free list. A number can be given out
    // before its body exists, so pages and their parent can refer to each other.
    int reserve() { return static_cast<int>(++count_); }
    // The stream is not copied, so it must stay in place until file() has run, and the body must
    // already state its length.
    void set(int number, const std::string& body, const std::string* stream = nullptr) {
        bodies_[number] = {body, stream};
    }
    std::string file(int catalog, int info) const {
        std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::vector<std::size_t> offsets;
        // The map goes by number, and the table's rows carry no numbers of their own, so each
        // reserved object needs a body: a gap would shift the rows after it.
        for (const auto& [number, object] : bodies_) {
            offsets.push_back(out.size());
            out += std::to_string(number) + " 0 obj\n" + object.first + "\n";
            if (object.second)
                out += "stream\n" + *object.second + "\nendstream\n";
            out += "endobj\n";
        }
        // Same content, same name: the identifier is a digest of everything before it.
        const std::string id = sha256Hex(out).substr(0, 32);
        const std::size_t xref = out.size();
        out += "xref\n0 " + std::to_string(count_ + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : offsets) {
            // Rows have a fixed width of 20 bytes, with the offset padded to ten digits: 345
            // becomes 0000000345.
            std::string digits = std::to_string(offset);
            out += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
        }
        out += "trailer\n<< /Size " + std::to_string(count_ + 1) + " /Root " +
               std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R /ID [<" + id +
               "> <" + id + ">] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return out;
    }

  private:
    std::size_t count_ = 0;
    std::map<int, std::pair<std::string, const std::string*>> bodies_;
};

} // namespace

std::optional<JpegInfo> jpegInfo(const std::string& b) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (at(i) != 0xFF)
            return std::nullopt;
        const unsigned char marker = at(i + 1);
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        // The length counts its own two bytes but not the marker's, so a length of 16 puts the
        // next segment 18 bytes further on. A segment that runs past the end means the file is cut
        // short.
        const std::size_t length = (std::size_t(at(i + 2)) << 8) | at(i + 3);
        if (length < 2 || i + 2 + length > b.size())
            return std::nullopt;
        // Start of frame: baseline, extended or progressive Huffman coding.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            // Eight bytes cover the length, the sample precision, both sizes and the component
            // count, so the reads up to i + 9 stay inside the segment.
            if (length < 8)
                return std::nullopt;
            JpegInfo info;
            info.height = (at(i + 5) << 8) | at(i + 6);
            info.width = (at(i + 7) << 8) | at(i + 8);
            info.components = at(i + 9);
            // Only 8-bit samples pass, since imageObject writes that depth into the dictionary,
            // and only the component counts it has a colour space for.
            if (at(i + 4) != 8 || info.width == 0 || info.height == 0 ||
                (info.components != 1 && info.components != 3 && info.components != 4))
                return std::nullopt;
            return info;
        }
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt; // image data before any frame header
        // Other segments are stepped over, frames of other codings included; those then end
        // without a result at the scan.
        i += 2 + length;
    }
    return std::nullopt;
}

std::string writePdf(const Document& document) {
    Objects objects;
    // These take numbers 1 to 3 and the fonts 4 to 7, so the first page is 8, its content 9 and
    // its images 10 onward.
    const int catalog = objects.reserve();
    const int pages = objects.reserve();
    const int info = objects.reserve();
    const std::array<const char*, 4> baseFonts = {"Helvetica", "Helvetica-Bold", "Symbol",
                                                  "ZapfDingbats"};
    std::string fontRefs;
    for (std::size_t f = 0; f < baseFonts.size(); ++f) {
        const int n = objects.reserve();
        // Symbol and ZapfDingbats draw from their own built-in encodings.
        const std::string encoding = f < 2 ? " /Encoding /WinAnsiEncoding" : "";
        objects.set(n, "<< /Type /Font /Subtype /Type1 /BaseFont /" + std::string(baseFonts[f]) +
                           encoding + " >>");
        fontRefs += std::string(kFontNames[f]) + " " + std::to_string(n) + " 0 R ";
    }
    const std::string resourcesFonts = "/Font << " + fontRefs + ">>";

    std::vector<std::string> contents; // kept alive until the file is written
    // Objects keeps pointers to these strings, and reserving the room stops the vector from moving
    // them as it grows.
    contents.reserve(document.pages.size());
    std::string kids;
    int imageIndex = 0;
    for (const Page& page : document.pages) {
        const int pageObject = objects.reserve();
        const int contentObject = objects.reserve();
        std::string ops;
        std::string xobjects;
        for (const Item& item : page.items) {
            if (const auto* t = std::get_if<Text>(&item)) {
                ops += textOps(*t);
            } else if (const auto* p = std::get_if<Path>(&item)) {
                ops += pathOps(*p);
            } else {
                const Image& img = std::get<Image>(item);
                const auto [dictionary, bytes] = imageObject(img);
                const int n = objects.reserve();
                objects.set(n, dictionary, bytes);
                // Counted across the whole document, so no two pages use one name for different
                // images.
                ++imageIndex;
                xobjects += "/Im" + std::to_string(imageIndex) + " " + std::to_string(n) + " 0 R ";
                ops += imageOps(img, imageIndex);
            }
        }
        contents.push_back(std::move(ops));
        objects.set(contentObject, "<< /Length " + std::to_string(contents.back().size()) + " >>",
                    &contents.back());
        const std::string resources = "<< " + resourcesFonts +
                                      (xobjects.empty() ? "" : " /XObject << " + xobjects + ">>") +
                                      " >>";
        objects.set(pageObject, "<< /Type /Page /Parent " + std::to_string(pages) +
                                    " 0 R /MediaBox [0 0 " + num(kPageWidth) + " " +
                                    num(kPageHeight) + "] /Resources " + resources + " /Contents " +
                                    std::to_string(contentObject) + " 0 R >>");
        kids += std::to_string(pageObject) + " 0 R ";
    }
    objects.set(catalog, "<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
    objects.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                           std::to_string(document.pages.size()) + " >>");
    std::string infoBody = "<< /Title " + textString(document.title) + " /Producer (Trinca)";
    // The date comes from the document and not from the clock, so the same document gives the same
    // bytes and the same identifier.
    if (document.created) {
        const std::string date = pdfDate(*document.created);
        infoBody += " /CreationDate (" + date + ") /ModDate (" + date + ")";
    }
    objects.set(info, infoBody + " >>");
    return objects.file(catalog, info);
}

} // namespace trinca::pdf
