/*
 * Reads the text of an SVG drawing into a list of PDF items, each with its bounding box, and can
 * then move and scale such items onto a page. The reader walks the tags once, keeps a stack of
 * group matrices and applies the top one to each shape, so the items come out in the drawing's own
 * coordinates with no nesting left. It knows a small part of SVG: an element, transform, colour or
 * path command outside that part ends the reading with an exception, which the entry function
 * turns into an empty result and a reason.
 */
#include "report/SvgDrawing.h"

#include "report/PdfFonts.h"

#include <algorithm>
#include <cmath>
#include <fast_float/fast_float.h>
#include <map>
#include <stdexcept>

namespace trinca {

namespace {

using pdf::Path;
using Point = pdf::Path::Point;

// Why the text is not a drawing this reads; caught once, at the top.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    // The defaults are the identity, which the stack's first entry and a transform list with
    // nothing in it rely on.
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // The argument acts on a point first and this matrix second, so a group's own transform goes
    // in as the argument of its parent's.
    Matrix then(const Matrix& m) const { // this, then m inside it
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }
};

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The numbers of a list ("1,2 3.5 -4"), as the file writes them.
class Numbers {
  public:
    explicit Numbers(std::string_view s) : s_(s) {}
    // Commas and blanks count alike and in runs of any length, so "1, 2" and "1 2" read the same.
    void skip() {
        while (i_ < s_.size() && (isSpace(s_[i_]) || s_[i_] == ','))
            ++i_;
    }
    bool atNumber() {
        skip();
        if (i_ >= s_.size())
            return false;
        const char c = s_[i_];
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }
    bool atEnd() {
        skip();
        return i_ >= s_.size();
    }
    // Call it only after atEnd() has said false, as it reads a character without looking at the
    // length.
    char letter() {
        skip();
        return s_[i_++];
    }
    // Reads one number and stops right after its last character, so "3-4" gives 3 and then -4 with
    // no separator between them.
    float next() {
        skip();
        float v = 0;
        const char* begin = s_.data() + i_;
        // fast_float reads no leading '+'.
        if (i_ < s_.size() && s_[i_] == '+')
            ++begin;
        auto [end, ec] = fast_float::from_chars(begin, s_.data() + s_.size(), v);
        // The error code covers a missing number and one too large for a float; isfinite turns
        // away "inf" and "nan", which fast_float accepts as words.
        if (ec != std::errc() || !std::isfinite(v))
            throw Unreadable("número ilegible en «" + std::string(s_) + "»");
        i_ = static_cast<std::size_t>(end - s_.data());
        return v;
    }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// An absent attribute gives the default, but one that is there must be a single number and nothing
// more: "10" reads as 10, while "10px" and an empty value throw.
float number(const std::map<std::string, std::string>& attrs, const char* name, float otherwise) {
    auto it = attrs.find(name);
    if (it == attrs.end())
        return otherwise;
    Numbers n(it->second);
    const float v = n.next();
    if (!n.atEnd())
        throw Unreadable(std::string("atributo ") + name + " ilegible");
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw Unreadable("color ilegible");
}

// A paint: nothing for "none".
std::optional<pdf::Color> paint(const std::map<std::string, std::string>& attrs, const char* name,
                                std::optional<pdf::Color> otherwise) {
    auto it = attrs.find(name);
    if (it == attrs.end())
        return otherwise;
    const std::string& v = it->second;
    if (v == "none")
        return std::nullopt;
    // Two hex digits per channel: in "#1a0000" the red is 1 * 16 + 10 = 26.
    if (v.size() == 7 && v[0] == '#')
        return pdf::Color::rgb(hexDigit(v[1]) * 16 + hexDigit(v[2]),
                               hexDigit(v[3]) * 16 + hexDigit(v[4]),
                               hexDigit(v[5]) * 16 + hexDigit(v[6]));
    // The short form repeats each digit, which is the same as times 17: "a" is 10 * 17 = 170, as
    // "aa" would be.
    if (v.size() == 4 && v[0] == '#')
        return pdf::Color::rgb(hexDigit(v[1]) * 17, hexDigit(v[2]) * 17, hexDigit(v[3]) * 17);
    throw Unreadable("color «" + v + "» no admitido");
}

// Multiplies the list from left to right, so the rightmost transform meets the point first. With
// "translate(10,5) rotate(90)" the point (1,0) turns to (0,1) and then moves to (10,6). Only moves
// and turns are taken: text size, stroke width and text angle are worked out on the footing that
// no matrix stretches or slants.
Matrix transformOf(const std::string& text) {
    Matrix m;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i >= text.size())
            break;
        const std::size_t open = text.find('(', i);
        const std::size_t close = text.find(')', i);
        if (open == std::string::npos || close == std::string::npos || close < open)
            throw Unreadable("transformación ilegible");
        std::string name = text.substr(i, open - i);
        while (!name.empty() && isSpace(name.back()))
            name.pop_back();
        Numbers args(std::string_view(text).substr(open + 1, close - open - 1));
        if (name == "translate") {
            const float x = args.next();
            // A translate with one number moves along x alone.
            const float y = args.atEnd() ? 0 : args.next();
            m = m.then({1, 0, 0, 1, x, y});
        } else if (name == "rotate") {
            const double r = args.next() * 3.14159265358979323846 / 180.0;
            const float c = static_cast<float>(std::cos(r));
            const float s = static_cast<float>(std::sin(r));
            m = m.then({c, s, -s, c, 0, 0});
        } else {
            throw Unreadable("transformación «" + name + "» no admitida");
        }
        // Numbers left over are refused, which includes a rotate given with a centre: only its
        // angle is read.
        if (!args.atEnd())
            throw Unreadable("transformación ilegible");
        i = close + 1;
    }
    return m;
}

constexpr float kKappa = 0.5522847498f; // a quarter circle's control distance, per radius

// Four quarter curves from the rightmost point, going first towards larger y, each with its
// control points kKappa times the radius from its ends.
void ellipsePath(Path& p, float cx, float cy, float rx, float ry) {
    const float kx = rx * kKappa, ky = ry * kKappa;
    p.moveTo(cx + rx, cy);
    p.curveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    p.curveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    p.curveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    p.curveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    p.close();
}

void rectPath(Path& p, float x, float y, float w, float h, float r) {
    // One radius serves all four corners and is cut to half the shorter side, so that opposite
    // corners cannot overlap: a 40 by 10 rectangle with radius 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) {
        p.moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
        return;
    }
    // Measured from the square corner and not from the end of the arc: for a radius of 10 the
    // control points lie about 4.48 from the corner, which is 5.52 from the arc's ends.
    const float k = r * (1 - kKappa);
    p.moveTo(x + r, y).lineTo(x + w - r, y);
    p.curveTo(x + w - k, y, x + w, y + k, x + w, y + r).lineTo(x + w, y + h - r);
    p.curveTo(x + w, y + h - k, x + w - k, y + h, x + w - r, y + h).lineTo(x + r, y + h);
    p.curveTo(x + k, y + h, x, y + h - k, x, y + h - r).lineTo(x, y + r);
    p.curveTo(x, y + k, x + k, y, x + r, y).close();
}

// An elliptical arc from `from` as the SVG path's A command gives it, as cubic segments of at
// most a quarter turn each (the arc converted to its centre form, as SVG renderers do).
void arcTo(Path& p, Point from, double rx, double ry, double degrees, bool large, bool sweep,
           Point to) {
    // Between equal ends the centre is undefined, and SVG draws nothing for such an arc.
    if (from.x == to.x && from.y == to.y)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        p.lineTo(to.x, to.y);
        return;
    }
    const double phi = degrees * 3.14159265358979323846 / 180.0;
    const double cp = std::cos(phi), sp = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes; the two ends then lie at (x1, y1) and
    // (-x1, -y1) about the chord's middle.
    const double dx = (from.x - to.x) / 2.0, dy = (from.y - to.y) / 2.0;
    const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
    // Above 1 the radii are too short to span the two ends, so both grow by the same factor until
    // they just do. From (0,0) to (10,0) with radii of 3, lambda is 25/9 and the radii become 5.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After the radii have grown, rounding can leave num slightly below zero; max keeps the root
    // from giving NaN.
    double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two centres fit the same chord, one on each side, and the flags pick one. From (0,0) to
    // (6,0) with radii of 5, k is 4/3: unequal flags put the centre at (3,4), equal ones at
    // (3,-4).
    if (large == sweep)
        k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = cp * cx1 - sp * cy1 + (from.x + to.x) / 2.0;
    const double cy = sp * cx1 + cp * cy1 + (from.y + to.y) / 2.0;
    const double t1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double dt = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - t1;
    const double pi = 3.14159265358979323846;
    // The difference of two atan2 results may run the wrong way round, and a full turn corrects
    // it. From 170 to -170 degrees the difference is -340; with sweep set it becomes 20.
    if (sweep && dt < 0)
        dt += 2 * pi;
    else if (!sweep && dt > 0)
        dt -= 2 * pi;
    // An arc of 100 degrees takes two pieces of 50. The small subtraction keeps rounding from
    // adding a piece when the arc is an exact number of quarter turns.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(dt) / (pi / 2) - 1e-9)));
    const double step = dt / pieces;
    // The control distance for a piece of this angle, signed like the step; for a quarter turn it
    // comes to 0.5523, the value of kKappa.
    const double alpha = 4.0 / 3.0 * std::tan(step / 4);
    const auto at = [&](double t, double ex, double ey) {
        // the point of angle t, moved by (ex, ey) along the tangent
        const double ux = rx * std::cos(t), uy = ry * std::sin(t);
        const double tx = -rx * std::sin(t), ty = ry * std::cos(t);
        const double x = ux + ex * tx, y = uy + ey * ty;
        return Point{static_cast<float>(cp * x - sp * y + cx),
                     static_cast<float>(sp * x + cp * y + cy)};
    };
    double t = t1;
    for (int i = 0; i < pieces; ++i) {
        const Point c1 = at(t, alpha, alpha);
        // The last piece ends on the given point itself, so rounding leaves no gap before the next
        // segment.
        const Point end = i + 1 == pieces ? to : at(t + step, 0, 0);
        const Point c2 = at(t + step, -alpha, -alpha);
        p.curveTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
        t += step;
    }
}

// Turns path data into segments with absolute coordinates. `cur` is the pen's position and `start`
// the beginning of the open subpath, where a close puts the pen back. A command letter stays in
// force, so further numbers repeat it: "L 1 1 2 2" draws two lines.
void pathData(Path& p, std::string_view d) {
    Numbers n(d);
    Point cur{0, 0}, start{0, 0};
    char command = 0;
    while (!n.atEnd()) {
        if (!n.atNumber())
            command = n.letter();
        else if (command == 0)
            throw Unreadable("trazado sin orden");
        const bool rel = command >= 'a' && command <= 'z';
        // Relative points count from `cur`, which each command changes only after reading all its
        // points, so both controls and the end of a "c" share one origin.
        const auto pt = [&] {
            const float x = n.next(), y = n.next();
            return rel ? Point{cur.x + x, cur.y + y} : Point{x, y};
        };
        switch (command) {
        case 'M':
        case 'm':
            cur = start = pt();
            p.moveTo(cur.x, cur.y);
            command = rel ? 'l' : 'L'; // numbers after a move are lines
            break;
        case 'L':
        case 'l':
            cur = pt();
            p.lineTo(cur.x, cur.y);
            break;
        case 'H':
        case 'h':
            cur.x = n.next() + (rel ? cur.x : 0);
            p.lineTo(cur.x, cur.y);
            break;
        case 'V':
        case 'v':
            cur.y = n.next() + (rel ? cur.y : 0);
            p.lineTo(cur.x, cur.y);
            break;
        case 'C':
        case 'c': {
            const Point c1 = pt(), c2 = pt(), to = pt();
            p.curveTo(c1.x, c1.y, c2.x, c2.y, to.x, to.y);
            cur = to;
            break;
        }
        case 'Q':
        case 'q': {
            const Point q = pt(), to = pt();
            // A quadratic curve becomes the same curve in cubic form by setting each control two
            // thirds of the way from its end to q: with x at 0, q at 3 and the end at 6, they fall
            // at 2 and 4.
            p.curveTo(cur.x + 2.0f / 3 * (q.x - cur.x), cur.y + 2.0f / 3 * (q.y - cur.y),
                      to.x + 2.0f / 3 * (q.x - to.x), to.y + 2.0f / 3 * (q.y - to.y), to.x, to.y);
            cur = to;
            break;
        }
        case 'A':
        case 'a': {
            const float rx = n.next(), ry = n.next(), rot = n.next();
            const bool large = n.next() != 0, sweep = n.next() != 0;
            const Point to = pt();
            arcTo(p, cur, rx, ry, rot, large, sweep, to);
            cur = to;
            break;
        }
        case 'Z':
        case 'z':
            p.close();
            cur = start;
            break;
        default:
            throw Unreadable(std::string("orden de trazado «") + command + "» no admitida");
        }
        // Checked after each command, so one drawing cannot fill memory with an endless path.
        if (p.segments.size() > 100000)
            throw Unreadable("trazado demasiado largo");
    }
}

// Coordinates go in pairs; an odd count throws when the last y is read.
std::vector<Point> pointList(const std::string& text) {
    Numbers n(text);
    std::vector<Point> out;
    while (!n.atEnd()) {
        const float x = n.next();
        out.push_back({x, n.next()});
    }
    return out;
}

// Replaces the five named XML entities and the numeric ones, decimal or hex, by their characters
// in UTF-8. Any other name, or an "&" with no ";" after it, throws.
std::string decodeEntities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const std::size_t end = s.find(';', i);
        if (end == std::string_view::npos)
            throw Unreadable("entidad sin cerrar");
        const std::string_view e = s.substr(i + 1, end - i - 1);
        static const std::map<std::string_view, char> named = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        if (auto it = named.find(e); it != named.end()) {
            out += it->second;
        } else if (e.size() > 1 && e[0] == '#') {
            unsigned long code = 0;
            const bool hex = e[1] == 'x';
            for (char c : e.substr(hex ? 2 : 1))
                code = code * (hex ? 16 : 10) + static_cast<unsigned long>(hexDigit(c));
            // Zero is refused, and so is anything past the last Unicode code point.
            if (code == 0 || code > 0x10FFFF)
                throw Unreadable("carácter ilegible");
            // UTF-8
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                // For example "&#233;": 233 >> 6 is 3, giving byte C3, and its low six bits are
                // 41, giving A9.
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            throw Unreadable("entidad «" + std::string(e) + "» no admitida");
        }
        i = end;
    }
    return out;
}

// Far beyond any page: a drawing that reaches there is not one of ours.
constexpr float kFarthest = 1e6f;

// The test is written as a negated <= so that a NaN fails it too.
SvgDrawing::Box checked(SvgDrawing::Box b) {
    for (float v : {b.x0, b.y0, b.x1, b.y1})
        if (!(std::fabs(v) <= kFarthest))
            throw Unreadable("coordenadas fuera del dibujo");
    return b;
}

// The box starts inside out, so the first point sets all four sides. An item that adds no point
// keeps the 1e30 corners, which checked() refuses. Stroke width is not counted.
SvgDrawing::Box boundsOf(const pdf::Item& item) {
    SvgDrawing::Box b{1e30f, 1e30f, -1e30f, -1e30f};
    const auto add = [&b](Point p) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    };
    if (const auto* p = std::get_if<Path>(&item)) {
        for (const Path::Segment& s : p->segments) {
            if (s.op == Path::Op::Close)
                continue;
            add(s.to);
            // A Bézier curve stays within the hull of its ends and controls, so the box holds the
            // curve but may be larger than it.
            if (s.op == Path::Op::CurveTo) {
                add(s.c1);
                add(s.c2);
            }
        }
    } else if (const auto* t = std::get_if<pdf::Text>(&item)) {
        const float w = pdf::textWidth(t->text, t->font, t->size);
        const double r = static_cast<double>(t->angle) * 3.14159265358979323846 / 180.0;
        const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
        const float up = t->size * 0.75f;
        add({t->x, t->y});
        add({t->x + w * c, t->y + w * s});
        add({t->x + up * s, t->y - up * c});
        add({t->x + w * c + up * s, t->y + w * s - up * c});
    }
    return b;
}

// Walks the text once with `i_` moving only forward. `stack_` has the matrix in force on top, and
// `out_` gathers the shapes in the order of the file, which is the order of painting. It keeps a
// view, so the text must outlive it.
class Reader {
  public:
    explicit Reader(std::string_view text) : s_(text) {}

    // Meant to be called once per reader, since it moves the result out. The first tag must be the
    // svg, with a size above zero, and its closing tag must come, or the drawing counts as cut
    // short.
    SvgDrawing read() {
        bool root = false, closed = false;
        while (true) {
            const std::size_t lt = s_.find('<', i_);
            if (lt == std::string_view::npos)
                break;
            i_ = lt;
            // Comments and processing instructions go first, as they may stand before the svg and
            // after its end, where any other tag throws.
            if (s_.substr(i_, 4) == "<!--") {
                skipPast("-->");
                continue;
            }
            if (s_.substr(i_, 2) == "<?") {
                skipPast("?>");
                continue;
            }
            if (closed)
                throw Unreadable("contenido tras el final del dibujo");
            if (s_.substr(i_, 2) == "</") {
                const std::size_t gt = s_.find('>', i_);
                if (gt == std::string_view::npos)
                    throw Unreadable("etiqueta sin cerrar");
                const std::string_view name = s_.substr(i_ + 2, gt - i_ - 2);
                i_ = gt + 1;
                // The bottom matrix belongs to the svg and is not popped by a group's end; the svg
                // in turn may close only when each open group has.
                if (name == "g" && stack_.size() > 1) {
                    stack_.pop_back();
                } else if (name == "svg" && root && stack_.size() == 1) {
                    closed = true;
                } else {
                    throw Unreadable("cierre «" + std::string(name) + "» inesperado");
                }
                continue;
            }
            auto [name, attrs, empty] = tag();
            if (!root) {
                if (name != "svg")
                    throw Unreadable("no es un dibujo SVG");
                root = true;
                out_.width = number(attrs, "width", 0);
                out_.height = number(attrs, "height", 0);
                if (!(out_.width > 0) || !(out_.height > 0))
                    throw Unreadable("el dibujo no dice su tamaño");
                if (empty)
                    closed = true;
                continue;
            }
            element(name, attrs, empty);
        }
        // Text with no tag at all, such as an empty string, ends here.
        if (!root)
            throw Unreadable("no es un dibujo SVG");
        if (!closed)
            throw Unreadable("el dibujo está incompleto");
        return std::move(out_);
    }

  private:
    struct Tag {
        std::string name;
        std::map<std::string, std::string> attrs;
        bool empty = false;
    };

    // Leaves the position just after the end mark; a mark that never comes means a truncated
    // drawing.
    void skipPast(std::string_view end) {
        const std::size_t at = s_.find(end, i_);
        if (at == std::string_view::npos)
            throw Unreadable("el dibujo está incompleto");
        i_ = at + end.size();
    }

    // Reads one opening tag with `i_` on its "<" and leaves `i_` just past its ">", where
    // content() expects to start.
    Tag tag() {
        Tag t;
        ++i_; // '<'
        while (i_ < s_.size() && !isSpace(s_[i_]) && s_[i_] != '>' && s_[i_] != '/')
            t.name += s_[i_++];
        while (true) {
            while (i_ < s_.size() && isSpace(s_[i_]))
                ++i_;
            if (i_ >= s_.size())
                throw Unreadable("etiqueta sin cerrar");
            if (s_[i_] == '>') {
                ++i_;
                return t;
            }
            if (s_.substr(i_, 2) == "/>") {
                i_ += 2;
                t.empty = true;
                return t;
            }
            std::string key;
            while (i_ < s_.size() && s_[i_] != '=' && !isSpace(s_[i_]) && s_[i_] != '>')
                key += s_[i_++];
            // Each attribute needs "=" right after its name and a quoted value right after that;
            // bare names and unquoted values throw.
            if (i_ >= s_.size() || s_[i_] != '=' || i_ + 1 >= s_.size() ||
                (s_[i_ + 1] != '"' && s_[i_ + 1] != '\''))
                throw Unreadable("atributo ilegible en «" + t.name + "»");
            const char quote = s_[i_ + 1];
            const std::size_t end = s_.find(quote, i_ + 2);
            if (end == std::string_view::npos)
                throw Unreadable("atributo sin cerrar");
            // The value ends at the same kind of quote that opened it, and entities are decoded
            // only after that, so "&quot;" cannot end it early. A repeated attribute keeps its
            // last value.
            t.attrs[key] = decodeEntities(s_.substr(i_ + 2, end - i_ - 2));
            i_ = end + 1;
        }
    }

    // The text up to its closing tag.
    std::string content(const std::string& name) {
        const std::string close = "</" + name + ">";
        const std::size_t at = s_.find(close, i_);
        if (at == std::string_view::npos)
            throw Unreadable("«" + name + "» sin cerrar");
        const std::string_view inner = s_.substr(i_, at - i_);
        // Looked for before the entities are decoded, so "&lt;" in a text passes while a nested
        // element or comment throws.
        if (inner.find('<') != std::string_view::npos)
            throw Unreadable("«" + name + "» con elementos dentro");
        i_ = at + close.size();
        return decodeEntities(inner);
    }

    // Handles one opening tag. A group only adds a matrix to the stack; its paint is not handed
    // down, so each shape is read from its own attributes. A shape becomes a path, gets its paint
    // and stroke, and is then moved by the matrix on top of the stack.
    void element(const std::string& name, const std::map<std::string, std::string>& a, bool empty) {
        if (name == "g") {
            Matrix m = stack_.back();
            if (auto it = a.find("transform"); it != a.end())
                m = m.then(transformOf(it->second));
            // An empty group has no closing tag to pop its matrix, so nothing is pushed for it.
            if (!empty)
                stack_.push_back(m);
            return;
        }
        if (name == "text") {
            std::string text = empty ? std::string() : content(name);
            // For a text of blanks the search gives npos, which erases it all; addText() then
            // drops the empty string.
            text.erase(0, text.find_first_not_of(" \n\r\t"));
            text.erase(text.find_last_not_of(" \n\r\t") + 1);
            addText(a, text);
            return;
        }
        if (!empty)
            content(name); // a shape's own text (a title) is not drawn
        Path p;
        bool area = true;
        if (name == "rect") {
            const float w = number(a, "width", 0), h = number(a, "height", 0);
            // Rectangles, circles and ellipses without a positive size are skipped in silence, as
            // SVG does not draw them.
            if (w <= 0 || h <= 0)
                return;
            rectPath(p, number(a, "x", 0), number(a, "y", 0), w, h,
                     number(a, "rx", number(a, "ry", 0)));
        } else if (name == "circle") {
            const float r = number(a, "r", 0);
            if (r <= 0)
                return;
            ellipsePath(p, number(a, "cx", 0), number(a, "cy", 0), r, r);
        } else if (name == "ellipse") {
            const float rx = number(a, "rx", 0), ry = number(a, "ry", 0);
            if (rx <= 0 || ry <= 0)
                return;
            ellipsePath(p, number(a, "cx", 0), number(a, "cy", 0), rx, ry);
        } else if (name == "line") {
            p.moveTo(number(a, "x1", 0), number(a, "y1", 0))
                .lineTo(number(a, "x2", 0), number(a, "y2", 0));
            // A line encloses nothing, so its fill attribute is ignored.
            area = false;
        } else if (name == "polyline" || name == "polygon") {
            auto it = a.find("points");
            const std::vector<Point> pts = pointList(it == a.end() ? "" : it->second);
            for (std::size_t i = 0; i < pts.size(); ++i)
                i ? p.lineTo(pts[i].x, pts[i].y) : p.moveTo(pts[i].x, pts[i].y);
            if (name == "polygon" && !pts.empty())
                p.close();
        } else if (name == "path") {
            auto it = a.find("d");
            pathData(p, it == a.end() ? "" : it->second);
        } else {
            throw Unreadable("elemento «" + name + "» no admitido");
        }
        if (p.segments.empty())
            return;
        // An absent fill still paints, as in SVG, while an absent stroke draws none; only "none"
        // turns the fill off.
        p.fill = area ? paint(a, "fill", pdf::Color{}) : std::nullopt;
        p.stroke = paint(a, "stroke", std::nullopt);
        p.lineWidth = number(a, "stroke-width", 1);
        if (!(p.lineWidth >= 0 && p.lineWidth <= kFarthest))
            throw Unreadable("grosor de trazo fuera de medida");
        if (auto it = a.find("stroke-linecap"); it != a.end())
            p.round = it->second == "round";
        if (auto it = a.find("stroke-dasharray"); it != a.end() && it->second != "none") {
            Numbers n(it->second);
            while (!n.atEnd()) {
                p.dash.push_back(n.next());
                if (!(p.dash.back() >= 0 && p.dash.back() <= kFarthest))
                    throw Unreadable("trazo discontinuo fuera de medida");
            }
            // Dashes of no length at all would be no stroke; PDF refuses them.
            if (std::all_of(p.dash.begin(), p.dash.end(), [](float d) { return d == 0; }))
                p.dash.clear();
        }
        const Matrix& m = stack_.back();
        // Done before the bounds are taken, so that they are in the drawing's coordinates.
        // Controls are moved for each kind of segment, though boundsOf() reads them only for
        // curves.
        for (Path::Segment& s : p.segments) {
            s.to = m.apply(s.to);
            s.c1 = m.apply(s.c1);
            s.c2 = m.apply(s.c2);
        }
        // Marks a stroked rectangle with an rx above zero and at least nine tenths of the
        // drawing's width: in a drawing 400 wide, from 360 on. The width is compared as written,
        // before any transform.
        const bool frame = name == "rect" && number(a, "rx", 0) > 0 && p.stroke &&
                           number(a, "width", 0) >= 0.9f * out_.width;
        SvgDrawing::Shape shape{p, {}, frame};
        shape.bounds = checked(boundsOf(shape.item));
        out_.shapes.push_back(std::move(shape));
    }

    void addText(const std::map<std::string, std::string>& a, const std::string& text) {
        if (text.empty())
            return;
        pdf::Text t;
        t.text = text;
        t.size = number(a, "font-size", 16);
        if (!(t.size > 0 && t.size <= kFarthest))
            throw Unreadable("tamaño de letra fuera de medida");
        auto weight = a.find("font-weight");
        t.font = weight != a.end() && (weight->second == "bold" || weight->second == "700")
                     ? pdf::Font::Bold
                     : pdf::Font::Regular;
        // Text is drawn even with a fill of "none", in the default colour.
        t.color = paint(a, "fill", pdf::Color{}).value_or(pdf::Color{});
        const Matrix& m = stack_.back();
        const Point at = m.apply({number(a, "x", 0), number(a, "y", 0)});
        // The matrices are turns and moves: (a, b) is the baseline's direction.
        const bool turned = m.b != 0 || m.a != 1;
        if (turned)
            t.angle =
                static_cast<float>(std::atan2(static_cast<double>(m.b), static_cast<double>(m.a)) *
                                   180.0 / 3.14159265358979323846);
        float shift = 0;
        if (auto anchor = a.find("text-anchor"); anchor != a.end()) {
            if (anchor->second == "middle")
                shift = 0.5f;
            else if (anchor->second == "end")
                shift = 1;
        }
        // The text is stored by its left end, so the anchor is moved back along the baseline. With
        // "middle", a text 40 wide at x = 100 starts at 80; turned by 90 degrees it moves 20 along
        // y instead.
        const float w = shift * pdf::textWidth(t.text, t.font, t.size);
        t.x = at.x - w * m.a;
        t.y = at.y - w * m.b;
        SvgDrawing::Shape shape{t, {}, false};
        shape.bounds = checked(boundsOf(shape.item));
        out_.shapes.push_back(std::move(shape));
    }

    std::string_view s_;
    std::size_t i_ = 0;
    // Starts with the identity for the svg itself, so back() has a matrix to give outside any
    // group.
    std::vector<Matrix> stack_{Matrix{}};
    SvgDrawing out_;
};

} // namespace

// Gives the boxes of the marked rectangles in the order of the file, as copies.
std::vector<SvgDrawing::Box> SvgDrawing::frames() const {
    std::vector<Box> out;
    for (const Shape& s : shapes)
        if (s.frame)
            out.push_back(s.bounds);
    return out;
}

// On failure `why` gets the reason in words and no partial drawing is returned; on success `why`
// is left as it was. Only Unreadable is caught, so an exception of another type reaches the
// caller.
std::optional<SvgDrawing> readSvgDrawing(std::string_view text, std::string& why) {
    try {
        return Reader(text).read();
    } catch (const Unreadable& e) {
        why = e.what();
        return std::nullopt;
    }
}

// Returns a copy in which `origin` lands on `offset` and distances from it are scaled: with origin
// 10, scale 0.5 and offset 100, an x of 30 goes to 110. One scale for both axes keeps text angles
// right, so they are copied unchanged.
pdf::Item placed(const pdf::Item& item, Point origin, float scale, Point offset) {
    const auto move = [&](Point p) {
        return Point{(p.x - origin.x) * scale + offset.x, (p.y - origin.y) * scale + offset.y};
    };
    if (const auto* t = std::get_if<pdf::Text>(&item)) {
        pdf::Text out = *t;
        const Point at = move({t->x, t->y});
        out.x = at.x;
        out.y = at.y;
        out.size = t->size * scale;
        return out;
    }
    if (const auto* p = std::get_if<Path>(&item)) {
        Path out = *p;
        for (Path::Segment& s : out.segments) {
            s.to = move(s.to);
            s.c1 = move(s.c1);
            s.c2 = move(s.c2);
        }
        // Stroke and dashes are lengths and scale without the offset, or the lines would look too
        // thick or thin beside the shape.
        out.lineWidth = p->lineWidth * scale;
        for (float& d : out.dash)
            d *= scale;
        return out;
    }
    // An item that is neither text nor path comes back unmoved.
    return item;
}

} // namespace trinca
