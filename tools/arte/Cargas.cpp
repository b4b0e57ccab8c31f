/*
 * Draws the loads of a vehicle as SVG pictures, seen from the side, from behind or from above, and
 * answers a few measures and points of them that must agree with the picture. A fixed table holds
 * each load with its shape, its size in metres and a piece of advice; a lookup by full name or by
 * short key hands out a reference into it. dibujarCarga turns metres into pixels with the scale s
 * and passes the work to superior for the view from above or to frontal for the others, and both
 * pick the strokes by shape. Shapes go out in painting order, so what is drawn later covers what
 * came before. Proportions used in frontal are repeated in the measuring functions, so change them
 * together.
 */
#include "Cargas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace trinca {

namespace {

// Palette shared by every drawing.
const std::string kMadera = "#d2a566", kMaderaOsc = "#7a5530";
// The colours come in pairs, first the fill and then the darker outline, and are passed to the Svg
// in that order.
const std::string kCarton = "#e2bd85", kCartonOsc = "#8a6a3a";
const std::string kAcero = "#a9bccc", kAceroOsc = "#4d5d6c";
const std::string kMaquina = "#3d8cc4", kMaquinaOsc = "#1f4e6b";
const std::string kHormigon = "#bdbdb4", kHormigonOsc = "#66665e";
const std::string kPapel = "#f3ecda", kPapelOsc = "#8d8468";
const std::string kSaco = "#ead9ab", kSacoOsc = "#8f7a45";
const std::string kBidon = "#2f6fb0", kBidonOsc = "#173a5e";
const std::string kRojo = "#c9463d", kRojoOsc = "#6e211c";
const std::string kAmarillo = "#e7b12c", kAmarilloOsc = "#7a5a0c";
// Has no outline of its own: it fills tyres and tracks, and serves as the stroke of the lashing
// eyes.
const std::string kNegro = "#2b2b2b";
const std::string kPiedra = "#cfc6b6", kPiedraOsc = "#70685a";

// Built on the first call and constant from then on, so references into it stay valid until the
// program ends. The name is the lookup key: it must be unique, because the search stops at the
// first match, and cargaPorForma repeats it letter for letter, accents included.
const std::vector<Carga>& tabla() {
    // The first three numbers are width, length and height in metres: the beam, 0.6, 8.0, 0.8, is
    // 0.6 wide, 8 long and 0.8 high. Several rows may share a Forma, which picks the drawing while
    // the measures stretch it.
    static const std::vector<Carga> t = {
        {"Palé de madera con carga general", Forma::Pale, 1.2, 0.8, 1.5, 800, 0, false,
         "Compruebe que la carga está bien retractilada y que el palé no está roto."},
        {"Caja de madera", Forma::Caja, 1.2, 1.6, 1.2, 1200, 4, false,
         "Ponga cantoneras donde la cinta pasa por las aristas de la caja."},
        {"Sacos paletizados", Forma::Sacos, 1.2, 1.0, 1.3, 1000, 0, false,
         "Los sacos ceden: use cantoneras anchas y vuelva a tensar tras los primeros kilómetros."},
        {"Bidones paletizados", Forma::Bidones, 1.2, 1.2, 1.0, 900, 0, false,
         "Una los bidones con film o fleje antes de amarrar el palé."},
        {"Paquete de tablones", Forma::Tablones, 1.1, 4.0, 0.8, 2500, 0, false,
         "Apoye el paquete sobre listones y amárrelo al menos en dos puntos a lo largo."},
        {"Paquete de perfiles de acero", Forma::Perfiles, 1.0, 6.0, 0.6, 4000, 14, false,
         "El acero sobre acero desliza mucho: ponga alfombrillas antideslizantes bajo los "
         "listones."},
        {"Máquina sobre patines", Forma::Maquina, 1.4, 2.0, 1.6, 3000, 4, false,
         "Proteja las partes delicadas de la máquina del contacto con las cintas."},
        {"Bobina sobre cuna", Forma::Bobina, 1.2, 1.2, 1.2, 5000, 14, false,
         "La cuna debe estar fijada al vehículo; la bobina no debe tocar el piso."},
        {"Máquina alta sobre patines", Forma::Maquina, 1.0, 1.2, 2.2, 2500, 4, false,
         "Una máquina alta y estrecha vuelca antes de deslizar: compruebe también el vuelco."},
        {"Bobina grande sobre cuna", Forma::Bobina, 1.8, 1.6, 1.8, 12000, 14, false,
         "Una bobina de este peso pide amarre directo o bloqueo además del amarre por fricción."},
        {"Máquina con cáncamos de amarre", Forma::MaquinaCancamos, 1.6, 2.4, 1.6, 6000, 10, false,
         "Amarre solo a los cáncamos previstos por el fabricante de la máquina."},
        {"Caja de acero con cáncamos", Forma::CajaAcero, 1.4, 2.0, 1.2, 4000, 10, false,
         "Compruebe la capacidad de los cáncamos de la caja antes de tensar."},
        {"Vehículo sobre ruedas", Forma::VehiculoRuedas, 1.8, 4.2, 1.6, 2500, 14, false,
         "Amarre a los puntos de amarre del vehículo o a las ruedas con eslingas de rueda."},
        {"Estructura metálica", Forma::Estructura, 2.0, 5.0, 1.5, 3000, 11, false,
         "Amarre a nudos resistentes de la estructura, nunca a barras delgadas."},
        {"Bloque de hormigón con anclajes", Forma::Hormigon, 1.2, 2.0, 1.0, 5000, 13, false,
         "Use los anclajes embebidos del bloque y apóyelo sobre listones de madera."},
        {"Máquina contra la cabecera", Forma::Maquina, 1.6, 2.0, 1.6, 5000, 4, true,
         "La cabecera retiene hacia delante; los amarres trabajan hacia atrás y a los lados."},
        {"Vehículo de cadenas", Forma::VehiculoCadenas, 2.2, 4.5, 2.4, 12000, 14, false,
         "Baje la pluma o el implemento, ponga el freno y amarre a los puntos previstos."},
        {"Viga sobre calzos", Forma::Viga, 0.6, 8.0, 0.8, 6000, 0, false,
         "Los calzos deben impedir que la viga ruede o vuelque hacia un lado."},
        {"Depósito sobre cunas", Forma::Deposito, 2.0, 5.0, 2.0, 3500, 0, false,
         "El depósito descansa en cunas fijas; amarre a sus orejetas, nunca a tubuladuras."},
        {"Bobinas de papel en vertical", Forma::BobinasPapel, 2.2, 1.1, 1.4, 2400, 0, false,
         "No dañe los cantos de las bobinas: use cantoneras y no pise el papel."},
        {"Paquete de tubos", Forma::Tubos, 1.0, 6.0, 0.6, 3000, 0, false,
         "Flejes y listones mantienen el paquete unido; el bucle lo sujeta de lado."},
        {"Paquete de perfiles", Forma::Perfiles, 1.0, 6.0, 0.6, 3500, 0, false,
         "Apoye los perfiles sobre listones para poder pasar el bucle por debajo."},
        {"Fila de bidones", Forma::FilaBidones, 1.2, 2.4, 0.95, 1600, 0, false,
         "Los bidones de la fila deben ir juntos, sin huecos entre ellos."},
        {"Fila de palés", Forma::FilaPales, 1.2, 3.2, 1.4, 3200, 0, false,
         "Cargue los palés juntos, sin huecos; los huecos se rellenan o se bloquean."},
        {"Rollos de alambrón", Forma::Alambron, 1.2, 1.2, 1.2, 2000, 14, false,
         "Los rollos se apoyan sobre calzos o cunas para que no rueden."},
        {"Losas de piedra en caballete", Forma::Losas, 1.2, 3.0, 2.0, 6000, 0, false,
         "El caballete debe estar fijado al vehículo y las losas atadas al caballete."},
        {"Cajas de madera", Forma::Caja, 1.2, 2.4, 1.2, 1800, 4, false,
         "Cajas del mismo tamaño, juntas y bien asentadas; cantoneras en las aristas."},
        {"Paquetes de madera", Forma::Tablones, 1.1, 4.0, 0.9, 2800, 0, false,
         "Paquetes flejados, juntos y sobre listones del mismo grosor."},
        {"Máquina sobre palé", Forma::MaquinaPale, 1.2, 1.0, 1.3, 900, 0, false,
         "La máquina debe estar atornillada o flejada a su palé."},
        {"Contenedores IBC", Forma::Ibc, 1.2, 2.0, 1.15, 2000, 0, false,
         "Los IBC llenos son pesados y altos: amárrelos juntos y sin huecos."},
    };
    return t;
}

// Fixes the outline at 2 px so that the big parts of a drawing look alike. It keeps a reference to
// the Svg, so it must not outlive it.
struct Pinta {
    Svg& svg;
    // x, y is the top left corner, as y grows downwards. An rx of 0 gives square corners.
    void caja(double x, double y, double w, double h, const std::string& f, const std::string& o,
              double rx = 2) {
        svg.rect(x, y, w, h, f, o, 2, rx);
    }
};

// A wooden pallet seen from the side: deck with three blocks. Answers its height in px.
double pale(Svg& svg, double x, double base, double w, double s) {
    // 0.14 m, the same height that alturaApoyo and contornoSuperior count on. At s = 100 it is 14
    // px: 4.2 for the deck and 9.8 for the blocks under it.
    double h = 0.14 * s;
    svg.rect(x, base - h, w, h * 0.3, kMadera, kMaderaOsc, 1.5);
    // At least 4 px, or the blocks of a narrow pallet would shrink to slivers: w = 20 would give
    // 2.4.
    double bw = std::max(4.0, w * 0.12);
    for (int i = 0; i < 3; ++i) {
        // Shares out the free width so that the outer blocks end flush with the deck. With w = 100
        // and bw = 12 they start at 0, 44 and 88.
        double bx = x + (w - bw) * i / 2.0;
        svg.rect(bx, base - h * 0.7, bw, h * 0.7, kMadera, kMaderaOsc, 1.5);
    }
    svg.rect(x, base - h * 0.3, w, h * 0.3 * 0.01, kMaderaOsc); // keeps the deck line sharp
    return h;
}

// Timber bearers under a load. Answers their height in px.
double listones(Svg& svg, double x, double base, double w, double s, int n = 2) {
    // The 0.08 m height must match alturaApoyo. The width does not go below 6 px, so bearers stay
    // visible at small scales.
    double h = 0.08 * s, bw = std::max(6.0, 0.1 * s);
    for (int i = 0; i < n; ++i) {
        // A single bearer is centred, as the general formula would divide by n - 1 = 0. Otherwise
        // they spread between 5% and 95% of the width: w = 200, bw = 10 and n = 3 give offsets 10,
        // 95 and 180, the last one ending at 190.
        double bx = n == 1 ? x + (w - bw) / 2 : x + 0.05 * w + (0.9 * w - bw) * i / (n - 1);
        svg.rect(bx, base - h, bw, h, kMadera, kMaderaOsc, 1.5);
    }
    return h;
}

// Draws the inner lines only and leaves the border to the caller's box: nx = 3 gives two uprights,
// at one and two thirds. A count of 1 gives no line in that direction.
void rejilla(Svg& svg, double x, double y, double w, double h, int nx, int ny,
             const std::string& c) {
    for (int i = 1; i < nx; ++i)
        svg.line(x + w * i / nx, y, x + w * i / nx, y + h, c, 1.2);
    for (int j = 1; j < ny; ++j)
        svg.line(x, y + h * j / ny, x + w, y + h * j / ny, c, 1.2);
}

// The ring has a fixed size in pixels whatever the scale, which is why callers place it with pixel
// offsets. With its stroke it reaches 6.25 px from the centre, so an inset of 7 or 8 px keeps it
// within the edge.
void cancamo(Svg& svg, double x, double y) {
    svg.circle(x, y, 5, "none", kNegro, 2.5);
}

void perfilI(Svg& svg, double x, double y, double w, double h) {
    double t = std::max(2.0, h * 0.18);
    svg.polygon({{x, y},
                 {x + w, y},
                 {x + w, y + t},
                 {x + w * 0.6, y + t},
                 {x + w * 0.6, y + h - t},
                 {x + w, y + h - t},
                 {x + w, y + h},
                 {x, y + h},
                 {x, y + h - t},
                 {x + w * 0.4, y + h - t},
                 {x + w * 0.4, y + t},
                 {x, y + t}},
                kAcero, kAceroOsc, 1.2);
}

// cy is the axle, so callers pass base - r to stand the wheel on the floor line.
void rueda(Svg& svg, double cx, double cy, double r) {
    svg.circle(cx, cy, r, kNegro);
    svg.circle(cx, cy, r * 0.45, "#9a9a9a");
}

// Cross-section or side of one shape within the box (x, top, w, h) standing on base = top + h.
void frontal(Svg& svg, const Carga& c, Vista v, double x, double base, double w, double h,
             double s) {
    // Anything that is not the side view is drawn from behind; dibujarCarga has already sent the
    // view from above elsewhere.
    const bool lado = v == Vista::Lateral;
    const double top = base - h;
    Pinta p{svg};
    // There is no default: a Forma without a case here would draw nothing and raise no error. A
    // new shape also needs a look at superior, alturaApoyo, contornoSuperior and puntoAmarre,
    // whose defaults may not suit it.
    switch (c.forma) {
    case Forma::Pale:
    case Forma::FilaPales: {
        // The pallets stand one behind the other along the vehicle, so the four show only from the
        // side. The 3.2 m of the table make 0.8 m each, and superior uses the same four.
        int n = c.forma == Forma::FilaPales && lado ? 4 : 1;
        double uw = w / n;
        for (int i = 0; i < n; ++i) {
            double ux = x + uw * i;
            // Insetting each pallet by 1 px leaves a 2 px gap between neighbours. The height that
            // pale answers is taken off the carton, so pallet and goods together fill exactly h.
            double ph = pale(svg, ux + 1, base, uw - 2, s);
            p.caja(ux + 1, top, uw - 2, h - ph, kCarton, kCartonOsc, 1);
            rejilla(svg, ux + 1, top, uw - 2, h - ph, 3, 3, kCartonOsc);
        }
        break;
    }
    case Forma::Caja: {
        // Past 2 m of length the load is shown as two boxes: the 2.4 m row gives two of 1.2 m, the
        // 1.6 m one stays whole. superior applies the same test, so both views agree.
        int n = lado && c.largo > 2 ? 2 : 1;
        double uw = w / n;
        for (int i = 0; i < n; ++i) {
            double ux = x + uw * i + 1;
            double lh = listones(svg, ux, base, uw - 2, s);
            p.caja(ux, top, uw - 2, h - lh, kMadera, kMaderaOsc, 1);
            for (int k = 1; k < 4; ++k)
                svg.line(ux, top + (h - lh) * k / 4, ux + uw - 2, top + (h - lh) * k / 4,
                         kMaderaOsc, 1);
            // The brace goes over the plank lines, from the top left corner down to the bearers.
            svg.line(ux, top, ux + uw - 2, base - lh, kMaderaOsc, 2);
        }
        break;
    }
    case Forma::Sacos: {
        double ph = pale(svg, x, base, w, s);
        int filas = 4;
        double fh = (h - ph) / filas;
        for (int j = 0; j < filas; ++j) {
            // Rows of three and two alternate from the top, so the joints do not line up, as in a
            // bonded stack.
            int n = j % 2 ? 2 : 3;
            for (int i = 0; i < n; ++i)
                p.caja(x + w * i / n + 1, top + fh * j + 1, w / n - 2, fh - 2, kSaco, kSacoOsc,
                       fh * 0.35);
        }
        break;
    }
    case Forma::Bidones:
    case Forma::FilaBidones: {
        bool fila = c.forma == Forma::FilaBidones;
        // A row of drums stands straight on the floor; only the palletised ones lose height to a
        // pallet.
        double ph = fila ? 0 : pale(svg, x, base, w, s);
        // One drum for each 0.6 m: 2.4 m of length gives 4 and 1.2 m of width gives 2. The floor
        // of one avoids dividing by zero for a very small load.
        int n = std::max(1, int(std::lround((lado ? c.largo : c.ancho) / 0.6)));
        double uw = w / n;
        for (int i = 0; i < n; ++i) {
            double ux = x + uw * i + 1;
            p.caja(ux, top, uw - 2, h - ph, kBidon, kBidonOsc, 3);
            for (int k = 1; k < 3; ++k)
                svg.line(ux, top + (h - ph) * k / 3, ux + uw - 2, top + (h - ph) * k / 3, kBidonOsc,
                         1.5);
        }
        break;
    }
    case Forma::Tablones: {
        // The long side gets three bearers and the end two.
        double lh = listones(svg, x, base, w, s, lado ? 3 : 2);
        p.caja(x, top, w, h - lh, kMadera, kMaderaOsc, 1);
        // From the side the boards run the full length and show as plain lines; from behind their
        // ends show as a grid of 6 by 5.
        if (lado) {
            for (int k = 1; k < 6; ++k)
                svg.line(x, top + (h - lh) * k / 6, x + w, top + (h - lh) * k / 6, kMaderaOsc, 1);
        } else {
            rejilla(svg, x, top, w, h - lh, 6, 5, kMaderaOsc);
        }
        break;
    }
    case Forma::Perfiles: {
        double lh = listones(svg, x, base, w, s, lado ? 3 : 2);
        if (lado) {
            p.caja(x, top, w, h - lh, kAcero, kAceroOsc, 1);
            for (int k = 1; k < 4; ++k)
                svg.line(x, top + (h - lh) * k / 4, x + w, top + (h - lh) * k / 4, kAceroOsc, 1);
        } else {
            int nx = 4, ny = 3;
            // Twelve sections in cells of equal size, each 1 px in from its cell on every side so
            // that neighbours do not merge.
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    perfilI(svg, x + w * i / nx + 1, top + (h - lh) * j / ny + 1, w / nx - 2,
                            (h - lh) / ny - 2);
        }
        break;
    }
    case Forma::Maquina:
    case Forma::MaquinaCancamos:
    case Forma::MaquinaPale: {
        // pale draws the pallet as well as measuring it; in the other cases the base frame is
        // drawn just below. Both heights, 0.14 and 0.1 m, are repeated in contornoSuperior.
        double ah = c.forma == Forma::MaquinaPale ? pale(svg, x, base, w, s) : 0.1 * s;
        if (c.forma != Forma::MaquinaPale)
            p.caja(x, base - ah, w, ah, kAcero, kAceroOsc, 1); // skids or base frame
        double bh = h - ah;
        // The body takes the lower 75% of the machine and the upper unit the top 27%, so they
        // overlap by 2% and no gap shows between them.
        p.caja(x + w * 0.05, top + bh * 0.25, w * 0.9, bh * 0.75, kMaquina, kMaquinaOsc, 3);
        // the upper unit: towards the front seen from the side, centred seen from behind
        p.caja(x + w * (lado ? 0.2 : 0.25), top, w * 0.5, bh * 0.27, kMaquina, kMaquinaOsc, 3);
        svg.rect(x + w * 0.15, top + bh * 0.4, w * 0.3, bh * 0.25, "#cfe3f1", kMaquinaOsc, 1.5, 2);
        // The radius follows the smaller side, so the knob stays in proportion on a tall, narrow
        // machine.
        svg.circle(x + w * 0.7, top + bh * 0.55, std::min(w, bh) * 0.09, "#e74c3c", kMaquinaOsc,
                   1.5);
        if (c.forma == Forma::MaquinaCancamos) {
            // The eyes sit 7 px in from the sides of the body and 8 px below its shoulder.
            // puntoAmarre repeats the sum for the left one; move both together.
            cancamo(svg, x + w * 0.05 + 7, top + bh * 0.25 + 8);
            cancamo(svg, x + w * 0.95 - 7, top + bh * 0.25 + 8);
        }
        break;
    }
    case Forma::Bobina: {
        double cw = w * 0.9;
        // The largest circle that fits the box. Setting its centre at base - r makes the coil
        // touch the floor line even when the box is taller than it is wide.
        double r = std::min(w, h) / 2;
        double cy = base - r;
        if (lado) {
            // The cradle goes first and the steel covers most of it. At s = 100 a coil 1.2 m long
            // and high has r = 60, so the strip is 12 px high and only the lowest 5 px stay in
            // sight.
            svg.polygon({{x, base}, {x + w, base}, {x + w, base - 0.2 * r}, {x, base - 0.2 * r}},
                        kMadera, kMaderaOsc, 1.5);
            p.caja(x, top, w, h - 0.05 * s, kAcero, kAceroOsc, r * 0.2);
            for (int k = 1; k < 5; ++k)
                svg.line(x + w * k / 5, top + 2, x + w * k / 5, base - 0.05 * s - 2, "#8a9cab", 1);
        } else {
            (void)cw;
            // From the outside in: the coil, a line that hints at its windings and the white hole
            // of the core, each painted over the one before.
            svg.circle(x + w / 2, cy, r, kAcero, kAceroOsc, 2);
            svg.circle(x + w / 2, cy, r * 0.62, "none", "#8a9cab", 1.2);
            svg.circle(x + w / 2, cy, r * 0.35, "#ffffff", kAceroOsc, 2);
            // cradle wedges
            svg.polygon({{x + w / 2 - r * 1.05, base},
                         {x + w / 2 - r * 0.35, base},
                         {x + w / 2 - r * 0.75, base - r * 0.5}},
                        kMadera, kMaderaOsc, 1.5);
            // Mirror of the first wedge. Each tip lies 0.75 r aside and 0.5 r below the centre,
            // about 0.9 r away, so it laps over the rim; drawn before the circles, it would be
            // hidden.
            svg.polygon({{x + w / 2 + r * 1.05, base},
                         {x + w / 2 + r * 0.35, base},
                         {x + w / 2 + r * 0.75, base - r * 0.5}},
                        kMadera, kMaderaOsc, 1.5);
        }
        break;
    }
    case Forma::CajaAcero: {
        p.caja(x, top, w, h - 0.06 * s, kAcero, kAceroOsc, 1);
        // A foot of 0.06 m in the outline colour, starting exactly where the box above ends.
        p.caja(x, base - 0.06 * s, w, 0.06 * s, kAceroOsc, kAceroOsc, 0);
        for (int k = 1; k < 5; ++k)
            svg.line(x + w * k / 5, top, x + w * k / 5, base - 0.06 * s, kAceroOsc, 1.5);
        // Eyes 8 px in from the four corners, the lower ones measured from the top of the foot.
        // puntoAmarre answers the centre of this first one.
        cancamo(svg, x + 8, top + 8);
        cancamo(svg, x + w - 8, top + 8);
        cancamo(svg, x + 8, base - 0.06 * s - 8);
        cancamo(svg, x + w - 8, base - 0.06 * s - 8);
        break;
    }
    case Forma::VehiculoRuedas: {
        // A wheel radius of 0.32 m that depends on the scale alone, not on the size of the
        // vehicle.
        double r = 0.32 * s;
        if (lado) {
            // The front is at the left. The outline starts at axle height, climbs over bonnet,
            // windscreen and roof, and drops at the tail; the Z closes it with a flat floor at
            // base - r.
            svg.path("M " + num(x) + " " + num(base - r) + " L " + num(x) + " " +
                         num(top + h * 0.45) + " L " + num(x + w * 0.22) + " " +
                         num(top + h * 0.4) + " L " + num(x + w * 0.35) + " " + num(top) + " L " +
                         num(x + w * 0.75) + " " + num(top) + " L " + num(x + w * 0.88) + " " +
                         num(top + h * 0.42) + " L " + num(x + w) + " " + num(top + h * 0.48) +
                         " L " + num(x + w) + " " + num(base - r) + " Z",
                     kRojo, kRojoOsc, 2);
            // The slanted edge of this window runs roughly along the windscreen; the next one
            // slopes the other way, towards the tail.
            svg.polygon({{x + w * 0.38, top + h * 0.08},
                         {x + w * 0.53, top + h * 0.08},
                         {x + w * 0.53, top + h * 0.38},
                         {x + w * 0.27, top + h * 0.38}},
                        "#cfe3f1", kRojoOsc, 1.5);
            svg.polygon({{x + w * 0.56, top + h * 0.08},
                         {x + w * 0.72, top + h * 0.08},
                         {x + w * 0.83, top + h * 0.38},
                         {x + w * 0.56, top + h * 0.38}},
                        "#cfe3f1", kRojoOsc, 1.5);
            // The wheels come after the body because its floor cuts across them at axle height and
            // would hide their upper halves.
            rueda(svg, x + w * 0.2, base - r, r);
            rueda(svg, x + w * 0.8, base - r, r);
        } else {
            svg.path("M " + num(x + w * 0.04) + " " + num(base - r) + " L " + num(x + w * 0.04) +
                         " " + num(top + h * 0.45) + " L " + num(x + w * 0.18) + " " + num(top) +
                         " L " + num(x + w * 0.82) + " " + num(top) + " L " + num(x + w * 0.96) +
                         " " + num(top + h * 0.45) + " L " + num(x + w * 0.96) + " " +
                         num(base - r) + " Z",
                     kRojo, kRojoOsc, 2);
            svg.rect(x + w * 0.22, top + h * 0.08, w * 0.56, h * 0.3, "#cfe3f1", kRojoOsc, 1.5);
            // The tyres reach the full width of the box while the body stops 4% short of it, so
            // they stick out a little on both sides. Their height is the diameter used in the side
            // view.
            svg.rect(x, base - 2 * r, w * 0.14, 2 * r, kNegro, "none", 0, 4);
            svg.rect(x + w * 0.86, base - 2 * r, w * 0.14, 2 * r, kNegro, "none", 0, 4);
        }
        break;
    }
    case Forma::Estructura: {
        double bh = 0.12 * s;
        svg.rect(x, base - bh, w, bh, kAcero, kAceroOsc, 1.5);
        svg.rect(x, top, w, bh, kAcero, kAceroOsc, 1.5);
        // The number of panels between posts, not of posts: 6 panels have 7 posts.
        int n = lado ? 6 : 3;
        for (int i = 0; i <= n; ++i) {
            // Holding back 6 px and shifting by 3 puts the first post at x + 3 and the last at x +
            // w - 3, so their 4 px strokes stay inside the box.
            double px = x + (w - 6) * i / n + 3;
            svg.line(px, top + bh, px, base - bh, kAceroOsc, 4);
            // Each diagonal climbs from the foot of this post to the head of the next, and the
            // last post has no next.
            if (i < n)
                svg.line(px, base - bh, x + (w - 6) * (i + 1) / n + 3, top + bh, kAceroOsc, 3);
        }
        break;
    }
    case Forma::Hormigon: {
        double lh = listones(svg, x, base, w, s);
        p.caja(x, top, w, h - lh, kHormigon, kHormigonOsc, 1);
        // Seven specks spread from 12% to 90% of the width, alternating between 30% and 70% of the
        // height, to suggest the grain of concrete.
        for (int k = 0; k < 7; ++k)
            svg.circle(x + w * (0.12 + 0.13 * k), top + (h - lh) * (0.3 + 0.4 * (k % 2)), 1.8,
                       kHormigonOsc);
        // A loop 12 px wide that starts 10 px from the edge. A quadratic curve rises to half the
        // height of its control point, so it stands 6 px above top, outside the nominal height of
        // the load. The second loop mirrors it.
        svg.path("M " + num(x + 10) + " " + num(top) + " q 6 -12 12 0", "none", kNegro, 2.5);
        svg.path("M " + num(x + w - 22) + " " + num(top) + " q 6 -12 12 0", "none", kNegro, 2.5);
        break;
    }
    case Forma::VehiculoCadenas: {
        double th = 0.55 * s;
        if (lado) {
            // A corner radius of half the height turns the ends of the track into half circles.
            svg.rect(x, base - th, w, th, kNegro, "none", 0, th / 2);
            // The rollers go from the centre of one round end to that of the other. With w = 450
            // and th = 55 the first is at 27.5 and the last at 422.5.
            for (int i = 0; i < 5; ++i)
                svg.circle(x + th / 2 + (w - th) * i / 4, base - th / 2, th * 0.3, "#777777");
            // The body starts at 30% of the height and ends exactly on the tracks: with h = 240
            // and th = 55 it goes from 72 to 185. This needs tracks lower than 70% of the load, or
            // the height would turn negative.
            p.caja(x + w * 0.1, top + h * 0.3, w * 0.8, h * 0.7 - th, kAmarillo, kAmarilloOsc, 3);
            p.caja(x + w * 0.45, top, w * 0.35, h * 0.32, kAmarillo, kAmarilloOsc, 3);
            svg.rect(x + w * 0.5, top + h * 0.05, w * 0.25, h * 0.2, "#cfe3f1", kAmarilloOsc, 1.5);
            // The arm reaches 6% of the length beyond the left edge, 27 px for w = 450, plus half
            // its thick stroke, so the picture needs room on that side.
            svg.polyline({{x + w * 0.12, top + h * 0.45},
                          {x - w * 0.02, top + h * 0.25},
                          {x - w * 0.06, base - th}},
                         kAmarilloOsc, 7);
        } else {
            // Each track takes a quarter of the width. The body goes from 10% to 90% and rests on
            // top of both.
            svg.rect(x, base - th, w * 0.25, th, kNegro, "none", 0, 3);
            svg.rect(x + w * 0.75, base - th, w * 0.25, th, kNegro, "none", 0, 3);
            p.caja(x + w * 0.1, top + h * 0.3, w * 0.8, h * 0.7 - th, kAmarillo, kAmarilloOsc, 3);
            p.caja(x + w * 0.25, top, w * 0.5, h * 0.32, kAmarillo, kAmarilloOsc, 3);
            svg.rect(x + w * 0.32, top + h * 0.05, w * 0.36, h * 0.2, "#cfe3f1", kAmarilloOsc, 1.5);
        }
        break;
    }
    case Forma::Viga: {
        double ch = 0.12 * s;
        if (lado) {
            // Three blocks 0.3 m wide: the first and the last flush with the ends of the beam, the
            // other in the middle.
            for (int i = 0; i < 3; ++i)
                svg.rect(x + (w - 0.3 * s) * i / 2, base - ch, 0.3 * s, ch, kMadera, kMaderaOsc,
                         1.5);
            p.caja(x, top, w, h * 0.18, kAcero, kAceroOsc, 0);
            p.caja(x, base - ch - h * 0.18, w, h * 0.18, kAcero, kAceroOsc, 0);
            // The web fills what the flanges and the blocks leave. With h = 80 and ch = 12 that is
            // 14.4 + 39.2 + 14.4 + 12 = 80; a change to one of these shares must be made up here.
            svg.rect(x, top + h * 0.18, w, h - ch - 2 * h * 0.18, "#8fa3b4", kAceroOsc, 1.5);
        } else {
            // The chocks stand outside the box, 0.2 m on each side, so a beam 0.6 m wide takes up
            // 1.0 m of the drawing.
            svg.polygon({{x - 0.2 * s, base}, {x, base}, {x, base - ch}, {x - 0.2 * s, base - ch}},
                        kMadera, kMaderaOsc, 1.5);
            svg.polygon({{x + w, base},
                         {x + w + 0.2 * s, base},
                         {x + w + 0.2 * s, base - ch},
                         {x + w, base - ch}},
                        kMadera, kMaderaOsc, 1.5);
            svg.rect(x, base - ch, w, ch, kMadera, kMaderaOsc, 1.5);
            perfilI(svg, x, top, w, h - ch);
        }
        break;
    }
    case Forma::Deposito: {
        double ch = 0.35 * s;
        if (lado) {
            // Cradles from 12% to 28% and from 72% to 88% of the length, symmetric about the
            // middle.
            for (int i = 0; i < 2; ++i)
                svg.rect(x + w * (0.12 + 0.6 * i), base - ch, w * 0.16, ch, kAcero, kAceroOsc, 1.5);
            // The tank hangs 40% of ch into the cradles and hides that part of them. The radius of
            // half its own height gives it round ends.
            p.caja(x, top, w, h - ch * 0.6, "#8fb5d6", "#2d5878", (h - ch * 0.6) / 2);
        } else {
            double r = std::min(w, h) / 2;
            svg.polygon({{x + w * 0.1, base},
                         {x + w * 0.9, base},
                         {x + w * 0.8, base - ch},
                         {x + w * 0.2, base - ch}},
                        kAcero, kAceroOsc, 1.5);
            // Drawn over the cradle, so the steel shows only beside and below the round. The
            // factor 0.98 leaves a little room for the outline.
            svg.circle(x + w / 2, base - r, r * 0.98, "#8fb5d6", "#2d5878", 2);
            svg.circle(x + w / 2, base - r, r * 0.25, "none", "#2d5878", 1.5);
        }
        break;
    }
    case Forma::BobinasPapel: {
        // Upright reels of about 1.1 m: the 2.2 m of width give two from behind and the 1.1 m of
        // length one from the side. superior counts with the same diameter.
        int n = std::max(1, int(std::lround((lado ? c.largo : c.ancho) / 1.1)));
        double uw = w / n;
        for (int i = 0; i < n; ++i) {
            double ux = x + uw * i + 1;
            p.caja(ux, top, uw - 2, h, kPapel, kPapelOsc, 2);
            svg.line(ux + (uw - 2) * 0.5, top + 3, ux + (uw - 2) * 0.5, base - 3, "#d8ceb4", 1);
        }
        break;
    }
    case Forma::Tubos: {
        double lh = listones(svg, x, base, w, s, lado ? 3 : 2);
        if (lado) {
            p.caja(x, top, w, h - lh, kAcero, kAceroOsc, 1);
            for (int k = 1; k < 5; ++k)
                svg.line(x, top + (h - lh) * k / 5, x + w, top + (h - lh) * k / 5, kAceroOsc, 1);
        } else {
            int nx = 6, ny = 4;
            // The radius is limited by both the width and the height of a cell, so tubes do not
            // overlap. For w = 100 and 52 px of height it is min(16.7, 13) / 2 = 6.5.
            double r = std::min(w / nx, (h - lh) / ny) / 2;
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    // The first and last tubes touch the edges of the bundle and the rest share
                    // the space between: in that example columns are 17.4 px apart and rows 13, so
                    // the rows touch. Dividing by nx - 1 and ny - 1 needs more than one tube each
                    // way.
                    double cx = x + r + (w - 2 * r) * i / (nx - 1);
                    double cy = base - lh - r - (h - lh - 2 * r) * j / (ny - 1);
                    svg.circle(cx, cy, r * 0.95, kAcero, kAceroOsc, 1.2);
                    svg.circle(cx, cy, r * 0.6, "#ffffff", kAceroOsc, 1);
                }
        }
        // Drawn last in both views so that the dashes stay on top of the steel.
        svg.line(x + w * 0.5, top, x + w * 0.5, base - lh, "#1b1b1b", 1.5, "4 3"); // band
        break;
    }
    case Forma::Alambron: {
        double ch = 0.15 * s;
        double r = std::min(w, h) / 2;
        if (lado) {
            svg.rect(x, base - ch, w, ch, kMadera, kMaderaOsc, 1.5);
            // The rolls stop half of ch above the floor, which leaves the lower half of the timber
            // in sight.
            p.caja(x, top, w, h - ch * 0.5, "#7d858c", "#3c4247", r * 0.2);
            for (int k = 1; k < 8; ++k)
                svg.line(x + w * k / 8, top + 2, x + w * k / 8, base - ch, "#5b6268", 1.2);
        } else {
            // The cradle comes first and the roll covers its middle, leaving the two sloping ends
            // as chocks.
            svg.polygon(
                {{x, base}, {x + w, base}, {x + w * 0.85, base - ch}, {x + w * 0.15, base - ch}},
                kMadera, kMaderaOsc, 1.5);
            svg.circle(x + w / 2, base - r, r, "#7d858c", "#3c4247", 2);
            svg.circle(x + w / 2, base - r, r * 0.78, "none", "#5b6268", 1.2);
            svg.circle(x + w / 2, base - r, r * 0.55, "#ffffff", "#3c4247", 2);
        }
        break;
    }
    case Forma::Losas: {
        double bh = 0.12 * s;
        svg.rect(x, base - bh, w, bh, kAcero, kAceroOsc, 1.5);
        if (lado) {
            // The slabs start 5% below the top and end on the base: 0.05 h + 0.95 h - bh is just h
            // - bh.
            p.caja(x, top + h * 0.05, w, h * 0.95 - bh, kPiedra, kPiedraOsc, 1);
            for (int k = 1; k < 4; ++k)
                svg.line(x + w * k / 4, top + h * 0.05, x + w * k / 4, base - bh, kPiedraOsc, 1);
        } else {
            // A-frame with slabs leaning on both faces
            svg.polygon({{x + w * 0.5, top},
                         {x + w * 0.56, top},
                         {x + w * 0.62, base - bh},
                         {x + w * 0.38, base - bh}},
                        kAcero, kAceroOsc, 1.5);
            // Three slabs on each face, every one 7% of the width further out than the last. The
            // feet lie further out than the tops, which gives the lean; the outermost feet end at
            // 18% and 82% of the width.
            for (int k = 0; k < 3; ++k) {
                double o = k * w * 0.07;
                svg.polygon({{x + w * 0.46 - o, top + 4},
                             {x + w * 0.5 - o, top + 4},
                             {x + w * 0.36 - o, base - bh},
                             {x + w * 0.32 - o, base - bh}},
                            kPiedra, kPiedraOsc, 1.5);
                svg.polygon({{x + w * 0.56 + o, top + 4},
                             {x + w * 0.6 + o, top + 4},
                             {x + w * 0.68 + o, base - bh},
                             {x + w * 0.64 + o, base - bh}},
                            kPiedra, kPiedraOsc, 1.5);
            }
        }
        break;
    }
    case Forma::Ibc: {
        // One container for each metre of length, so 2.0 m gives two. superior has its two fixed,
        // which fits that same row of the table.
        int n = lado ? std::max(1, int(std::lround(c.largo / 1.0))) : 1;
        double uw = w / n;
        for (int i = 0; i < n; ++i) {
            double ux = x + uw * i + 1;
            double ph = pale(svg, ux, base, uw - 2, s);
            // The bottle goes first, 3 px inside the cage, so that the bars and then the frame are
            // painted over it.
            svg.rect(ux + 3, top + 6, uw - 8, h - ph - 8, "#f7f7f2", "#9a9a90", 1.5, 4);
            rejilla(svg, ux, top, uw - 2, h - ph, 4, 4, "#6f6f6f");
            svg.rect(ux, top, uw - 2, h - ph, "none", "#4a4a4a", 2);
            // The lid rises 5 px above top, outside the nominal height.
            svg.rect(ux + (uw - 2) * 0.4, top - 5, (uw - 2) * 0.2, 5, "#4a4a4a");
        }
        break;
    }
    }
}

// The load seen from above: x along the vehicle (front at the left), y across.
void superior(Svg& svg, const Carga& c, double x, double y, double l, double w) {
    // Here x, y is the top left corner of the footprint, not a floor line, and l and w are already
    // in pixels.
    switch (c.forma) {
    case Forma::Bidones:
    case Forma::FilaBidones:
    case Forma::BobinasPapel: {
        const bool papel = c.forma == Forma::BobinasPapel;
        // The same diameters as in frontal, so the count agrees between views: drums on 1.2 by 1.2
        // m give 2 by 2, the row of 2.4 m gives 4 by 2 and the paper reels 1 by 2.
        double d = papel ? 1.1 : 0.6;
        int nx = std::max(1, int(std::lround(c.largo / d)));
        int ny = std::max(1, int(std::lround(c.ancho / d)));
        double r = std::min(l / nx, w / ny) / 2;
        // Only the palletised drums have a pallet to show between them; the row and the reels
        // stand on the floor.
        if (c.forma == Forma::Bidones)
            svg.rect(x, y, l, w, kMadera, kMaderaOsc, 1.5);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                // The half step puts each circle in the middle of its cell: with l = 240 and nx =
                // 4 the centres are at 30, 90, 150 and 210.
                double cx = x + l * (i + 0.5) / nx, cy = y + w * (j + 0.5) / ny;
                svg.circle(cx, cy, r * 0.96, papel ? kPapel : kBidon, papel ? kPapelOsc : kBidonOsc,
                           2);
                svg.circle(cx, cy, r * (papel ? 0.2 : 0.15), papel ? "#ffffff" : kBidonOsc,
                           papel ? kPapelOsc : "none", 1.2);
            }
        break;
    }
    case Forma::Bobina:
    case Forma::Alambron:
    case Forma::Deposito:
        // A lying cylinder looks like a rectangle from above. The tank gets a corner radius of 45%
        // of its width, close to a half circle, and the others just 4 px.
        svg.rect(x, y, l, w,
                 c.forma == Forma::Alambron   ? "#7d858c"
                 : c.forma == Forma::Deposito ? "#8fb5d6"
                                              : kAcero,
                 kAceroOsc, 2, c.forma == Forma::Deposito ? w * 0.45 : 4);
        for (int k = 1; k < 6; ++k)
            svg.line(x + l * k / 6, y + 3, x + l * k / 6, y + w - 3, kAceroOsc, 1);
        break;
    case Forma::VehiculoRuedas:
    case Forma::VehiculoCadenas: {
        bool cad = c.forma == Forma::VehiculoCadenas;
        if (cad) {
            // The body, from 22% to 78% of the width, laps 3% over the inner edge of each track so
            // that no slit shows between them.
            svg.rect(x, y, l, w * 0.25, kNegro, "none", 0, 4);
            svg.rect(x, y + w * 0.75, l, w * 0.25, kNegro, "none", 0, 4);
            svg.rect(x + l * 0.08, y + w * 0.22, l * 0.84, w * 0.56, kAmarillo, kAmarilloOsc, 2, 3);
        } else {
            // The axles are at 20% and 80% of the length, as in the side view. The body painted
            // afterwards leaves only the outer 8% of the width in sight on each side.
            for (double fx : {0.2, 0.8})
                for (double fy : {0.0, 0.86})
                    svg.rect(x + l * fx - l * 0.08, y + w * fy, l * 0.16, w * 0.14, kNegro, "none",
                             0, 3);
            svg.rect(x, y + w * 0.08, l, w * 0.84, kRojo, kRojoOsc, 2, w * 0.2);
            svg.rect(x + l * 0.3, y + w * 0.18, l * 0.45, w * 0.64, "#cfe3f1", kRojoOsc, 1.5, 6);
        }
        break;
    }
    default: {
        // The remaining shapes share one drawing: nx pieces along the vehicle, with ny strips
        // marked across. The inner switch changes what differs; Pale has no case there and keeps
        // these values.
        std::string f = kCarton, o = kCartonOsc;
        int nx = 1, ny = 1;
        switch (c.forma) {
        case Forma::Caja:
            f = kMadera;
            o = kMaderaOsc;
            nx = c.largo > 2 ? 2 : 1;
            break;
        case Forma::Tablones:
            f = kMadera;
            o = kMaderaOsc;
            ny = 5;
            break;
        case Forma::Perfiles:
        case Forma::Tubos:
        case Forma::Viga:
        case Forma::CajaAcero:
        case Forma::Estructura:
            f = kAcero;
            o = kAceroOsc;
            // The beam is a single piece, so it gets no lines along it.
            ny = c.forma == Forma::Viga ? 1 : 4;
            break;
        case Forma::Maquina:
        case Forma::MaquinaCancamos:
        case Forma::MaquinaPale:
            f = kMaquina;
            o = kMaquinaOsc;
            break;
        case Forma::Hormigon:
            f = kHormigon;
            o = kHormigonOsc;
            break;
        case Forma::Sacos:
            f = kSaco;
            o = kSacoOsc;
            nx = 3;
            ny = 2;
            break;
        case Forma::FilaPales:
            nx = 4;
            break;
        case Forma::Losas:
            f = kPiedra;
            o = kPiedraOsc;
            ny = 2;
            break;
        case Forma::Ibc:
            f = "#f7f7f2";
            o = "#4a4a4a";
            nx = 2;
            break;
        default:
            break;
        }
        // Pieces are 1 px in at both ends only when there are several, so that a gap separates
        // them; a single one keeps the full length.
        for (int i = 0; i < nx; ++i)
            svg.rect(x + l * i / nx + (nx > 1 ? 1 : 0), y, l / nx - (nx > 1 ? 2 : 0), w, f, o, 2,
                     2);
        if (ny > 1)
            for (int j = 1; j < ny; ++j)
                svg.line(x + 2, y + w * j / ny, x + l - 2, y + w * j / ny, o, 1.2);
        if (c.forma == Forma::Maquina || c.forma == Forma::MaquinaCancamos)
            svg.rect(x + l * 0.3, y + w * 0.25, l * 0.4, w * 0.5, "#5aa6d8", o, 1.5, 3);
        // The factors 0 and 1 choose the corners, 8 px in: with l = 200 the rings are at 8 and
        // 192.
        if (c.forma == Forma::MaquinaCancamos || c.forma == Forma::CajaAcero)
            for (double fx : {0.0, 1.0})
                for (double fy : {0.0, 1.0})
                    cancamo(svg, x + 8 + (l - 16) * fx, y + 8 + (w - 16) * fy);
        // Two anchors on the centre line, 14 px from each end, in place of the loops that frontal
        // draws.
        if (c.forma == Forma::Hormigon)
            for (double fx : {0.0, 1.0})
                svg.circle(x + 14 + (l - 28) * fx, y + w / 2, 5, "none", kNegro, 2.5);
        // The two crossing diagonals stand for the bracing of the frame.
        if (c.forma == Forma::Estructura) {
            svg.line(x, y, x + l, y + w, o, 2);
            svg.line(x, y + w, x + l, y, o, 2);
        }
        break;
    }
    }
}

} // namespace

// Compares the whole text, so case and accents count. The reference points into the static table
// and stays valid; an unlisted name throws runtime_error and does not fall back to some other
// load.
const Carga& cargaPorNombre(const std::string& nombre) {
    for (const auto& c : tabla())
        if (nombre == c.nombre)
            return c;
    throw std::runtime_error("tipo de carga sin dibujo: " + nombre);
}

// Goes from key to name and from name to row, so renaming a row means changing it here too, or its
// key ends in the error of cargaPorNombre. Keys are finer than Forma: maquina and maquina_alta
// share a shape but not a size. Some rows, such as the machine against the headboard, have no key
// and are found only by name.
const Carga& cargaPorForma(const std::string& forma) {
    static const std::vector<std::pair<std::string, std::string>> formas = {
        {"pale", "Palé de madera con carga general"},
        {"caja", "Caja de madera"},
        {"cajas", "Cajas de madera"},
        {"sacos", "Sacos paletizados"},
        {"bidones", "Bidones paletizados"},
        {"fila_bidones", "Fila de bidones"},
        {"tablones", "Paquete de tablones"},
        {"perfiles", "Paquete de perfiles de acero"},
        {"maquina", "Máquina sobre patines"},
        {"maquina_alta", "Máquina alta sobre patines"},
        {"maquina_cancamos", "Máquina con cáncamos de amarre"},
        {"bobina", "Bobina sobre cuna"},
        {"bobina_grande", "Bobina grande sobre cuna"},
        {"caja_acero", "Caja de acero con cáncamos"},
        {"vehiculo", "Vehículo sobre ruedas"},
        {"cadenas", "Vehículo de cadenas"},
        {"estructura", "Estructura metálica"},
        {"hormigon", "Bloque de hormigón con anclajes"},
        {"viga", "Viga sobre calzos"},
        {"deposito", "Depósito sobre cunas"},
        {"papel", "Bobinas de papel en vertical"},
        {"tubos", "Paquete de tubos"},
        {"fila_pales", "Fila de palés"},
        {"alambron", "Rollos de alambrón"},
        {"losas", "Losas de piedra en caballete"},
        {"maquina_pale", "Máquina sobre palé"},
        {"ibc", "Contenedores IBC"},
    };
    for (const auto& [f, n] : formas)
        if (f == forma)
            return cargaPorNombre(n);
    throw std::runtime_error("forma de carga desconocida: " + forma);
}

// The shapes that frontal draws from behind as one big circle. Upright drums and reels look like
// boxes from there, and a bundle of tubes has a flat outline, so they are not among them.
bool redondaDesdeAtras(const Carga& c) {
    return c.forma == Forma::Bobina || c.forma == Forma::Deposito || c.forma == Forma::Alambron;
}

// Answers metres, not pixels, so multiply by s before drawing with it. The values repeat those of
// listones, 0.08, and pale, 0.14. Shapes with a frame, cradle or blocks of their own answer 0,
// even the beam with its 0.12 m blocks.
double alturaApoyo(const Carga& c) {
    switch (c.forma) {
    case Forma::Tablones:
    case Forma::Perfiles:
    case Forma::Tubos:
    case Forma::Hormigon:
    case Forma::Caja:
        return 0.08;
    case Forma::Pale:
    case Forma::FilaPales:
    case Forma::Sacos:
    case Forma::Bidones:
    case Forma::MaquinaPale:
    case Forma::Ibc:
        return 0.14;
    default:
        return 0;
    }
}

// Answers the upper outline from left to right, in pixels: two corners for a flat top and four
// points where the shape narrows. It takes no view and follows the one from behind, where the
// upper unit of a machine spans 25% to 75% of the width; from the side it spans 20% to 70%.
std::vector<Point> contornoSuperior(const Carga& c, double x, double top, double w, double h,
                                    double s) {
    switch (c.forma) {
    case Forma::Maquina:
    case Forma::MaquinaCancamos:
    case Forma::MaquinaPale: {
        double ah = c.forma == Forma::MaquinaPale ? 0.14 * s : 0.1 * s;
        // The shoulder is where frontal starts the body. With h = 160, s = 100 and a 0.1 m base it
        // lies 0.25 * 150 = 37.5 px below top.
        double hombro = top + (h - ah) * 0.25;
        return {{x + w * 0.05, hombro},
                {x + w * 0.25, top},
                {x + w * 0.75, top},
                {x + w * 0.95, hombro}};
    }
    case Forma::Losas:
        // The first point is the outer top corner of the third slab on the left, 0.46 - 2 * 0.07 =
        // 0.32 of the width, 4 px below the top of the frame.
        return {{x + w * 0.32, top + 4},
                {x + w * 0.5, top},
                {x + w * 0.56, top},
                {x + w * 0.7, top + 4}};
    default:
        return {{x, top}, {x + w, top}};
    }
}

// Answers one point, on the left of the drawing. For shapes with eyes it must land on the ring
// that frontal draws, so the offsets in pixels are the same as there.
Point puntoAmarre(const Carga& c, Vista v, double x, double top, double w, double h, double s) {
    const bool lado = v == Vista::Lateral;
    switch (c.forma) {
    case Forma::MaquinaCancamos:
        // Centre of the left eye in both views. With w = h = 160 and s = 100 it is 15 px from x
        // and 37.5 + 8 = 45.5 below top.
        return {x + w * 0.05 + 7, top + (h - 0.1 * s) * 0.25 + 8};
    case Forma::CajaAcero:
        return {x + 8, top + 8};
    case Forma::VehiculoRuedas:
        // Just inside the bodywork, below the bonnet line. From behind the body starts 4% in from
        // the edge of the box, hence the extra term.
        return lado ? Point{x + 5, top + h * 0.6} : Point{x + w * 0.04 + 6, top + h * 0.6};
    default:
        // No eye is drawn here: it is a plain spot near the left edge, at 45% of the height from
        // the side and higher up, at 22%, from behind.
        return {x + (lado ? 4 : 6), top + h * (lado ? 0.45 : 0.22)};
    }
}

// s is pixels per metre. In the views from the side and from behind, base is the floor line and
// the load rises from it; from above it is the upper edge and the load extends downwards. At s =
// 50 the beam of 0.6 by 8.0 by 0.8 m measures 400 by 40 px from the side, 30 by 40 from behind and
// 400 by 30 from above.
void dibujarCarga(Svg& svg, const Carga& c, Vista v, double x, double base, double s) {
    if (v == Vista::Superior) {
        superior(svg, c, x, base, c.largo * s, c.ancho * s);
        return;
    }
    // The side view shows the length and the view from behind the width; the height is the same in
    // both.
    double w = (v == Vista::Lateral ? c.largo : c.ancho) * s;
    frontal(svg, c, v, x, base, w, c.alto * s, s);
}

} // namespace trinca
