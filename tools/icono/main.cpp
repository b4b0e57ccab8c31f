// trinca-icono: draws the application's icon at the sizes a desktop theme asks for.
//   trinca-icono ICON.svg OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png for each SIZE.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::cerr << "uso: trinca-icono ICONO.svg SALIDA NOMBRE TAMAÑO...\n";
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::cerr << "trinca-icono: no se puede leer " << argv[1] << "\n";
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        const QString dir = QString("%1/%2x%2/apps").arg(out).arg(size);
        // Qt stamps no time into a PNG: the same drawing gives the same bytes on every build.
        if (!QDir().mkpath(dir) || !image.convertToFormat(QImage::Format_ARGB32)
                                        .save(dir + "/" + name + ".png", "PNG", 9)) {
            std::cerr << "trinca-icono: no se puede escribir " << dir.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
