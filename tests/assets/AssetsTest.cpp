// Every image path and document name the screens can ask for is shipped, opens, and is its own
// file.
#include "arte/Laminas.h"
#include "calculators/CalculatorTable.h"
#include "documents/SheetCatalogue.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using trinca::calculatorSpecs;

std::string twoDigits(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", i);
    return b;
}

QString imageFile(const std::string& path) {
    return QString::fromUtf8(TRINCA_TEST_IMAGES "/") + QString::fromStdString(path) + ".svg";
}

QString documentFile(const std::string& name) {
    return QString::fromUtf8(TRINCA_TEST_DOCUMENTS "/") + QString::fromUtf8(name.c_str());
}

// Image paths by the rules the screens follow, from the calculators' table: the drawings of
// each list of load types, the technical sheets and the instruction pictures, and the two covers.
std::vector<std::string> imagePaths() {
    std::set<std::string> paths;
    auto add = [&](const std::string& prefix, int i) { paths.insert(prefix + twoDigits(i)); };
    for (const auto& s : calculatorSpecs()) {
        for (int i = 0; i < s.illustrations; ++i)
            add("iconos_cargas/" + s.prefix() + "_", i);
        for (int i = 0; !s.sheetCode.empty() && i < s.sheetImages; ++i)
            add("fichas_tecnicas/ficha_" + s.sheetCode + "_", i);
        for (int picture : s.instructionPictures)
            add("micro/micro_" + s.instructionCode + "_", picture);
    }
    paths.insert("fichas_tecnicas/ficha");
    paths.insert("micro/instrucciones");
    return {paths.begin(), paths.end()};
}

struct ExpectedPdf {
    std::string name;
    std::string title;
    int pages;
};

// "clave: valor" of a document source's header.
std::string sourceKey(const std::string& file, const std::string& key) {
    std::ifstream in(std::string(TRINCA_TEST_SOURCES "/") + file);
    std::string line;
    while (std::getline(in, line) && !line.empty())
        if (line.rfind(key + ":", 0) == 0)
            return line.substr(key.size() + 2);
    return {};
}

std::vector<std::string> sourceLines(const std::string& file) {
    std::ifstream in(std::string(TRINCA_TEST_SOURCES "/") + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "clave: valor" of one sheet of fichas.txt.
std::string sheetKey(const std::string& code, const std::string& key) {
    bool in = false;
    for (const auto& line : sourceLines("fichas.txt")) {
        if (line.rfind("== ", 0) == 0)
            in = line.substr(3) == code;
        else if (in && line.rfind(key + ":", 0) == 0)
            return line.substr(key.size() + 2);
    }
    return {};
}

std::vector<ExpectedPdf> expectedPdfs() {
    std::vector<ExpectedPdf> v;
    for (auto entry : trinca::catalogueEntries()) {
        const std::string code(entry.substr(0, trinca::kSheetCodeLength));
        v.push_back({trinca::sheetFileName(entry), std::string(entry),
                     std::atoi(sheetKey(code, "paginas").c_str())});
    }
    const std::string row16(trinca::catalogueEntries()[15]);
    v.push_back({"Test/FQN-ME-016-QNA-VI.pdf", "Ejemplar de prueba · " + row16,
                 std::atoi(sheetKey("FQN-ME-016-QNA-VI", "paginas").c_str())});
    for (const char* name :
         {"aviso_legal_qn", "aviso_legal_quesno", "guia_quesna", "amarre_bloqueo"}) {
        std::string src = std::string(name) + ".txt";
        v.push_back({std::string(name) + ".pdf", sourceKey(src, "titulo"),
                     std::atoi(sourceKey(src, "paginas").c_str())});
    }
    return v;
}

TEST(ShippedImages, ThePictureFoldersHoldWhatTheScreensAskFor) {
    // No drawing is missing, and none lies there that no screen shows.
    std::vector<std::string> shipped;
    for (const char* folder : {"iconos_cargas", "fichas_tecnicas", "micro"})
        for (const auto& name :
             QDir(imageFile(folder).chopped(4)).entryList({"*.svg"}, QDir::Files))
            shipped.push_back(std::string(folder) + "/" + name.chopped(4).toStdString());
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(shipped, imagePaths());
}

TEST(ShippedImages, EveryPathIsAValidDrawing) {
    for (const auto& p : imagePaths()) {
        SCOPED_TRACE(p);
        QString f = imageFile(p);
        ASSERT_TRUE(QFile::exists(f));
        QSvgRenderer r(f);
        EXPECT_TRUE(r.isValid());
        EXPECT_GT(r.viewBoxF().width(), 0);
    }
}

// The sheets and instruction pictures fill a phone's width (about 380 pixels of a 412-pixel
// window): none of their type may come out below 11 pixels there. Their drawings do not scale
// text, so each font-size is measured against the picture's own width.
TEST(ShippedImages, SheetAndInstructionTypeIsReadableOnAPhone) {
    const QRegularExpression size("font-size=\"([0-9.]+)\"");
    for (const auto& p : imagePaths()) {
        if (p.rfind("fichas_tecnicas/", 0) != 0 && p.rfind("micro/", 0) != 0)
            continue;
        SCOPED_TRACE(p);
        QFile f(imageFile(p));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const double width = QSvgRenderer(text.toUtf8()).viewBoxF().width();
        ASSERT_GT(width, 0);
        double smallest = 1e9;
        for (auto it = size.globalMatch(text); it.hasNext();)
            smallest = std::min(smallest, it.next().captured(1).toDouble());
        EXPECT_GE(smallest * 380.0 / width, 11.0);
    }
}

// No line of a sheet or an instruction picture runs past its right edge, measured with the font
// the pictures name.
TEST(ShippedImages, SheetAndInstructionTextStaysInsideThePicture) {
    const QRegularExpression element("<text x=\"([0-9.]+)\"[^>]*font-size=\"([0-9.]+)\"([^>]*)>"
                                     "([^<]*)</text>");
    for (const auto& p : imagePaths()) {
        if (p.rfind("fichas_tecnicas/", 0) != 0 && p.rfind("micro/", 0) != 0)
            continue;
        SCOPED_TRACE(p);
        QFile f(imageFile(p));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const double width = QSvgRenderer(text.toUtf8()).viewBoxF().width();
        for (auto it = element.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(3).contains("text-anchor")) // only the lines that run rightwards
                continue;
            QFont font("DejaVu Sans");
            font.setPixelSize(100); // and scaled: a pixel size is a whole number
            font.setBold(m.captured(3).contains("bold"));
            const QString line = QString(m.captured(4))
                                     .replace("&amp;", "&")
                                     .replace("&lt;", "<")
                                     .replace("&gt;", ">");
            const double advance =
                QFontMetricsF(font).horizontalAdvance(line) * m.captured(2).toDouble() / 100;
            EXPECT_LE(m.captured(1).toDouble() + advance, width) << line.toStdString();
        }
    }
}

TEST(ShippedImages, AsAndAsevlInstructionsMapToExistingPictures) {
    const int map[8] = {0, 1, 2, 4, 6, 7, 6, 7};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(QFile::exists(imageFile("micro/micro_ASED_" + twoDigits(map[i])))) << i;
}

TEST(ShippedImages, IllustrationsNameTheirLoadType) {
    // The drawing's heading is the option text of the list it illustrates.
    for (const auto& s : calculatorSpecs())
        for (int i = 0; i < s.illustrations; ++i) {
            std::string p = "iconos_cargas/" + s.prefix() + "_" + twoDigits(i);
            QFile f(imageFile(p));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p;
            QByteArray text = f.readAll();
            EXPECT_TRUE(text.contains(QByteArray::fromStdString(">" + s.loadTypes[i] + "<"))) << p;
        }
}

TEST(ShippedDocuments, EachOpensWithItsPagesAndTitle) {
    auto expected = expectedPdfs();
    EXPECT_EQ(expected.size(), 45u);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_FALSE(e.title.empty());
        QPdfDocument doc;
        ASSERT_EQ(doc.load(documentFile(e.name)), QPdfDocument::Error::None);
        EXPECT_EQ(doc.pageCount(), e.pages);
        EXPECT_EQ(doc.metaData(QPdfDocument::MetaDataField::Title).toString().toStdString(),
                  e.title);
    }
}

// The PDF viewer fits a page to its view's width less the frame, the scroll bar and two side
// margins: 352 pixels of a 412-pixel window, as measured on the sheet screen.
constexpr double kFittedWidth = 352;

// What the pages of a PDF draw, read from their content streams.
struct PdfType {
    double pageWidth = 0;      // points
    double smallestText = 1e9; // points: the font size times the text's and the page's scale
    double smallestScale = 1;  // of any transform: the drawings are scaled down into the page
    int pages = 0;
};

QByteArray inflate(const QByteArray& deflated) {
    // qUncompress wants the size first; a generous guess is enough, it grows its buffer.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(deflated.size() * 20 + 1024), sized.data());
    return qUncompress(sized + deflated);
}

// Follows q/Q, cm, BT, Tf, Tm and the text-showing operators; the scale of a transform is the
// square root of its determinant, so it multiplies along and holds for rotations too.
void readContent(const QByteArray& c, PdfType& t) {
    std::vector<double> operands, saved;
    double scale = 1, textScale = 1, font = 0;
    auto scaleOf = [&](std::size_t from) {
        const double* m = &operands[from];
        return std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2]));
    };
    for (qsizetype i = 0; i < c.size();) {
        const char ch = c[i];
        if (std::isspace(static_cast<unsigned char>(ch))) {
            ++i;
        } else if (ch == '(' || ch == '[' || ch == '<') {
            // Strings and arrays hold no operand these operators use.
            const char close = ch == '(' ? ')' : ch == '[' ? ']' : '>';
            int depth = 0;
            for (; i < c.size(); ++i) {
                if (c[i] == '\\') {
                    ++i;
                } else if (c[i] == ch) {
                    ++depth;
                } else if (c[i] == close && --depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (ch == '/') {
            for (++i; i < c.size() && std::isalnum(static_cast<unsigned char>(c[i])); ++i) {
            }
        } else if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' ||
                   ch == '.') {
            qsizetype j = i + 1;
            while (j < c.size() && (std::isdigit(static_cast<unsigned char>(c[j])) || c[j] == '.'))
                ++j;
            operands.push_back(c.mid(i, j - i).toDouble());
            i = j;
        } else {
            qsizetype j = i;
            while (j < c.size() && !std::isspace(static_cast<unsigned char>(c[j])) &&
                   !QByteArray("()<>[]/").contains(c[j]))
                ++j;
            const QByteArray op = c.mid(i, std::max<qsizetype>(j - i, 1));
            i += op.size();
            const std::size_t n = operands.size();
            if (op == "q") {
                saved.push_back(scale);
            } else if (op == "Q" && !saved.empty()) {
                scale = saved.back();
                saved.pop_back();
            } else if (op == "cm" && n >= 6) {
                scale *= scaleOf(n - 6);
                t.smallestScale = std::min(t.smallestScale, scale);
            } else if (op == "BT") {
                textScale = 1;
            } else if (op == "Tm" && n >= 6) {
                textScale = scaleOf(n - 6);
            } else if (op == "Tf" && n >= 1) {
                font = operands.back();
            } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
                t.smallestText = std::min(t.smallestText, font * textScale * scale);
            }
            operands.clear();
        }
    }
}

PdfType pdfType(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    PdfType t;
    static const QRegularExpression mediaBox("/MediaBox \\[([-0-9. ]+)\\]"),
        contents("/Contents (\\d+) 0 R");
    if (auto m = mediaBox.match(QString::fromLatin1(pdf)); m.hasMatch()) {
        const auto box = m.captured(1).split(' ', Qt::SkipEmptyParts);
        t.pageWidth = box.size() == 4 ? box[2].toDouble() - box[0].toDouble() : 0;
    }
    for (auto it = contents.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QByteArray object = "\n" + it.next().captured(1).toLatin1() + " 0 obj";
        const qsizetype at = pdf.indexOf(object);
        const qsizetype begin = pdf.indexOf("stream\n", at);
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (at < 0 || begin < 0 || end < 0)
            continue;
        const qsizetype from = begin + 7;
        readContent(inflate(pdf.mid(from, end - from)), t);
        ++t.pages;
    }
    return t;
}

// The drawings the documents place, as their sources name them: (method, shape).
std::vector<std::pair<std::string, std::string>> documentDrawings() {
    std::vector<std::pair<std::string, std::string>> v;
    std::string method;
    for (const auto& line : sourceLines("fichas.txt")) {
        if (line.rfind("metodo: ", 0) == 0)
            method = line.substr(8);
        else if (line.rfind("forma: ", 0) == 0)
            v.emplace_back(method, line.substr(7));
    }
    for (const char* name :
         {"aviso_legal_qn", "aviso_legal_quesno", "guia_quesna", "amarre_bloqueo"})
        for (const auto& line : sourceLines(std::string(name) + ".txt"))
            if (line.rfind("@dibujo ", 0) == 0) {
                const auto blank = line.find(' ', 8);
                v.emplace_back(line.substr(8, blank - 8), line.substr(blank + 1));
            }
    return v;
}

// Fitted to a phone's width, no text of a document comes out below 11 pixels: neither its own
// type nor the labels of its drawings, which the writer turns into outlines and which are
// measured in the drawings themselves at the smallest scale the pages draw anything at.
TEST(ShippedDocuments, TypeIsReadableFittedToAPhonesWidth) {
    const QRegularExpression size("font-size=\"([0-9.]+)\"");
    double smallestLabel = 1e9;
    for (const auto& [method, shape] : documentDrawings())
        for (bool main : {true, false}) {
            const QString svg = QString::fromStdString(trinca::vistaDeDocumento(
                trinca::metodoPorPrefijo(method), trinca::cargaPorForma(shape), main));
            const double width = QSvgRenderer(svg.toUtf8()).viewBoxF().width();
            for (auto it = size.globalMatch(svg); it.hasNext();)
                smallestLabel = std::min(smallestLabel, it.next().captured(1).toDouble() / width);
        }
    ASSERT_LT(smallestLabel, 1e9) << "no drawing found in the sources";
    for (const auto& e : expectedPdfs()) {
        SCOPED_TRACE(e.name);
        const PdfType t = pdfType(documentFile(e.name));
        EXPECT_EQ(t.pages, e.pages); // every page was read
        ASSERT_GT(t.pageWidth, 0);
        const double pixels = kFittedWidth / t.pageWidth;
        EXPECT_GE(t.smallestText * pixels, 11.0) << t.smallestText << " pt";
        // A drawing fills the column: its labels, in fractions of its width, at its scale.
        if (t.smallestScale < 1) {
            EXPECT_GE(smallestLabel * trinca::kAnchoVistas * t.smallestScale * pixels, 11.0);
        }
    }
}

TEST(ShippedFiles, NoTwoPathsShareOneFile) {
    std::map<QByteArray, QString> seen;
    std::vector<QString> files;
    for (const auto& p : imagePaths())
        files.push_back(imageFile(p));
    for (const auto& e : expectedPdfs())
        files.push_back(documentFile(e.name));
    for (const auto& f : files) {
        QFile in(f);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << f.toStdString();
        QByteArray h = QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256);
        auto [it, fresh] = seen.emplace(h, f);
        EXPECT_TRUE(fresh) << f.toStdString() << " has the same bytes as "
                           << it->second.toStdString();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt takes the user's locale on start; the drawings' SVG numbers need a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
