#include "Escenas.h"

#include "calculators/CalculatorTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace trinca {

namespace {

// The labels' type scale of the panel being drawn (Opciones::letra).
double gLetra = 1;
double L(double size) {
    return size * gLetra;
}

constexpr double kPi = 3.14159265358979323846;
constexpr double kAnchoPiso = 2.55; // m, loading floor width
const std::string kPiso = "#8a6642", kPisoOsc = "#4b3520", kChasis = "#3b4149";

std::string p2(double x, double y) {
    return num(x) + " " + num(y);
}

void ancla(Svg& svg, double x, double y) {
    svg.circle(x, y, 5.5, "#ffffff", "#222222", 2.5);
    svg.circle(x, y, 1.8, "#222222");
}

void carraca(Svg& svg, double x1, double y1, double x2, double y2, double t) {
    double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
    double a = std::atan2(y2 - y1, x2 - x1) * 180 / kPi;
    svg.beginGroup("translate(" + num(x) + " " + num(y) + ") rotate(" + num(a) + ")");
    svg.rect(-11, -6, 22, 12, "#4a4f55", "#1e2124", 1.5, 2);
    svg.rect(-4, -13, 8, 8, "#7b828a", "#1e2124", 1.2, 1);
    svg.endGroup();
}

void amarre(Svg& svg, const std::vector<Point>& pts, bool tramo = false) {
    svg.polyline(pts, "#ffffff", 7.5);
    svg.polyline(pts, kColorAmarre, 4.5, tramo ? "9 6" : "");
}

void cantonera(Svg& svg, double x, double y, int sx) {
    svg.polyline({{x + sx * 9, y}, {x, y}, {x, y + 9}}, "#222222", 4);
}

// Arc between two directions (radians, screen coordinates) at a vertex, with its label. The label
// sits on the bisector just outside the arc, far enough from the vertex to clear both lines, on a
// white backing so that it stays legible where it falls on the load.
void arco(Svg& svg, double vx, double vy, double a1, double a2, double r, const std::string& et,
          bool referencia = false) {
    double d = a2 - a1;
    while (d > kPi)
        d -= 2 * kPi;
    while (d <= -kPi)
        d += 2 * kPi;
    if (referencia)
        svg.line(vx, vy, vx + (r + 30) * std::cos(a1), vy + (r + 30) * std::sin(a1), kColorAngulo,
                 2, "5 4");
    double x1 = vx + r * std::cos(a1), y1 = vy + r * std::sin(a1);
    double x2 = vx + r * std::cos(a1 + d), y2 = vy + r * std::sin(a1 + d);
    svg.path("M " + p2(x1, y1) + " A " + num(r) + " " + num(r) + " 0 0 " + (d > 0 ? "1" : "0") +
                 " " + p2(x2, y2),
             "none", kColorAngulo, 2.5);
    // a narrow wedge has no room inside: the label then goes just past the lashing's side
    // and a wedge up to about 40° takes a smaller label, close to the vertex
    const bool estrecho = std::abs(d) < 0.45, pequeno = std::abs(d) < 0.7;
    const double t = L(pequeno ? 15 : 18), mitad = L(pequeno ? 8 : 10);
    double am = estrecho ? a1 + d + (d > 0 ? 0.45 : -0.45) : a1 + d / 2;
    double rl =
        estrecho ? r + 13 : std::max(r + mitad + 2, (mitad + 1) / std::sin(std::abs(d) / 2));
    double lx = vx + rl * std::cos(am), ly = vy + rl * std::sin(am);
    svg.rect(lx - mitad + 1, ly - mitad, 2 * mitad - 2, 2 * mitad, "#ffffff", "none", 0, 4);
    svg.text(lx, ly + t * 0.36, et, t, kColorAngulo, "middle", true);
}

double direccion(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

void cota(Svg& svg, double x1, double y1, double x2, double y2, const std::string& et,
          bool etiquetaDebajo = false) {
    svg.line(x1, y1, x2, y2, kColorSuave, 1.5);
    double a = direccion(x1, y1, x2, y2) + kPi / 2;
    for (auto [x, y] : {Point{x1, y1}, Point{x2, y2}})
        svg.line(x - 6 * std::cos(a), y - 6 * std::sin(a), x + 6 * std::cos(a), y + 6 * std::sin(a),
                 kColorSuave, 1.5);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    bool vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
    svg.text(vertical ? mx + 8 : mx, vertical ? my + L(5) : my + (etiquetaDebajo ? L(17) : -6), et,
             L(15), kColorSuave, vertical ? "start" : "middle");
}

// A note at the foot of a panel, wrapped to its width.
void nota(Svg& svg, double x, double y, double w, const std::string& t) {
    svg.paragraph(x + 10, y, t, L(13), kColorSuave, int((w - 20) / L(7.4)));
}

const char* nombreVista(Vista v) {
    return v == Vista::Trasera   ? "Vista trasera"
           : v == Vista::Lateral ? "Vista lateral"
                                 : "Vista superior";
}

// Where the view's name in the panel's top left corner ends, with a gap (x if it has none).
double finNombre(Vista v, double x, const Opciones& o) {
    // DejaVu Sans Bold averages about 0.55 em a character in these names
    return o.titulo ? x + 10 + L(14) * 0.56 * textLength(nombreVista(v)) + 12 : x;
}

void flechaMarcha(Svg& svg, double x, double y) {
    svg.polygon({{x, y}, {x + 14, y - 8}, {x + 14, y + 8}}, kColorSuave);
    svg.line(x + 12, y, x + 60, y, kColorSuave, 3);
    svg.text(x + 68, y + L(5), "marcha", L(14), kColorSuave);
}

// Rear view of the platform: deck, chassis and wheels. cx is the middle, y the deck's top.
void pisoTrasero(Svg& svg, double cx, double y, double s) {
    double hw = kAnchoPiso / 2 * s, dh = std::max(8.0, 0.12 * s);
    svg.rect(cx - hw * 0.55, y + dh, hw * 0.25, 0.25 * s, kChasis);
    svg.rect(cx + hw * 0.3, y + dh, hw * 0.25, 0.25 * s, kChasis);
    for (int sx : {-1, 1}) {
        svg.rect(cx + sx * hw * 0.88 - 0.17 * s, y + dh + 2, 0.34 * s, 0.5 * s, "#222222", "none",
                 0, 5);
    }
    svg.rect(cx - hw, y, 2 * hw, dh, kPiso, kPisoOsc, 2);
}

// Side view of the platform from x0 (headboard, front) to x1. y is the deck's top.
void pisoLateral(Svg& svg, double x0, double x1, double y, double s, double alturaCabecera) {
    double dh = std::max(8.0, 0.12 * s);
    svg.rect(x0, y + dh, x1 - x0, 0.12 * s, kChasis);
    double r = 0.45 * s;
    for (double f : {0.72, 0.86})
        svg.circle(x0 + (x1 - x0) * f, y + dh + r * 0.9, r, "#222222", "none", 0),
            svg.circle(x0 + (x1 - x0) * f, y + dh + r * 0.9, r * 0.45, "#9a9a9a");
    svg.rect(x0, y, x1 - x0, dh, kPiso, kPisoOsc, 2);
    double ch = alturaCabecera * s;
    svg.rect(x0 - 0.1 * s, y - ch, 0.1 * s, ch + dh, "#6d7680", "#2f353b", 2);
    // the name runs up the headboard's outer face, clear of whatever is drawn above the load
    svg.beginGroup("translate(" + num(x0 - 0.1 * s - 5) + " " + num(y + dh - (ch + dh) / 2) +
                   ") rotate(-90)");
    svg.text(0, 0, "cabecera", L(12), kColorSuave, "middle");
    svg.endGroup();
}

// Top view of the platform; y is its upper edge (the left-hand side of the vehicle).
void pisoSuperior(Svg& svg, double x0, double x1, double y, double s) {
    double w = kAnchoPiso * s;
    svg.rect(x0, y, x1 - x0, w, "#c9ab82", kPisoOsc, 2);
    for (int k = 1; k < 6; ++k)
        svg.line(x0, y + w * k / 6, x1, y + w * k / 6, "#b89870", 1);
    svg.rect(x0 - 0.1 * s, y - 2, 0.1 * s, w + 4, "#6d7680", "#2f353b", 2);
    svg.line(x0 - 0.3 * s, y + w / 2, x1 + 0.2 * s, y + w / 2, "#5c6773", 1.2, "10 5 2 5");
}

struct Caja {
    double x, top, w, h, base;
};

double normal(double a) {
    while (a > kPi)
        a -= 2 * kPi;
    while (a <= -kPi)
        a += 2 * kPi;
    return a;
}

void arcoPuntos(std::vector<Point>& pts, double cx, double cy, double r, double desde,
                double hasta) {
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        double t = desde + (hasta - desde) * i / n;
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
}

// Centre and radius of a load whose rear outline is a circle.
void circulo(const Caja& k, double& cx, double& cy, double& r) {
    r = std::min(k.w, k.h) / 2 + 2;
    cx = k.x + k.w / 2;
    cy = k.base - r + 2;
}

// Angle of the point where a line from (px, py), below the circle, touches it: on the upper
// left side for lado = +1 (an anchor at the left), on the upper right for lado = -1.
double tangente(double cx, double cy, double r, double px, double py, int lado) {
    double d = std::hypot(px - cx, py - cy);
    return normal(std::atan2(py - cy, px - cx) + lado * std::acos(std::min(1.0, r / d)));
}

// Routes a top-over strap over a box or round the top of a circle; answers the points.
std::vector<Point> sobreCarga(const Caja& k, bool redonda, double ax, double bx, double y) {
    if (!redonda)
        return {{ax, y}, {k.x, k.top}, {k.x + k.w, k.top}, {bx, y}};
    double cx, cy, r;
    circulo(k, cx, cy, r);
    double t1 = tangente(cx, cy, r, ax, y, 1), t2 = tangente(cx, cy, r, bx, y, -1);
    if (t2 < t1)
        t2 += 2 * kPi;
    std::vector<Point> pts{{ax, y}};
    arcoPuntos(pts, cx, cy, r, t1, t2);
    pts.push_back({bx, y});
    return pts;
}

// Curved red arrow of tipping over the point (cx, cy) of the load's top, towards sx (+1 right,
// -1 left), starting above the line topY (the load's top) clear of its dimension line, with its
// label.
void flechaVuelco(Svg& svg, double cx, double cy, double topY, int sx) {
    const std::string rojo = "#c92a2a";
    // high enough that the label clears the width's label below it at any type scale
    double x0 = cx - sx * 16, y0 = topY - 31 - L(15), xf = cx + sx * 22, yf = cy + 2;
    svg.path("M " + p2(x0, y0) + " Q " + p2(cx + sx * 20, y0) + " " + p2(xf, yf - 8), "none", rojo,
             3);
    svg.polygon({{xf, yf}, {xf - 8, yf - 13}, {xf + 7, yf - 12}}, rojo);
    svg.text(x0 - sx * 4, y0 + L(5), "vuelco", L(14), rojo, sx > 0 ? "end" : "start", true);
}

void trasera(Svg& svg, Calc m, const Carga& c, double x, double y, double w, double h,
             const Opciones& o) {
    // room above the load: the view's name, the loop note, the tipping arrow
    double arriba = m == Calc::AEB ? 76 : m == Calc::AS ? 84 : 60;
    double s = std::min((w - (o.cotas ? 100 : 40)) / (kAnchoPiso + 0.2),
                        (h - std::max(o.cotas ? 80.0 : 0.0, arriba)) / (c.alto + 0.85));
    double cx = x + w / 2 - (o.cotas ? 20 : 0), fy = y + h - 0.75 * s - 4;
    pisoTrasero(svg, cx, fy, s);
    double base = fy;
    if (o.alfombrilla) {
        svg.rect(cx - c.ancho * s / 2 - 3, fy - 5, c.ancho * s + 6, 5, "#b03030", "#6a1a1a", 1);
        base -= 5;
    }
    Caja k{cx - c.ancho * s / 2, base - c.alto * s, c.ancho * s, c.alto * s, base};
    dibujarCarga(svg, c, Vista::Trasera, k.x, base, s);
    double ax = cx - (kAnchoPiso / 2 - 0.05) * s, bx = cx + (kAnchoPiso / 2 - 0.05) * s;
    if (o.cotas) {
        cota(svg, k.x, k.top - 16, k.x + k.w, k.top - 16, "ancho");
        cota(svg, bx + 12, k.top, bx + 12, k.base, "alto");
    }
    if (!o.amarres)
        return;
    const bool redonda = redondaDesdeAtras(c);
    const auto contorno = contornoSuperior(c, k.x, k.top, k.w, k.h, s);
    const double radio = 26;
    switch (m) {
    case Calc::ASED:
    case Calc::COMPLETA:
    case Calc::AS:
    case Calc::ASEVL: {
        std::vector<Point> pts;
        if (redonda) {
            pts = sobreCarga(k, true, ax, bx, fy);
        } else {
            pts.push_back({ax, fy});
            pts.insert(pts.end(), contorno.begin(), contorno.end());
            pts.push_back({bx, fy});
            cantonera(svg, contorno.front().first, contorno.front().second, 1);
            cantonera(svg, contorno.back().first, contorno.back().second, -1);
        }
        amarre(svg, pts);
        if (o.carraca)
            carraca(svg, pts.back().first, pts.back().second, pts[pts.size() - 2].first,
                    pts[pts.size() - 2].second, 0.35);
        ancla(svg, ax, fy);
        ancla(svg, bx, fy);
        if (o.angulos)
            arco(svg, ax, fy, 0, direccion(ax, fy, pts[1].first, pts[1].second), radio, "α");
        if (m == Calc::AS) {
            // sideways tipping over the top corner
            double tx = k.x + k.w, ty = k.top;
            if (redonda) {
                double ccx, ccy, r;
                circulo(k, ccx, ccy, r);
                tx = ccx + r * 0.7;
                ty = ccy - r * 0.7;
            }
            flechaVuelco(svg, tx, ty, k.top, 1);
        }
        break;
    }
    case Calc::ADD: {
        Point ojo = puntoAmarre(c, Vista::Trasera, k.x, k.top, k.w, k.h, s);
        for (int sx : {-1, 1}) {
            double px = sx < 0 ? ojo.first : 2 * k.x + k.w - ojo.first, py = ojo.second;
            double qx = sx < 0 ? ax : bx;
            amarre(svg, {{px, py}, {qx, fy}});
            svg.circle(px, py, 5, "none", "#222222", 2.5);
            ancla(svg, qx, fy);
            if (o.carraca && sx > 0)
                carraca(svg, qx, fy, px, py, 0.45);
            if (o.angulos && sx < 0)
                arco(svg, qx, fy, 0, direccion(qx, fy, px, py), radio, "α");
        }
        break;
    }
    case Calc::AEB: {
        // One loop: from the left anchor up, over the top, down the far side, back under the load
        // (dashed where the load hides it) to a second anchor on the same side. The second loop of
        // the pair is its mirror image.
        double gy = base - 2;
        double a2x = ax + 14;
        std::vector<Point> arriba{{ax, fy}};
        if (redonda) {
            double ccx, ccy, r;
            circulo(k, ccx, ccy, r);
            double t1 = tangente(ccx, ccy, r, ax, fy, 1);
            arcoPuntos(arriba, ccx, ccy, r, t1, kPi / 2); // over the top, down the far side
        } else {
            arriba.insert(arriba.end(), contorno.begin(), contorno.end());
            arriba.push_back({k.x + k.w + 2, gy});
            cantonera(svg, contorno.front().first, contorno.front().second, 1);
            cantonera(svg, contorno.back().first, contorno.back().second, -1);
        }
        amarre(svg, arriba);
        amarre(svg, {arriba.back(), {k.x + 4, gy}}, true);
        amarre(svg, {{k.x + 4, gy}, {a2x, fy}});
        ancla(svg, ax, fy);
        ancla(svg, a2x, fy);
        if (o.carraca)
            carraca(svg, ax, fy, arriba[1].first, arriba[1].second, 0.4);
        if (o.angulos)
            arco(svg, ax, fy, 0, direccion(ax, fy, arriba[1].first, arriba[1].second), radio, "α");
        nota(svg, x, y + 40, w, "el bucle pareja va al otro lado");
        break;
    }
    case Calc::ADR:
    case Calc::APR: // their lashings are drawn from the side and from above
        break;
    }
}

void lateral(Svg& svg, Calc m, const Carga& c, double x, double y, double w, double h,
             const Opciones& o) {
    double delante = c.cabecera ? 0.0 : (m == Calc::ADR ? 1.3 : m == Calc::ASEVL ? 1.1 : 0.6);
    double detras = m == Calc::ADR ? 1.4 : (m == Calc::APR ? std::max(0.6, 0.0) : 0.6);
    double largoPiso = std::max(4.0, delante + c.largo + detras);
    const bool notaCabecera = m == Calc::ADR && c.cabecera && o.amarres;
    double s = std::min((w - 50) / (largoPiso + 0.4),
                        (h - (notaCabecera ? 84 : 70)) / (std::max(c.alto, 1.2) + 1.4));
    double x0 = x + 30, x1 = x0 + largoPiso * s, fy = y + h - 1.0 * s - 8;
    pisoLateral(svg, x0, x1, fy, s, std::min(2.7, std::max(1.2, c.alto + 0.2)));
    double base = fy;
    if (o.alfombrilla) {
        svg.rect(x0 + delante * s - 3, fy - 5, c.largo * s + 6, 5, "#b03030", "#6a1a1a", 1);
        base -= 5;
    }
    Caja k{x0 + delante * s, base - c.alto * s, c.largo * s, c.alto * s, base};
    dibujarCarga(svg, c, Vista::Lateral, k.x, base, s);
    if (o.cotas) {
        cota(svg, k.x, k.top - 16, k.x + k.w, k.top - 16, "largo");
        cota(svg, k.x + k.w + 14, k.top, k.x + k.w + 14, k.base, "alto");
    }
    // on the name's line, past its end where the panel is narrow
    flechaMarcha(svg, std::max(x + w - L(140), finNombre(Vista::Lateral, x, o)), y + 18);
    if (!o.amarres)
        return;
    switch (m) {
    case Calc::ASED:
    case Calc::COMPLETA:
    case Calc::AS:
    case Calc::ASEVL: {
        int n = c.largo > 2.5 ? 3 : 2;
        for (int i = 0; i < n; ++i) {
            double px = k.x + k.w * (i + 0.5) / n;
            amarre(svg, {{px, fy}, {px, k.top - 2}});
            ancla(svg, px, fy);
        }
        if (m == Calc::ASEVL)
            flechaVuelco(svg, k.x, k.top, k.top, -1); // forward, over the front top edge
        break;
    }
    case Calc::ADR: {
        Point ojo = puntoAmarre(c, Vista::Lateral, k.x, k.top, k.w, k.h, s);
        double py = ojo.second;
        if (!c.cabecera) {
            double px = ojo.first, qx = k.x - 1.0 * s;
            amarre(svg, {{px, py}, {qx, fy}});
            svg.circle(px, py, 5, "none", "#222222", 2.5);
            ancla(svg, qx, fy);
        } else {
            nota(svg, x, y + (o.titulo ? L(44) : 44), w, "la cabecera sujeta hacia delante");
        }
        double px = 2 * k.x + k.w - ojo.first, qx = k.x + k.w + 1.1 * s;
        amarre(svg, {{px, py}, {qx, fy}});
        svg.circle(px, py, 5, "none", "#222222", 2.5);
        ancla(svg, qx, fy);
        if (o.carraca)
            carraca(svg, qx, fy, px, py, 0.62);
        if (o.angulos)
            arco(svg, qx, fy, kPi, direccion(qx, fy, px, py), 26, "α");
        break;
    }
    case Calc::APR: {
        // From the front top edge backwards and down to a lashing point on the floor.
        double px = k.x + 2, py = k.top + 2;
        // the lashing point behind the edge, far enough back for an angle of about 40°
        double qx = k.x + std::min(k.w * 0.95, std::max(0.8, 1.2 * c.alto) * s), qy = fy;
        cantonera(svg, k.x, k.top, 1);
        amarre(svg, {{px, py}, {qx, qy}});
        ancla(svg, qx, qy);
        if (o.carraca)
            carraca(svg, qx, qy, px, py, 0.6);
        if (o.angulos)
            arco(svg, qx, qy, kPi, direccion(qx, qy, px, py), 28, "α");
        break;
    }
    case Calc::ADD:
    case Calc::AEB: // their lashings are drawn from behind and from above
        break;
    }
}

void superior(Svg& svg, Calc m, const Carga& c, double x, double y, double w, double h,
              const Opciones& o) {
    double delante = c.cabecera ? 0.0 : (m == Calc::ADR || m == Calc::ADD ? 1.3 : 0.6);
    double detras = m == Calc::ADR || m == Calc::ADD || m == Calc::APR ? 1.4 : 0.6;
    double largoPiso = std::max(4.0, delante + c.largo + detras);
    std::string texto;
    if (o.amarres) {
        if (m == Calc::ASED || m == Calc::AS || m == Calc::ASEVL)
            texto = "amarres por encima de la carga";
        else if (m == Calc::ADR)
            texto = "β = 0°: amarres paralelos al eje del vehículo";
        else if (m == Calc::AEB)
            texto = "un bucle hacia cada lado: el par sujeta en los dos sentidos";
    }
    // below the floor: the dimension, the travel arrow and the note, all inside the panel
    const double marcha = o.cotas ? 52 : 22;
    // as the note wraps itself, at the labels' scale
    const double lineas =
        texto.empty() ? 0 : double(wrapText(texto, int((w - 20) / L(7.4))).size());
    const double debajo = marcha + (lineas > 0 ? 28 + L(17) * (lineas - 1) + 8 : 14);
    double s = std::min({(w - 50) / (largoPiso + 0.4), (h - 50) / (kAnchoPiso + 0.3),
                         (h - 40 - debajo) / kAnchoPiso});
    double x0 = x + 30, x1 = x0 + largoPiso * s, yt = y + 40;
    double yb = yt + kAnchoPiso * s;
    if (!texto.empty())
        nota(svg, x, yb + marcha + 28, w, texto);
    pisoSuperior(svg, x0, x1, yt, s);
    double ly = yt + (kAnchoPiso - c.ancho) / 2 * s;
    Caja k{x0 + delante * s, ly, c.largo * s, c.ancho * s, ly + c.ancho * s};
    if (o.alfombrilla)
        svg.rect(k.x - 4, k.top - 4, k.w + 8, k.h + 8, "#b03030", "#6a1a1a", 1);
    dibujarCarga(svg, c, Vista::Superior, k.x, k.top, s);
    flechaMarcha(svg, x + w - L(140), yb + marcha);
    if (o.cotas) {
        cota(svg, k.x, yb + 16, k.x + k.w, yb + 16, "largo", true); // clear of the anchors
    }
    if (!o.amarres)
        return;
    const double r1 = yt + 2, r2 = yb - 2; // rails
    switch (m) {
    case Calc::ASED:
    case Calc::COMPLETA:
    case Calc::AS:
    case Calc::ASEVL: {
        int n = c.largo > 2.5 ? 3 : 2;
        for (int i = 0; i < n; ++i) {
            double px = k.x + k.w * (i + 0.5) / n;
            amarre(svg, {{px, r1}, {px, r2}});
            ancla(svg, px, r1);
            ancla(svg, px, r2);
        }
        break;
    }
    case Calc::ADD: {
        double d = 1.0 * s;
        struct E {
            double px, py, qx, qy;
        };
        E es[4] = {{k.x + 5, k.top + 5, k.x - d, r1},
                   {k.x + 5, k.base - 5, k.x - d, r2},
                   {k.x + k.w - 5, k.top + 5, k.x + k.w + d, r1},
                   {k.x + k.w - 5, k.base - 5, k.x + k.w + d, r2}};
        for (const auto& e : es) {
            amarre(svg, {{e.px, e.py}, {e.qx, e.qy}});
            ancla(svg, e.qx, e.qy);
        }
        if (o.angulos)
            arco(svg, es[2].qx, es[2].qy, kPi, direccion(es[2].qx, es[2].qy, es[2].px, es[2].py),
                 26, "β", true);
        break;
    }
    case Calc::ADR: {
        double d = 1.1 * s;
        for (double py : {k.top + k.h * 0.18, k.base - k.h * 0.18}) {
            if (!c.cabecera) {
                amarre(svg, {{k.x, py}, {k.x - d, py}});
                ancla(svg, k.x - d, py);
            }
            amarre(svg, {{k.x + k.w, py}, {k.x + k.w + d, py}});
            ancla(svg, k.x + k.w + d, py);
        }
        break;
    }
    case Calc::AEB: {
        double beta = 35 * kPi / 180;
        double gap = (kAnchoPiso - c.ancho) / 2 * s;
        double dx = std::min(gap / std::tan(beta), 0.9 * s);
        double xs[2] = {k.x + k.w * 0.3, k.x + k.w * 0.7};
        for (int i = 0; i < 2; ++i) {
            double px = xs[i];
            bool arriba = i == 0;
            double edge = arriba ? k.top : k.base, far = arriba ? k.base : k.top;
            double rail = arriba ? r1 : r2;
            amarre(svg, {{px - dx, rail}, {px - 3, edge}, {px - 3, far}}, false);
            amarre(svg, {{px + 3, far}, {px + 3, edge}, {px + dx, rail}}, false);
            ancla(svg, px - dx, rail);
            ancla(svg, px + dx, rail);
            // a short load leaves no room towards the headboard: the angle is then drawn at
            // the other anchor, from the axis pointing backwards
            if (o.angulos && i == 0) {
                if (px + dx - 56 > x0 + 4)
                    arco(svg, px + dx, rail, kPi, direccion(px + dx, rail, px + 3, edge), 26, "β",
                         true);
                else
                    arco(svg, px - dx, rail, 0, direccion(px - dx, rail, px - 3, edge), 26, "β",
                         true);
            }
        }
        break;
    }
    case Calc::APR: {
        double d = std::min(k.w * 0.8, 1.3 * s);
        // across the front face, then back from each front corner to the side rails
        amarre(svg, {{k.x + d, r1}, {k.x - 3, k.top - 3}, {k.x - 3, k.base + 3}, {k.x + d, r2}});
        ancla(svg, k.x + d, r1);
        ancla(svg, k.x + d, r2);
        if (o.angulos)
            arco(svg, k.x + d, r1, kPi, direccion(k.x + d, r1, k.x - 3, k.top - 3), 22, "β", true);
        break;
    }
    }
}

} // namespace

Calc metodoPorPrefijo(const std::string& p) {
    for (const auto& s : calculatorSpecs())
        if (s.prefix() == p)
            return s.id;
    throw std::runtime_error("método desconocido: " + p);
}

std::string prefijo(Calc m) {
    return calculatorSpec(m).prefix();
}

Vista vistaPrincipal(Calc m) {
    return m == Calc::ADR || m == Calc::APR || m == Calc::ASEVL ? Vista::Lateral : Vista::Trasera;
}

Vista vistaSecundaria(Calc m) {
    return m == Calc::ASEVL ? Vista::Trasera : Vista::Superior;
}

void panel(Svg& svg, Calc m, const Carga& c, Vista v, double x, double y, double w, double h,
           const Opciones& o) {
    gLetra = o.letra;
    svg.rect(x, y, w, h, "#ffffff", "#d5dbe1", 1.5, 8);
    switch (v) {
    case Vista::Trasera:
        trasera(svg, m, c, x, y, w, h, o);
        break;
    case Vista::Lateral:
        lateral(svg, m, c, x, y, w, h, o);
        break;
    case Vista::Superior:
        superior(svg, m, c, x, y, w, h, o);
        break;
    }
    if (o.titulo) {
        svg.text(x + 10, y + L(22), nombreVista(v), L(14), kColorSuave, "start", true);
    }
    gLetra = 1;
}

} // namespace trinca
