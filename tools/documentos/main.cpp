// trinca-documentos: writes the PDF documents of the read-only documents folder.
//   trinca-documentos SOURCES_DIR OUTPUT_DIR
// SOURCES_DIR holds fichas.txt and one .txt per fixed document.
#include "Fuente.h"
#include "Maqueta.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QRegularExpression>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// QPdfWriter stamps the time of writing and a random document id into the file. Both are
// overwritten in place, with values of the same length, so the same sources give the same bytes.
void fijarFechaEId(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no se puede releer " + ruta.toStdString());
    QByteArray b = f.readAll();
    f.close();
    auto fijar = [&](const QRegularExpression& re, auto reemplazo) {
        QString texto = QString::fromLatin1(b);
        auto it = re.globalMatch(texto);
        while (it.hasNext()) {
            auto m = it.next();
            QByteArray nuevo = reemplazo(m.captured(0)).toLatin1();
            b.replace(m.capturedStart(0), nuevo.size(), nuevo);
        }
    };
    // PDF dates: D:20240101120000+01'00' ; XMP dates: 2024-01-01T12:00:00+01:00
    fijar(QRegularExpression("D:\\d{14}[^)]*"), [](const QString& s) {
        QString r = "D:20240101000000";
        return (r + QString(s.size() - r.size(), 'Z')).left(s.size());
    });
    fijar(QRegularExpression("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d"),
          [](const QString& s) { return QString("2024-01-01T00:00:00+00:00").left(s.size()); });
    fijar(QRegularExpression("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-"
                             "[0-9a-fA-F]{12}"),
          [](const QString& s) { return QString(s.size(), '0'); });
    fijar(QRegularExpression("(?<=/ID \\[<)[0-9a-fA-F]+|(?<=> <)[0-9a-fA-F]+(?=>\\])"),
          [](const QString& s) { return QString(s.size(), '0'); });
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size())
        throw std::runtime_error("no se puede escribir " + ruta.toStdString());
}

void escribir(const trinca::Documento& d, const fs::path& salida, bool prueba = false,
              const std::string& archivo = {}) {
    fs::path ruta = salida / (archivo.empty() ? d.archivo : archivo);
    fs::create_directories(ruta.parent_path());
    QString r = QString::fromStdString(ruta.string());
    trinca::escribirPdf(d, r, prueba);
    fijarFechaEId(r);
}

} // namespace

int main(int argc, char** argv) {
    // QPdfWriter keeps its fonts in a hash: a fixed seed keeps their order, and so the bytes of
    // the file, the same from one run to the next.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt takes the user's locale on start: the drawings' SVG numbers need a decimal point, and
    // the text shaper takes its language from it (and with it, ligatures or none). The same
    // bytes on any machine: the C locale.
    std::setlocale(LC_ALL, "C");
    if (argc != 3) {
        std::cerr << "uso: trinca-documentos FUENTES SALIDA\n";
        return 2;
    }
    try {
        const fs::path fuentes = argv[1], salida = argv[2];
        int n = 0;
        for (const auto& d : trinca::leerFichas(fuentes / "fichas.txt")) {
            escribir(d, salida);
            ++n;
            // The viewer's test document: the row-16 sheet, marked as a test copy.
            if (d.archivo == "FQN-ME-016-QNA-VI.pdf") {
                escribir(d, salida, true, "Test/" + d.archivo);
                ++n;
            }
        }
        std::vector<fs::path> fijos;
        for (const auto& e : fs::directory_iterator(fuentes))
            if (e.path().extension() == ".txt" && e.path().filename() != "fichas.txt")
                fijos.push_back(e.path());
        std::sort(fijos.begin(), fijos.end());
        for (const auto& f : fijos) {
            escribir(trinca::leerDocumento(f), salida);
            ++n;
        }
        std::cout << n << " documentos en " << salida.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "trinca-documentos: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
