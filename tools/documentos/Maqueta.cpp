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

constexpr double kAncho = 595, kAlto = 842, kMargen = 48, kPie = 800;
const QColor kBanda(0x1f, 0x3b, 0x57), kNaranja(0xe8, 0x59, 0x0c), kTexto(0x1d, 0x27, 0x33),
    kSuave(0x5c, 0x67, 0x73), kFondo(0xf4, 0xf6, 0xf8), kRojo(0xb0, 0x40, 0x0a);

QString q(const std::string& s) {
    return QString::fromUtf8(s.c_str());
}

QFont fuente(double pt, bool negrita = false) {
    QFont f("DejaVu Sans");
    f.setPointSizeF(pt);
    f.setBold(negrita);
    return f;
}

using Op = std::function<void(QPainter&)>;

class Maqueta {
  public:
    explicit Maqueta(QPainter& p) : p_(p) { paginas_.emplace_back(); }

    double alturaTexto(const QString& t, const QFont& f, double w) {
        QFontMetricsF fm(f, p_.device());
        return fm.boundingRect(QRectF(0, 0, w, 10000), Qt::TextWordWrap, t).height();
    }
    void asegurar(double h) {
        if (y_ + h > kPie - 12)
            salto();
    }
    void salto() {
        paginas_.emplace_back();
        y_ = kMargen + 10;
    }
    void op(Op o) { paginas_.back().push_back(std::move(o)); }
    double& y() { return y_; }
    std::vector<std::vector<Op>>& paginas() { return paginas_; }

    void texto(const QString& t, const QFont& f, double x, double w, QColor c, double antes = 0,
               double despues = 6) {
        double h = alturaTexto(t, f, w);
        asegurar(antes + h);
        y_ += antes;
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

void cabecera(Maqueta& m, const Documento& d, bool prueba) {
    QString cab = q(d.cabecera), enc = q(d.encabezado), sub = q(d.subtitulo);
    QFont fEnc = fuente(17, true);
    double hEnc = m.alturaTexto(enc, fEnc, kAncho - 2 * kMargen);
    double h = 40 + hEnc + (sub.isEmpty() ? 10 : 28);
    m.op([=](QPainter& p) {
        p.fillRect(QRectF(0, 0, kAncho, h), kBanda);
        p.fillRect(QRectF(0, h - 4, kAncho, 4), kNaranja);
        p.setPen(QColor(0x9f, 0xc3, 0xe6));
        p.setFont(fuente(9.5, true));
        p.drawText(QRectF(kMargen, 16, kAncho - 2 * kMargen, 16), cab);
        p.setPen(Qt::white);
        p.setFont(fEnc);
        p.drawText(QRectF(kMargen, 34, kAncho - 2 * kMargen, hEnc + 2), Qt::TextWordWrap, enc);
        p.setPen(QColor(0xdc, 0xe8, 0xf3));
        p.setFont(fuente(11));
        p.drawText(QRectF(kMargen, 38 + hEnc, kAncho - 2 * kMargen, 18), sub);
    });
    m.y() = h + 18;
    if (prueba) {
        QString t = QStringLiteral("EJEMPLAR DE PRUEBA DEL VISOR. El documento válido es la ficha "
                                   "del catálogo con el mismo código.");
        double hh = m.alturaTexto(t, fuente(10, true), kAncho - 2 * kMargen - 20) + 14;
        double y = m.y();
        m.op([=](QPainter& p) {
            p.fillRect(QRectF(kMargen, y, kAncho - 2 * kMargen, hh), QColor(0xff, 0xf0, 0xd6));
            p.setPen(kRojo);
            p.setFont(fuente(10, true));
            p.drawText(QRectF(kMargen + 10, y + 7, kAncho - 2 * kMargen - 20, hh), Qt::TextWordWrap,
                       t);
        });
        m.y() += hh + 12;
    }
}

void dibujo(Maqueta& m, const Bloque& b) {
    const double w = kAncho - 2 * kMargen, h = w / 2;
    m.asegurar(h + 8);
    QByteArray svg = QByteArray::fromStdString(soloVistas(b.metodo, cargaPorForma(b.forma)));
    double y = m.y();
    m.op([=](QPainter& p) {
        QSvgRenderer r(svg);
        r.render(&p, QRectF(kMargen, y, w, h));
    });
    m.y() += h + 12;
}

void ejemplo(Maqueta& m, const Bloque& b) {
    Ejemplo e = calcular(b.metodo, b.entrada);
    const double x = kMargen, w = kAncho - 2 * kMargen, col = 150;
    QFont f = fuente(10), fb = fuente(10.5, true);
    // measure
    double h = 12;
    std::vector<double> alturas;
    for (const auto& [k, v] : e.datos) {
        alturas.push_back(std::max(m.alturaTexto(q(v), f, w - col - 20), 14.0) + 5);
        h += alturas.back();
    }
    for (const auto& r : e.resultado)
        h += m.alturaTexto(q(r), fb, w - 24) + 5;
    h += 6;
    m.asegurar(h);
    double y0 = m.y();
    m.op([=](QPainter& p) {
        p.setPen(QPen(QColor(0xd5, 0xdb, 0xe1), 1));
        p.setBrush(kFondo);
        p.drawRoundedRect(QRectF(x, y0, w, h), 5, 5);
        double y = y0 + 8;
        std::size_t i = 0;
        for (const auto& [k, v] : e.datos) {
            p.setFont(f);
            p.setPen(kSuave);
            p.drawText(QRectF(x + 12, y, col, 16), q(k));
            p.setPen(kTexto);
            p.drawText(QRectF(x + col + 10, y, w - col - 20, alturas[i]), Qt::TextWordWrap, q(v));
            y += alturas[i++];
        }
        p.setFont(fb);
        p.setPen(kRojo);
        for (const auto& r : e.resultado) {
            QFontMetricsF fm(fb, p.device());
            double hh =
                fm.boundingRect(QRectF(0, 0, w - 24, 1000), Qt::TextWordWrap, q(r)).height();
            p.drawText(QRectF(x + 12, y, w - 24, hh + 2), Qt::TextWordWrap, q(r));
            y += hh + 5;
        }
    });
    m.y() += h + 8;
    m.texto(q(normaPara(b.metodo) + " Los números valen solo para este ejemplo: con otros datos, "
                                    "calcule con la aplicación."),
            fuente(8.5), kMargen, kAncho - 2 * kMargen, kSuave, 0, 10);
}

void bloque(Maqueta& m, const Bloque& b) {
    const double x = kMargen, w = kAncho - 2 * kMargen;
    using T = Bloque::Tipo;
    switch (b.tipo) {
    case T::Seccion: {
        QFont f = fuente(13, true);
        m.asegurar(60); // a heading never ends a page
        m.y() += 8;
        double y = m.y();
        QString t = q(b.texto);
        m.op([=](QPainter& p) {
            p.fillRect(QRectF(x, y + 2, 4, 16), kNaranja);
            p.setFont(f);
            p.setPen(kBanda);
            p.drawText(QRectF(x + 12, y, w - 12, 20), t);
        });
        m.y() += 26;
        break;
    }
    case T::Parrafo:
        m.texto(q(b.texto), fuente(10.5), x, w, kTexto, 0, 8);
        break;
    case T::Aviso:
        m.texto(q(b.texto), fuente(10.5, true), x, w, kRojo, 0, 8);
        break;
    case T::Punto:
    case T::Casilla: {
        QFont f = fuente(10.5);
        QString t = q(b.texto);
        double h = m.alturaTexto(t, f, w - 22);
        m.asegurar(h);
        double y = m.y();
        bool cas = b.tipo == T::Casilla;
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
    case T::Salto:
        m.salto();
        break;
    }
}

} // namespace

int escribirPdf(const Documento& d, const QString& ruta, bool prueba) {
    QPdfWriter w(ruta);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(72);
    w.setTitle(prueba ? q("Ejemplar de prueba · " + d.titulo) : q(d.titulo));
    w.setCreator("Trinca");
    QPainter p(&w);
    Maqueta m(p);
    cabecera(m, d, prueba);
    for (const auto& b : d.bloques)
        bloque(m, b);
    auto& paginas = m.paginas();
    const int n = int(paginas.size());
    if (n != d.paginas) {
        p.end();
        QFile::remove(ruta);
        throw std::runtime_error(d.archivo + ": salen " + std::to_string(n) +
                                 " páginas y la fuente declara " + std::to_string(d.paginas));
    }
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            w.newPage();
        for (auto& o : paginas[i])
            o(p);
        p.setPen(QPen(QColor(0xd5, 0xdb, 0xe1), 1));
        p.drawLine(QPointF(kMargen, kPie + 4), QPointF(kAncho - kMargen, kPie + 4));
        p.setFont(fuente(8));
        p.setPen(kSuave);
        p.drawText(QRectF(kMargen, kPie + 10, kAncho - 2 * kMargen, 14), Qt::AlignLeft,
                   q("Trinca · " + d.archivo));
        p.drawText(QRectF(kMargen, kPie + 10, kAncho - 2 * kMargen, 14), Qt::AlignRight,
                   QString("Página %1 de %2").arg(i + 1).arg(n));
    }
    p.end();
    return n;
}

} // namespace trinca
