/*
 * Builds the sheets as SVG text: the illustration of a load, the technical sheet, the step
 * instructions and two covers for when no load is chosen. The text functions switch on the method
 * and supply the wording; the drawing functions place it around the views drawn by panel. On the
 * long sheets a running y goes down the page: each block takes the baseline where it starts and
 * hands on the baseline for the next. Their height is therefore known only at the end and is set
 * just before the document is returned. No state is kept between calls.
 */
#include "Laminas.h"

#include "Ejemplos.h"

#include <algorithm>
#include <cmath>

namespace trinca {

namespace {

// The sheets and instructions are 600 wide and shown about 380 pixels wide on a phone: no type
// below 17.5 (11 pixels there).
constexpr double kMinimo = 17.5;
// Size of the running text. The character limits given to paragraph and wrapText are fixed numbers
// that do not follow it, so a change here means revisiting them.
constexpr double kCuerpo = 18;
// The views' own labels, scaled up to the same minimum.
constexpr double kLetraVistas = 1.46;
// Height of the title band. It must hold the baselines at 28, 60 and 90 plus the stripe in its
// last 5 units; the content below is placed relative to it.
constexpr double kBanda = 108;

// Draws the coloured band across the top of a sheet, with up to three lines of text at fixed
// baselines. An empty sub is skipped and the band keeps its height h.
void banda(Svg& svg, double w, double h, const std::string& arriba, const std::string& titulo,
           const std::string& sub) {
    svg.rect(0, 0, w, h, kColorBanda);
    svg.rect(0, h - 5, w, 5, kColorAmarre);
    svg.text(24, 28, arriba, kMinimo, "#9fc3e6", "start", true);
    // a long title shrinks to fit the band, down to the sheets' smallest type; DejaVu Sans Bold
    // averages a little under 0.58 em a character in these titles
    const double letra =
        std::clamp(std::floor((w - 40) / (0.58 * textLength(titulo)) * 2) / 2, kMinimo, 24.0);
    // The size is rounded down to a half unit. With w = 600, a title of 45 characters gives 560 /
    // 26.1 = 21.46, so 21; up to 41 characters it stays at 24 or just below, and from 56 on the
    // minimum of 17.5 holds and it shrinks no further.
    svg.text(24, 60, titulo, letra, "#ffffff", "start", true);
    if (!sub.empty())
        svg.text(24, 90, sub, kCuerpo, "#dce8f3");
}

// Section heading with a coloured bar at its left. Here y is the heading's baseline, and the bar
// runs from y - 17 to y + 4 around it. The result is the baseline for the first line of the body,
// so callers must carry on from it.
double seccion(Svg& svg, double y, const std::string& t) {
    svg.rect(24, y - 17, 5, 21, kColorAmarre);
    svg.text(36, y, t, 20, kColorBanda, "start", true);
    return y + 28;
}

// Tick box for the checklist. y is the baseline of the text beside it: the box reaches from 13
// above to 2 below, so it lines up with the first line of the item.
void casilla(Svg& svg, double x, double y) {
    svg.rect(x, y - 13, 15, 15, "#ffffff", kColorBanda, 2, 2);
}

} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a method added
// without a text. The empty string is only reached by a value outside the listed cases.
std::string cuandoUsar(Calc m) {
    switch (m) {
    case Calc::ASED:
    case Calc::COMPLETA:
        return "Amarre por fricción: las cintas pasan por encima de la carga y la aprietan "
               "contra el piso; el rozamiento la sujeta. Va bien con rozamiento alto; con µ bajo "
               "pide muchas cintas y conviene una alfombrilla antideslizante o bloquear.";
    case Calc::AS:
        return "Amarre por fricción contra el deslizamiento y el vuelco: para cargas altas o "
               "estrechas, que pueden volcar de lado o hacia delante antes de deslizar. Se "
               "comprueban los dos riesgos y se toma el número mayor.";
    case Calc::ASEVL:
        return "Amarre por fricción contra el vuelco longitudinal: para cargas altas y cortas "
               "que pueden volcar hacia delante al frenar.";
    case Calc::ADD:
        return "Amarre directo diagonal: cuatro amarres, uno en cada esquina, desde los puntos "
               "de amarre de la carga hasta los del vehículo. Sujeta en todas las direcciones y "
               "trabaja con la capacidad LC de cada amarre.";
    case Calc::ADR:
        return "Amarre directo recto: amarres rectos de la carga al vehículo, cada uno contra "
               "una dirección. Con bloqueo en una dirección hace falta menos capacidad.";
    case Calc::AEB:
        return "Amarre en bucle: la cinta rodea la carga y vuelve al mismo lado. Se usa por "
               "pares, un bucle hacia cada lado, contra el desplazamiento lateral.";
    case Calc::APR:
        return "Amarre en muelle: la cinta abraza la arista delantera de la carga y va hacia "
               "atrás a los dos lados. Sujeta la carga contra el desplazamiento hacia delante.";
    }
    return "";
}

// Each listed method returns exactly four steps, and instrucciones reads indices 0 to 3 without
// checking the size, so a shorter list would be read past its end. The order matters too, because
// the index also selects the picture: load alone, lashings without ratchet, full view, second
// view.
std::vector<std::string> pasos(Calc m) {
    switch (m) {
    case Calc::COMPLETA:
        return {"Ponga la carga contra la cabecera, sin hueco, si puede. Barra el piso y, con µ "
                "bajo, ponga una alfombrilla antideslizante.",
                "Apunte cada medio de sujeción como un grupo: las cintas por encima, los amarres "
                "directos y lo que bloquea la carga.",
                "Tense cada amarre con la fuerza de su etiqueta: la STF en las cintas, la LC en "
                "los amarres directos.",
                "Compruebe que cumple cada dirección. Donde falte, bloquee o añada lo que dice la "
                "pantalla."};
    case Calc::ASED:
    case Calc::AS:
    case Calc::ASEVL:
        return {"Coloque la carga centrada y, si puede, contra la cabecera. Barra el piso: sin "
                "hielo, aceite ni grasa.",
                "Pase las cintas por encima de la carga, de un lado al otro, con cantoneras en "
                "las aristas. Cuanto más se acerque α a 90°, mejor.",
                "Tense cada cinta con la carraca con fuerza normal de la mano: queda la STF de "
                "la etiqueta.",
                "Ponga el número de amarres calculado, nunca menos de dos, y revise la tensión "
                "tras los primeros kilómetros."};
    case Calc::ADD:
        return {"Sitúe la carga y busque sus cáncamos y los puntos de amarre del vehículo (al "
                "menos 2 000 daN cada uno).",
                "Una cada esquina de la carga con un punto del vehículo: cuatro amarres en "
                "diagonal, hacia fuera.",
                "Mida α entre amarre y piso, y β en el piso desde el eje del vehículo; mejor α "
                "entre 25° y 45°.",
                "Use amarres con la LC calculada o mayor, ténselos por igual y revíselos en el "
                "viaje."};
    case Calc::ADR:
        return {"Bloquee la carga si puede: contra la cabecera, los laterales o calzos. El "
                "bloqueo reduce la LC necesaria.",
                "Tienda los amarres rectos, de la carga al vehículo, en la dirección en que "
                "deben sujetar.",
                "Mida α entre amarre y piso; contra el deslizamiento, mejor entre 25° y 45°.",
                "Use amarres con la LC calculada para su caso de bloqueo y revíselos en el "
                "viaje."};
    case Calc::AEB:
        return {"Apoye la carga sobre listones, o tienda las cintas en el piso antes de cargar, "
                "para poder pasarlas por debajo.",
                "Pase la cinta alrededor de la carga y vuelva al mismo lado: cada bucle sujeta "
                "hacia ese lado.",
                "Ponga los bucles por pares, uno hacia cada lado, fijos a dos puntos del mismo "
                "lado del vehículo.",
                "Tense con la carraca; la LC que cuenta es la de una cinta en tiro recto. "
                "Ponga los pares calculados."};
    case Calc::APR:
        return {"Cargue sin huecos. La carga que no toca la cabecera se sujeta hacia delante "
                "con amarre en muelle.",
                "Pase la cinta por la arista delantera de la carga, con cantonera, y llévela "
                "hacia atrás por los dos lados.",
                "Fije cada extremo a un punto lateral detrás de la arista, con los ángulos α y β "
                "de la calculadora.",
                "Ponga los pares calculados y tense por igual los dos lados de cada par."};
    }
    return {};
}

// Items for the checklist of the technical sheet. fichaImagen loops over whatever is returned and
// adds the load's own advice at the end, so the number of items here is free.
std::vector<std::string> comprobaciones(Calc m) {
    switch (m) {
    case Calc::ASED:
    case Calc::COMPLETA:
    case Calc::AS:
    case Calc::ASEVL:
        return {"La STF de la etiqueta es la que usó en el cálculo.",
                "Cintas sin cortes ni nudos, con cantoneras en las aristas.",
                "Al menos dos amarres, aunque el cálculo dé menos."};
    case Calc::ADD:
    case Calc::ADR:
        return {"La LC de la etiqueta es la calculada o mayor.",
                "Los puntos de amarre de carga y vehículo aguantan la LC.",
                "Los amarres están tensos por igual, sin holgura."};
    case Calc::AEB:
        return {"Los bucles van por pares, uno hacia cada lado.",
                "La LC en tiro recto de la cinta es la usada en el cálculo.",
                "La cinta no roza aristas vivas: use cantoneras."};
    case Calc::APR:
        return {"Los dos lados de cada par están tensos por igual.",
                "La cinta abraza la arista delantera con cantonera.",
                "La LC de la cinta es la usada en el cálculo."};
    }
    return {};
}

// Puts the method's two views side by side in the given box, 10 apart. Both get the same options
// and height.
void dosVistas(Svg& svg, Calc m, const Carga& c, double x, double y, double w, double h,
               const Opciones& o) {
    Vista a = vistaPrincipal(m), b = vistaSecundaria(m);
    // A rear main view gets the smaller share. With w = 620 it is 610 × 0.42 = 256.2 wide and the
    // second view takes the remaining 353.8; with any other main view the shares are swapped.
    double fa = a == Vista::Trasera ? 0.42 : 0.58;
    double wa = (w - 10) * fa;
    panel(svg, m, c, a, x, y, wa, h, o);
    panel(svg, m, c, b, x + wa + 10, y, w - wa - 10, h, o);
}

std::string ilustracion(Calc m, const Carga& c) {
    Svg svg(640, 400);
    svg.rect(0, 0, 640, 400, kColorFondo);
    svg.text(16, 32, c.nombre, 23, kColorTexto, "start", true);
    svg.text(16, 56, tituloMetodo(m), 16, kColorSuave);
    // legend
    svg.line(440, 52, 468, 52, kColorAmarre, 4.5);
    svg.text(474, 57, "amarre", 14, kColorSuave);
    svg.path("M 552 60 A 14 14 0 0 0 544 48", "none", kColorAngulo, 2.5);
    svg.text(560, 57, "ángulo", 14, kColorSuave);
    Opciones o;
    // Dimension lines appear for the two methods whose texts deal with tipping, where the
    // proportions of the load matter.
    o.cotas = m == Calc::AS || m == Calc::ASEVL;
    dosVistas(svg, m, c, 10, 70, 620, 320, o);
    return svg.document();
}

std::string fichaImagen(Calc m, const Carga& c) {
    Svg svg(600, 900);
    // The background is drawn first so that it lies under everything, and far taller than needed
    // because the final height is not known yet. setHeight at the end cuts the sheet to size.
    svg.rect(0, 0, 600, 4000, "#ffffff"); // the height follows from the texts
    banda(svg, 600, kBanda, "FICHA TÉCNICA · " + prefijo(m), tituloMetodo(m), c.nombre);
    // The example's input is built from the same method and load as the pictures, so the figures
    // and the drawing describe one case.
    Ejemplo e = calcular(m, entradaPara(m, c));
    Opciones o;
    o.cotas = m == Calc::AS;
    o.letra = kLetraVistas;
    const double dibujo = 300;
    dosVistas(svg, m, c, 16, kBanda + 12, 568, dibujo, o);
    // The first heading's baseline is 108 + 12 + 300 + 36 = 456, which leaves 36 below the views.
    double y = seccion(svg, kBanda + 12 + dibujo + 36, "Cuándo usar este método");
    y = svg.paragraph(24, y, cuandoUsar(m), kCuerpo, kColorTexto, 52) + 10;
    y = seccion(svg, y, "Ejemplo con la calculadora");
    const double fila = 25;
    // The rows are counted before anything is written, because SVG paints in document order and
    // the box must come before its text. The limits of 30 and 46 characters must match those of
    // the drawing loops below, or the box will not fit its contents.
    std::size_t filas = 0;
    for (const auto& d : e.datos)
        filas += wrapText(d.second, 30).size();
    for (const auto& r : e.resultado)
        filas += wrapText(r, 46).size();
    // The box starts 20 above the current baseline. After the 2 added below, the first row's
    // baseline is 22 under the top edge.
    const double top = y - 20;
    svg.rect(24, top, 552, fila * double(filas) + 16, kColorFondo, "#d5dbe1", 1.5, 6);
    y += 2;
    // The label is written once, level with the first line of its value. Only the value is
    // wrapped, and its lines alone move y down.
    for (const auto& [k, v] : e.datos) {
        svg.text(36, y, k, kMinimo, kColorSuave);
        for (const auto& l : wrapText(v, 30)) {
            svg.text(256, y, l, kMinimo, kColorTexto);
            y += fila;
        }
    }
    for (const auto& r : e.resultado)
        y = svg.paragraph(36, y, r, kCuerpo, "#b0400a", 46, fila / kCuerpo, true);
    // The position is taken from the box and not from the last line of text, so the next heading
    // is always 36 below the bottom edge. With 10 rows the box is 250 + 16 = 266 high.
    y = top + fila * double(filas) + 16 + 36;
    y = seccion(svg, y, "Compruebe antes de salir");
    auto cs = comprobaciones(m);
    // The load's advice becomes the last item and gets a tick box like the others.
    cs.push_back(c.consejo);
    for (const auto& t : cs) {
        casilla(svg, 30, y);
        y = svg.paragraph(56, y, t, kCuerpo, kColorTexto, 49) + 8;
    }
    y += 4;
    svg.line(24, y, 576, y, "#d5dbe1", 1.5);
    y = svg.paragraph(24, y + 24, normaPara(m) + " Valores válidos solo para el ejemplo indicado.",
                      kMinimo, kColorSuave, 54);
    // Rounded up so that the last line is not cut by a fractional height.
    svg.setHeight(std::ceil(y + 4));
    return svg.document();
}

std::string instrucciones(Calc m, const Carga& c) {
    Svg svg(600, 900);
    svg.rect(0, 0, 600, 4000, "#ffffff"); // the height follows from the steps
    banda(svg, 600, kBanda, "INSTRUCCIONES · " + prefijo(m), tituloMetodo(m), c.nombre);
    auto ps = pasos(m);
    Vista a = vistaPrincipal(m), b = vistaSecundaria(m);
    // One step after the other, each its text and then its picture across the width.
    double y = kBanda + 24;
    // The four passes match the four texts from pasos. The options are created anew in each pass,
    // so what one step hides or adds does not carry over to the next.
    for (int i = 0; i < 4; ++i) {
        Opciones o;
        o.titulo = false;
        o.letra = kLetraVistas;
        Vista v = a;
        switch (i) {
        case 0:
            o.amarres = false;
            // The mat is shown for one surface value of the load, and for ASED whatever the
            // surface. The caption under the picture depends on this same flag.
            o.alfombrilla = c.superficie == 14 || m == Calc::ASED;
            break;
        case 1:
            // The ratchet first appears in the third picture, which keeps the default options.
            o.carraca = false;
            break;
        case 2:
            break;
        case 3:
            // Only the last step switches to the second view, so the lashings are also seen from
            // the other side.
            v = b;
            break;
        }
        svg.circle(44, y + 20, 20, kColorAmarre);
        svg.text(44, y + 28, std::to_string(i + 1), 22, "#ffffff", "middle", true);
        double texto = svg.paragraph(78, y + 26, ps[i], kCuerpo, kColorTexto, 46, 1.3);
        // The picture starts at least 52 below the top of the step, which clears the number circle
        // ending at y + 40. A longer text pushes it further down.
        double arriba = std::max(y + 52, texto - 4);
        panel(svg, m, c, v, 24, arriba, 552, 250, o);
        y = arriba + 250;
        if (i == 0 && o.alfombrilla) {
            svg.text(36, y + 26, "alfombrilla antideslizante", kMinimo, "#b03030", "start", true);
            y += 34;
        }
        if (i == 2) {
            // True for the methods outside the three friction ones, and so for COMPLETA too. That
            // one is tested first below because its caption names both forces.
            bool lc = m != Calc::ASED && m != Calc::AS && m != Calc::ASEVL;
            svg.text(36, y + 26,
                     m == Calc::COMPLETA ? "cuenta la STF o la LC de la etiqueta"
                     : lc                ? "cuenta la LC de la etiqueta"
                                         : "cuenta la STF de la etiqueta",
                     kMinimo, kColorAngulo, "start", true);
            y += 34;
        }
        y += 28;
    }
    svg.setHeight(std::ceil(y));
    return svg.document();
}

// Cover with a fixed height, needing neither method nor load.
std::string portadaFicha() {
    Svg svg(600, 900);
    svg.rect(0, 0, 600, 900, "#ffffff");
    banda(svg, 600, kBanda, "FICHA TÉCNICA", "Fichas por método y carga", "");
    svg.rect(24, 130, 552, 300, kColorFondo, "#d5dbe1", 1.5, 8);
    // empty platform seen from behind
    svg.rect(150, 360, 300, 14, "#8a6642", "#4b3520", 2);
    svg.rect(180, 374, 40, 34, "#222222", "none", 0, 5);
    svg.rect(380, 374, 40, 34, "#222222", "none", 0, 5);
    // Outline standing in for the load: it ends at 230 + 130 = 360, exactly on the top of the
    // platform.
    svg.rect(250, 230, 100, 130, "none", "#9aa5b1", 3, 4);
    svg.text(300, 310, "?", 64, "#9aa5b1", "middle", true);
    svg.text(300, 490, "Elija un tipo de carga en la calculadora", 22, kColorTexto, "middle", true);
    svg.paragraph(60, 540,
                  "La ficha muestra el método de amarre con la carga elegida, un ejemplo "
                  "calculado con la misma calculadora y lo que el conductor debe comprobar "
                  "antes de salir.",
                  kCuerpo, kColorSuave, 48);
    return svg.document();
}

// Cover with the four stages in the order in which instrucciones draws its steps.
std::string portadaInstrucciones() {
    Svg svg(600, 900);
    svg.rect(0, 0, 600, 900, "#ffffff");
    banda(svg, 600, kBanda, "INSTRUCCIONES", "Cómo colocar y tensar los amarres", "");
    const char* t[] = {"Colocar la carga", "Pasar los amarres", "Tensar", "Comprobar"};
    for (int i = 0; i < 4; ++i) {
        // Boxes 96 high at intervals of 120 leave gaps of 24. The last one ends at 490 + 96 = 586,
        // above the text at 650.
        double y = 130 + i * 120;
        svg.rect(70, y, 480, 96, kColorFondo, "#d5dbe1", 1.5, 8);
        svg.circle(36, y + 26, 20, kColorAmarre);
        svg.text(36, y + 34, std::to_string(i + 1), 22, "#ffffff", "middle", true);
        svg.text(90, y + 56, t[i], 22, kColorTexto, "start", true);
    }
    svg.text(300, 650, "Elija un tipo de carga en la calculadora", 22, kColorTexto, "middle", true);
    svg.paragraph(60, 700,
                  "Las instrucciones muestran, paso a paso, cómo colocar la carga, pasar y tensar "
                  "los amarres del método y qué revisar durante el viaje.",
                  kCuerpo, kColorSuave, 48);
    return svg.document();
}

} // namespace trinca
