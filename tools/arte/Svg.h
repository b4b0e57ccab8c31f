#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trinca {

using Point = std::pair<double, double>;

// Minimal SVG text writer. Only elements and attributes that QtSvg (SVG Tiny 1.2) and librsvg
// both draw: no markers, no CSS, no filters. Numbers are written with at most two decimals so
// the same drawing always gives the same bytes.
class Svg {
  public:
    Svg(double width, double height);

    void rect(double x, double y, double w, double h, const std::string& fill,
              const std::string& stroke = "none", double strokeWidth = 0, double rx = 0);
    void line(double x1, double y1, double x2, double y2, const std::string& stroke,
              double strokeWidth, const std::string& dash = "");
    void polyline(const std::vector<Point>& pts, const std::string& stroke, double strokeWidth,
                  const std::string& dash = "");
    void polygon(const std::vector<Point>& pts, const std::string& fill,
                 const std::string& stroke = "none", double strokeWidth = 0);
    void circle(double cx, double cy, double r, const std::string& fill,
                const std::string& stroke = "none", double strokeWidth = 0);
    void ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                 const std::string& stroke = "none", double strokeWidth = 0);
    void path(const std::string& d, const std::string& fill, const std::string& stroke,
              double strokeWidth, const std::string& dash = "");
    // anchor: "start", "middle" or "end".
    void text(double x, double y, const std::string& s, double size, const std::string& fill,
              const std::string& anchor = "start", bool bold = false);
    // Text broken into lines of at most maxChars characters; answers the y below the last line.
    double paragraph(double x, double y, const std::string& s, double size, const std::string& fill,
                     int maxChars, double lineHeight = 1.3, bool bold = false);
    void beginGroup(const std::string& transform);
    void endGroup();
    void raw(const std::string& s) { body_ += s; }

    const std::string& body() const { return body_; }
    std::string document() const;
    double width() const { return width_; }
    double height() const { return height_; }
    // For pictures whose height follows from what they hold.
    void setHeight(double height) { height_ = height; }

  private:
    double width_;
    double height_;
    std::string body_;
};

std::string num(double v);
std::string escapeXml(const std::string& s);
// Number of characters (code points) of a UTF-8 text.
int textLength(const std::string& s);
std::vector<std::string> wrapText(const std::string& s, int maxChars);

} // namespace trinca
