/*
 * Lays a document out on narrow pages and writes it as a PDF. Layout and painting are separate:
 * the blocks are measured in order, and each records drawing operations on the current page while
 * a shared cursor moves down. Once the number of pages is known and agrees with the source, the
 * operations are replayed page by page and the foot is added. Measuring uses the PDF's own device,
 * so the heights match what is painted later. Functions that look ahead must use the same widths
 * and gaps as those that place the blocks.
 */
#include "Maqueta.h"

#include "arte/Laminas.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <functional>
#include <stdexcept>
#include <vector>

namespace trinca {

namespace {

// A page a phone shows whole across its width: 105 × 210 mm, one column. The viewer fits the page
// to about 350 pixels of a 412-pixel window, so 1 pt comes out about 1.18 px there and no type is
// set below 10 pt (11.8 px).
constexpr double kAncho = 298, kAlto = 595, kMargen = 18, kPie = kAlto - 32;
// 298 - 2 × 18 = 262 pt, the column that text, drawings and boxes share.
constexpr double kAnchoUtil = kAncho - 2 * kMargen;
// The smallest type of a page: footnotes, the page foot, the labels of the drawings.
constexpr int kLetraMinima = 10;
const QColor kBanda(0x1f, 0x3b, 0x57), kNaranja(0xe8, 0x59, 0x0c), kTexto(0x1d, 0x27, 0x33),
    kSuave(0x5c, 0x67, 0x73), kFondo(0xf4, 0xf6, 0xf8), kRojo(0xb0, 0x40, 0x0a);

QString q(const std::string& s) {
    return QString::fromUtf8(s.c_str());
}

// Sizes are whole points: the PDF writer rounds them to whole points anyway.
QFont fuente(int pt, bool negrita = false) {
    QFont f("DejaVu Sans");
    f.setPointSize(pt);
    f.setBold(negrita);
    return f;
}

using Op = std::function<void(QPainter&)>;

// Holds the pages as lists of pending operations, plus the cursor y_, the top of the next free
// space on the last page. The painter is borrowed and must outlive this object; here it serves
// just to give the device for measuring.
class Maqueta {
  public:
    // Starts with one empty page, so op has a page to write to from the outset.
    explicit Maqueta(QPainter& p) : p_(p) { paginas_.emplace_back(); }

    // Gives the height of the text wrapped to width w. The 10000 is simply more height than a text
    // needs, so that the rectangle does not limit the result.
    double alturaTexto(const QString& t, const QFont& f, double w) {
        QFontMetricsF fm(f, p_.device());
        return fm.boundingRect(QRectF(0, 0, w, 10000), Qt::TextWordWrap, t).height();
    }
    // Moves to a new page when h does not fit above 551 pt, which is kPie (563) less 12. At y 500
    // a block of 60 would reach 560 and moves. It breaks once at most and splits nothing, so a
    // block taller than a page would still overrun.
    void asegurar(double h) {
        if (y_ + h > kPie - 12)
            salto();
    }
    // Later pages have no header band, so the cursor starts at 28 pt.
    void salto() {
        paginas_.emplace_back();
        y_ = kMargen + 10;
    }
    // Operations run after the layout has ended, so they must capture by value; a reference to a
    // local would dangle by then.
    void op(Op o) { paginas_.back().push_back(std::move(o)); }
    double& y() { return y_; }
    std::vector<std::vector<Op>>& paginas() { return paginas_; }

    // The space before counts when testing the fit but the space after does not, so a text may end
    // right at the limit.
    void texto(const QString& t, const QFont& f, double x, double w, QColor c, double antes = 0,
               double despues = 6) {
        double h = alturaTexto(t, f, w);
        asegurar(antes + h);
        y_ += antes;
        // Built after asegurar, which may have changed the page and the cursor. The 2 pt of extra
        // height leave room for rounding when the text is drawn.
        QRectF r(x, y_, w, h + 2);
        op([=](QPainter& p) {
            p.setFont(f);
            p.setPen(c);
            p.drawText(r, Qt::TextWordWrap, t);
        });
        y_ += h + despues;
    }

  private:
    QPainter& p_;
    double y_ = kMargen;
    std::vector<std::vector<Op>> paginas_;
};

// Must come first, since it draws from the top edge and sets the cursor outright instead of
// advancing it. The band grows with its texts: each one starts below the measured height of the
// one above, and an empty subtitle adds no height.
void cabecera(Maqueta& m, const Documento& d, bool prueba) {
    QString cab = q(d.cabecera), enc = q(d.encabezado), sub = q(d.subtitulo);
    const QFont fCab = fuente(kLetraMinima, true), fEnc = fuente(15, true), fSub = fuente(11);
    const double w = kAnchoUtil;
    const double hCab = m.alturaTexto(cab, fCab, w), hEnc = m.alturaTexto(enc, fEnc, w),
                 hSub = sub.isEmpty() ? 0 : m.alturaTexto(sub, fSub, w);
    const double yEnc = 12 + hCab + 4, ySub = yEnc + hEnc + 3;
    const double h = ySub + hSub + 12;
    m.op([=](QPainter& p) {
        p.fillRect(QRectF(0, 0, kAncho, h), kBanda);
        p.fillRect(QRectF(0, h - 4, kAncho, 4), kNaranja);
        p.setPen(QColor(0x9f, 0xc3, 0xe6));
        p.setFont(fCab);
        p.drawText(QRectF(kMargen, 12, w, hCab + 2), Qt::TextWordWrap, cab);
        p.setPen(Qt::white);
        p.setFont(fEnc);
        p.drawText(QRectF(kMargen, yEnc, w, hEnc + 2), Qt::TextWordWrap, enc);
        p.setPen(QColor(0xdc, 0xe8, 0xf3));
        p.setFont(fSub);
        p.drawText(QRectF(kMargen, ySub, w, hSub + 2), Qt::TextWordWrap, sub);
    });
    m.y() = h + 14;
    // A trial copy carries a notice below the band. It takes room in the column, so it counts
    // towards the number of pages.
    if (prueba) {
        QString t = QStringLiteral("EJEMPLAR DE PRUEBA DEL VISOR. El documento válido es la ficha "
                                   "del catálogo con el mismo código.");
        double hh = m.alturaTexto(t, fuente(10, true), kAnchoUtil - 20) + 14;
        double y = m.y();
        m.op([=](QPainter& p) {
            p.fillRect(QRectF(kMargen, y, kAnchoUtil, hh), QColor(0xff, 0xf0, 0xd6));
            p.setPen(kRojo);
            p.setFont(fuente(10, true));
            p.drawText(QRectF(kMargen + 10, y + 7, kAnchoUtil - 20, hh), Qt::TextWordWrap, t);
        });
        m.y() += hh + 10;
    }
}

// Drawings shrink from 500 to 262 units wide, so a label of 19.5 comes out at 19.5 × 262 / 500 =
// 10.2 pt, just above the minimum of 10. Changing the margin, the page width or the view width can
// break this.
static_assert(kMenorVistas * kAnchoUtil / kAnchoVistas >= kLetraMinima,
              "the drawings' labels come out smaller than the page's smallest type");

QByteArray vista(const Bloque& b, bool principal) {
    return QByteArray::fromStdString(vistaDeDocumento(b.metodo, cargaPorForma(b.forma), principal));
}

// Height of a view drawn the column's width.
double altoVista(const QByteArray& svg) {
    // Keeps the proportions of the view box: one of 500 × 400 gets 262 × 400 / 500 = 209.6 pt.
    const QSizeF tam = QSvgRenderer(svg).viewBoxF().size();
    return kAnchoUtil * tam.height() / tam.width();
}

void dibujo(Maqueta& m, const Bloque& b) {
    // The views one under the other, each the column's width and each free to start a page, their
    // labels no smaller than the page's smallest type.
    const double w = kAnchoUtil;
    // The view where α shows goes first, and alturaInicial measures that same one.
    for (bool principal : {true, false}) {
        const QByteArray svg = vista(b, principal);
        const double h = altoVista(svg);
        m.asegurar(h + 8);
        double y = m.y();
        // Captures the SVG bytes and parses them again when painting, so no renderer has to be
        // kept alive between the two stages.
        m.op([=](QPainter& p) {
            QSvgRenderer r(svg);
            r.render(&p, QRectF(kMargen, y, w, h));
        });
        m.y() += h + 10;
    }
}

QString notaDelEjemplo(const Bloque& b) {
    return q(normaPara(b.metodo) + " Los números valen solo para este ejemplo: con otros datos, "
                                   "calcule con la aplicación.");
}

// Lays an example out, or only measures it: answers the height of the box and its note.
double ejemplo(Maqueta& m, const Bloque& b, bool soloMedir = false) {
    // Calculates from the block's data each time, when measuring and when placing, so both calls
    // see the same rows.
    Ejemplo e = calcular(b.metodo, b.entrada);
    // Labels start 10 pt inside the box and take 96 pt. Values start at 18 + 10 + 96 + 8 = 132 and
    // get the remaining 138 pt up to the right padding.
    const double x = kMargen, w = kAnchoUtil, col = 96, xv = x + 10 + col + 8, wv = x + w - 10 - xv;
    QFont f = fuente(kLetraMinima), fb = fuente(11, true);
    // Label and value both wrap; a row is as tall as the taller of them.
    double h = 12;
    std::vector<double> alturas;
    for (const auto& [k, v] : e.datos) {
        // Takes the taller of label and value, with a floor of 14, plus a gap of 5: heights of 12
        // and 24 give a row of 29.
        alturas.push_back(
            std::max({m.alturaTexto(q(k), f, col), m.alturaTexto(q(v), f, wv), 14.0}) + 5);
        h += alturas.back();
    }
    std::vector<double> resultados;
    for (const auto& r : e.resultado) {
        resultados.push_back(m.alturaTexto(q(r), fb, w - 20));
        h += resultados.back() + 5;
    }
    h += 6;
    // The note under the box stays with it.
    const double total = h + 8 + m.alturaTexto(notaDelEjemplo(b), fuente(kLetraMinima), kAnchoUtil);
    // Leaves before anything is recorded or the cursor moves, so measuring has no effect on the
    // layout.
    if (soloMedir)
        return total;
    m.asegurar(total);
    double y0 = m.y();
    // Draws the rows from the stored heights, by index, so it must walk e.datos and e.resultado in
    // the order in which they were measured.
    m.op([=](QPainter& p) {
        p.setPen(QPen(QColor(0xd5, 0xdb, 0xe1), 1));
        p.setBrush(kFondo);
        p.drawRoundedRect(QRectF(x, y0, w, h), 5, 5);
        double y = y0 + 8;
        std::size_t i = 0;
        for (const auto& [k, v] : e.datos) {
            p.setFont(f);
            p.setPen(kSuave);
            p.drawText(QRectF(x + 10, y, col, alturas[i]), Qt::TextWordWrap, q(k));
            p.setPen(kTexto);
            p.drawText(QRectF(xv, y, wv, alturas[i]), Qt::TextWordWrap, q(v));
            y += alturas[i++];
        }
        p.setFont(fb);
        p.setPen(kRojo);
        i = 0;
        for (const auto& r : e.resultado) {
            p.drawText(QRectF(x + 10, y, w - 20, resultados[i] + 2), Qt::TextWordWrap, q(r));
            y += resultados[i++] + 5;
        }
    });
    m.y() += h + 8;
    m.texto(notaDelEjemplo(b), fuente(kLetraMinima), kMargen, kAnchoUtil, kSuave, 0, 10);
    return total;
}

// A paragraph that ends in a colon introduces what follows: they share a page.
bool introduce(const Bloque& b) {
    // The readers trim their lines, so a colon at the end of a paragraph really is its last
    // character. Other block types do not count, even if they end in one.
    return b.tipo == Bloque::Tipo::Parrafo && b.texto.ends_with(':');
}

// Height block i needs on the page it begins on: blocks are not split, a drawing only between
// its views, and a heading or an introduction goes with the start of what follows.
double alturaInicial(Maqueta& m, const std::vector<Bloque>& bs, std::size_t i) {
    using T = Bloque::Tipo;
    // Ends the recursion when a heading or an introduction is the last block. Otherwise the chain
    // runs on to the first block that is neither: a heading, a paragraph ending in a colon and a
    // bullet add up to the height of the three.
    if (i >= bs.size())
        return 0;
    const Bloque& b = bs[i];
    switch (b.tipo) {
    case T::Parrafo:
        // The 8 is the gap that bloque leaves after a paragraph; the two have to change together.
        return m.alturaTexto(q(b.texto), fuente(11), kAnchoUtil) +
               (introduce(b) ? 8 + alturaInicial(m, bs, i + 1) : 0);
    case T::Aviso:
        return m.alturaTexto(q(b.texto), fuente(11, true), kAnchoUtil);
    case T::Punto:
    case T::Casilla:
        return m.alturaTexto(q(b.texto), fuente(11), kAnchoUtil - 22);
    case T::Dibujo:
        return altoVista(vista(b, true));
    case T::Ejemplo:
        return ejemplo(m, b, true);
    case T::Seccion:
        // Repeats the spacing of the Seccion case in bloque, 8 above and 6 below, and the same
        // text width of 12 less than the column.
        return 8 + m.alturaTexto(q(b.texto), fuente(13, true), kAnchoUtil - 12) + 6 +
               alturaInicial(m, bs, i + 1);
    case T::Salto:
        break;
    }
    return 0;
}

// Places one block at the cursor. It gets the whole list and an index because a heading or an
// introduction has to measure what comes after it.
void bloque(Maqueta& m, const std::vector<Bloque>& bs, std::size_t i) {
    const Bloque& b = bs[i];
    const double x = kMargen, w = kAnchoUtil;
    using T = Bloque::Tipo;
    switch (b.tipo) {
    case T::Seccion: {
        QFont f = fuente(13, true);
        QString t = q(b.texto);
        const double h = m.alturaTexto(t, f, w - 12);
        // Asks for room before the 8 pt gap is added, since alturaInicial already includes that
        // gap.
        m.asegurar(alturaInicial(m, bs, i));
        m.y() += 8;
        double y = m.y();
        m.op([=](QPainter& p) {
            p.fillRect(QRectF(x, y + 2, 4, h - 2), kNaranja);
            p.setFont(f);
            p.setPen(kBanda);
            p.drawText(QRectF(x + 12, y, w - 12, h + 2), Qt::TextWordWrap, t);
        });
        m.y() += h + 6;
        break;
    }
    case T::Parrafo:
        // Other paragraphs need no check here, as texto asks for the room they take themselves.
        if (introduce(b))
            m.asegurar(alturaInicial(m, bs, i));
        m.texto(q(b.texto), fuente(11), x, w, kTexto, 0, 8);
        break;
    case T::Aviso:
        m.texto(q(b.texto), fuente(11, true), x, w, kRojo, 0, 8);
        break;
    case T::Punto:
    case T::Casilla: {
        QFont f = fuente(11);
        QString t = q(b.texto);
        double h = m.alturaTexto(t, f, w - 22);
        // Must precede the reading of y: a page break resets the cursor, and the mark and its text
        // would otherwise be recorded at the old height on the new page.
        m.asegurar(h);
        double y = m.y();
        bool cas = b.tipo == T::Casilla;
        // Both marks fit in the 22 pt left of the text, so wrapped lines stay aligned with the
        // first: an empty box to tick for Casilla, a filled dot for Punto.
        m.op([=](QPainter& p) {
            if (cas) {
                p.setPen(QPen(kBanda, 1.3));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(x + 2, y + 2, 10, 10));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(kNaranja);
                p.drawEllipse(QRectF(x + 4, y + 5, 5, 5));
            }
            p.setFont(f);
            p.setPen(kTexto);
            p.drawText(QRectF(x + 22, y, w - 22, h + 2), Qt::TextWordWrap, t);
        });
        m.y() += h + 5;
        break;
    }
    case T::Dibujo:
        dibujo(m, b);
        break;
    case T::Ejemplo:
        ejemplo(m, b);
        break;
    // The limit is (18 + 563) / 2 = 290.5 pt: with the cursor at 300 the page changes, at 200 the
    // next part follows on the same page.
    case T::Salto:
        // The end of a part: the next starts a page unless most of this one is still free.
        if (m.y() > (kMargen + kPie) / 2)
            m.salto();
        break;
    }
}

} // namespace

// Writes the PDF to ruta and returns its number of pages. Throws when the layout gives a different
// number from the one the source declares, so an edit that moves text onto another page is
// noticed.
int escribirPdf(const Documento& d, const QString& ruta, bool prueba) {
    QPdfWriter w(ruta);
    w.setPageSize(QPageSize(QSizeF(kAncho, kAlto), QPageSize::Point, QStringLiteral("Trinca"),
                            QPageSize::ExactMatch));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one device unit is one point, which lets the layout constants serve
    // directly as coordinates. It is set before the painter starts, as the measurements depend on
    // it.
    w.setResolution(72);
    w.setTitle(prueba ? q("Ejemplar de prueba · " + d.titulo) : q(d.titulo));
    w.setCreator("Trinca");
    QPainter p(&w);
    Maqueta m(p);
    // From here to the count nothing is painted; the operations wait in m, which is why a wrong
    // count can still be rejected.
    cabecera(m, d, prueba);
    for (std::size_t i = 0; i < d.bloques.size(); ++i)
        bloque(m, d.bloques, i);
    auto& paginas = m.paginas();
    const int n = int(paginas.size());
    if (n != d.paginas) {
        // The painter is ended first so that the writer is done with the file before it is
        // removed. No PDF with the wrong number of pages stays behind.
        p.end();
        QFile::remove(ruta);
        throw std::runtime_error(d.archivo + ": salen " + std::to_string(n) +
                                 " páginas y la fuente declara " + std::to_string(d.paginas));
    }
    for (int i = 0; i < n; ++i) {
        // The writer opens with its first page ready, so a new one is asked for from the second
        // on.
        if (i > 0)
            w.newPage();
        // Replays in recorded order, which keeps backgrounds under their text.
        for (auto& o : paginas[i])
            o(p);
        // The foot goes in now because its total is known only once the layout is complete. It
        // sets its own pen and font, since the last operation leaves its settings in the painter.
        p.setPen(QPen(QColor(0xd5, 0xdb, 0xe1), 1));
        p.drawLine(QPointF(kMargen, kPie + 4), QPointF(kAncho - kMargen, kPie + 4));
        p.setFont(fuente(kLetraMinima));
        p.setPen(kSuave);
        p.drawText(QRectF(kMargen, kPie + 10, kAnchoUtil, 16), Qt::AlignLeft,
                   q("Trinca · " + d.archivo));
        p.drawText(QRectF(kMargen, kPie + 10, kAnchoUtil, 16), Qt::AlignRight,
                   QString("Página %1 de %2").arg(i + 1).arg(n));
    }
    p.end();
    return n;
}

} // namespace trinca
