// Every image path and document name the screens can ask for is shipped, opens, and is its own
// file.
#include "calculators/CalculatorTable.h"
#include "documents/SheetCatalogue.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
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

struct Series {
    std::string prefix; // "fichas_tecnicas/ficha_ADD_"
    int count;
};

// Image paths by the rules the screens follow.
std::vector<std::string> imagePaths() {
    std::vector<Series> series;
    for (const auto& s : calculatorSpecs())
        series.push_back({"iconos_cargas/" + s.prefix + "_", s.illustrations});
    for (const auto& [code, n] : std::vector<std::pair<std::string, int>>{
             {"ASED", 8}, {"ADD", 5}, {"ADR", 5}, {"AEB", 8}, {"APR", 8}, {"ASEV", 8}})
        series.push_back({"fichas_tecnicas/ficha_" + code + "_", n});
    for (const auto& [code, n] : std::vector<std::pair<std::string, int>>{
             {"ASED", 8}, {"ADD", 5}, {"ADR", 5}, {"AEB", 8}, {"APR", 8}})
        series.push_back({"micro/micro_" + code + "_", n});
    std::vector<std::string> paths;
    for (const auto& s : series)
        for (int i = 0; i < s.count; ++i)
            paths.push_back(s.prefix + twoDigits(i));
    paths.push_back("fichas_tecnicas/ficha");
    paths.push_back("micro/instrucciones");
    return paths;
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

std::vector<ExpectedPdf> expectedPdfs() {
    std::vector<ExpectedPdf> v;
    for (auto entry : trinca::catalogueEntries())
        v.push_back({trinca::sheetFileName(entry), std::string(entry), 2});
    const std::string row16(trinca::catalogueEntries()[15]);
    v.push_back({"Test/FQN-ME-016-QNA-VI.pdf", "Ejemplar de prueba · " + row16, 2});
    for (const char* name :
         {"aviso_legal_qn", "aviso_legal_quesno", "guia_quesna", "amarre_bloqueo"}) {
        std::string src = std::string(name) + ".txt";
        v.push_back({std::string(name) + ".pdf", sourceKey(src, "titulo"),
                     std::atoi(sourceKey(src, "paginas").c_str())});
    }
    return v;
}

TEST(ShippedImages, CountsFollowTheScreens) {
    // 50 illustrations, 42 sheets, 34 instruction pictures and the two covers.
    EXPECT_EQ(imagePaths().size(), 50u + 42u + 34u + 2u);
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

TEST(ShippedImages, AsAndAsevlInstructionsMapToExistingPictures) {
    const int map[8] = {0, 1, 2, 4, 6, 7, 6, 7};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(QFile::exists(imageFile("micro/micro_ASED_" + twoDigits(map[i])))) << i;
}

TEST(ShippedImages, IllustrationsNameTheirLoadType) {
    // The drawing's heading is the option text of the list it illustrates.
    for (const auto& s : calculatorSpecs())
        for (int i = 0; i < s.illustrations; ++i) {
            std::string p = "iconos_cargas/" + s.prefix + "_" + twoDigits(i);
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
