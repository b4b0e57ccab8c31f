/*
 * Builds SVG pictures as plain text. Drawing calls append one element to a shared body string in
 * call order, so later shapes paint over earlier ones. Coordinates and sizes go through num, which
 * fixes their written form, and stroke settings go through strokeAttrs. document wraps whatever
 * the body holds at that moment in the XML header and root element. The free text helpers count
 * UTF-8 characters rather than bytes, so that line breaks fall where a reader would count them.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace trinca {

// Rounds to hundredths, prints two decimals and then strips what adds nothing: 12.5 becomes
// "12.50" and then "12.5", while 3 becomes "3.00", "3." and then "3".
std::string num(double v) {
    double r = std::round(v * 100.0) / 100.0;
    // A small negative such as -0.004 rounds to minus zero, which compares equal to 0, so the
    // assignment drops the sign.
    if (r == 0)
        r = 0; // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    // The point stops this loop, so the zeros of a whole number survive: "100.00" loses its two
    // decimals and stays at "100.".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string escapeXml(const std::string& s) {
    std::string out;
    // Works byte by byte. That suits UTF-8, because the bytes of a multibyte character never equal
    // one of the four escaped ASCII characters.
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Counts the bytes that do not have the form 10xxxxxx, which marks a continuation byte in UTF-8.
// "año" takes four bytes and gives 3.
int textLength(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Fills lines greedily, word by word. Runs of whitespace, line breaks included, act as one
// separator. A word longer than maxChars is not cut and gets a line of its own, and blank text
// gives an empty list.
std::vector<std::string> wrapText(const std::string& s, int maxChars) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    std::string word, line;
    while (in >> word) {
        // The 1 is the joining space: with maxChars 10, "carga" and "larga" need 5 + 1 + 5 = 11,
        // so the second word starts a new line.
        if (!line.empty() && textLength(line) + 1 + textLength(word) > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

namespace {
// The result begins with a space so that it can follow another attribute directly. With stroke
// "none" the width and joins are left out, as they would have no effect.
std::string strokeAttrs(const std::string& stroke, double w, const std::string& dash = "") {
    std::string a = " stroke=\"" + stroke + "\"";
    if (stroke != "none")
        a += " stroke-width=\"" + num(w) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (!dash.empty())
        a += " stroke-dasharray=\"" + dash + "\"";
    return a;
}
std::string points(const std::vector<Point>& pts) {
    std::string s;
    for (const auto& [x, y] : pts)
        s += (s.empty() ? "" : " ") + num(x) + "," + num(y);
    return s;
}
} // namespace

Svg::Svg(double width, double height) : width_(width), height_(height) {}

// Colours are inserted as given, here and in the other shapes, so they must already be valid
// attribute values; escapeXml is applied to the content of text alone.
void Svg::rect(double x, double y, double w, double h, const std::string& fill,
               const std::string& stroke, double strokeWidth, double rx) {
    body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
             num(h) + "\"";
    if (rx > 0)
        body_ += " rx=\"" + num(rx) + "\"";
    body_ += " fill=\"" + fill + "\"" + strokeAttrs(stroke, strokeWidth) + "/>\n";
}

void Svg::line(double x1, double y1, double x2, double y2, const std::string& stroke,
               double strokeWidth, const std::string& dash) {
    body_ += "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
             num(y2) + "\"" + strokeAttrs(stroke, strokeWidth, dash) + "/>\n";
}

void Svg::polyline(const std::vector<Point>& pts, const std::string& stroke, double strokeWidth,
                   const std::string& dash) {
    body_ += "<polyline points=\"" + points(pts) + "\" fill=\"none\"" +
             strokeAttrs(stroke, strokeWidth, dash) + "/>\n";
}

void Svg::polygon(const std::vector<Point>& pts, const std::string& fill, const std::string& stroke,
                  double strokeWidth) {
    body_ += "<polygon points=\"" + points(pts) + "\" fill=\"" + fill + "\"" +
             strokeAttrs(stroke, strokeWidth) + "/>\n";
}

void Svg::circle(double cx, double cy, double r, const std::string& fill, const std::string& stroke,
                 double strokeWidth) {
    body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" +
             fill + "\"" + strokeAttrs(stroke, strokeWidth) + "/>\n";
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                  const std::string& stroke, double strokeWidth) {
    body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" +
             num(ry) + "\" fill=\"" + fill + "\"" + strokeAttrs(stroke, strokeWidth) + "/>\n";
}

void Svg::path(const std::string& d, const std::string& fill, const std::string& stroke,
               double strokeWidth, const std::string& dash) {
    body_ += "<path d=\"" + d + "\" fill=\"" + fill + "\"" +
             strokeAttrs(stroke, strokeWidth, dash) + "/>\n";
}

// In SVG y is the baseline of the text, not its top. Anchor "start" is the SVG default and is left
// out.
void Svg::text(double x, double y, const std::string& s, double size, const std::string& fill,
               const std::string& anchor, bool bold) {
    body_ += "<text x=\"" + num(x) + "\" y=\"" + num(y) +
             "\" font-family=\"DejaVu Sans\" font-size=\"" + num(size) + "\" fill=\"" + fill + "\"";
    if (anchor != "start")
        body_ += " text-anchor=\"" + anchor + "\"";
    if (bold)
        body_ += " font-weight=\"bold\"";
    body_ += ">" + escapeXml(s) + "</text>\n";
}

// The y received is the baseline of the first line. Two lines at size 10 and lineHeight 1.3 from y
// 100 fall at 100 and 113, and the answer is 126. Blank text draws nothing and gives y back
// unchanged.
double Svg::paragraph(double x, double y, const std::string& s, double size,
                      const std::string& fill, int maxChars, double lineHeight, bool bold) {
    for (const auto& l : wrapText(s, maxChars)) {
        text(x, y, l, size, fill, "start", bold);
        y += size * lineHeight;
    }
    return y;
}

// Opens an element that endGroup must close. Nothing checks the pairing, and an unbalanced group
// makes the document malformed XML.
void Svg::beginGroup(const std::string& transform) {
    body_ += "<g transform=\"" + transform + "\">\n";
}

void Svg::endGroup() {
    body_ += "</g>\n";
}

// Reads the size here and not earlier, so setHeight takes effect up to this call. It changes
// nothing and can be called again after more drawing.
std::string Svg::document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
           "width=\"" +
           num(width_) + "\" height=\"" + num(height_) + "\" viewBox=\"0 0 " + num(width_) + " " +
           num(height_) + "\">\n" + body_ + "</svg>\n";
}

} // namespace trinca
