/*
 * Checks the sketch page of a printed report, from a calculator's print down to the PDF, and the
 * SVG reader beneath it. The tests that start from printed() drive a TestApp to a print, take the
 * record from the history, build the report from it and load the picture into the report's sketch
 * before laying out the pages, where the sketch comes third. A picture that cannot be read costs
 * only that page: the two others stay, and the reason goes to the caller or, in the running app,
 * to the log.
 */
#include "report/ReportSketch.h"

#include "TestApp.h"
#include "calculators/CalculatorTable.h"
#include "report/ReportCalculator.h"
#include "report/ReportModel.h"
#include "report/ReportPdf.h"
#include "report/SvgDrawing.h"

#include <fstream>
#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

// The texts of a page, one line each, in the order they are drawn.
std::string pageText(const pdf::Page& page) {
    std::string out;
    // Only text items are collected; whatever else the page draws is passed over.
    for (const pdf::Item& item : page.items)
        if (const auto* t = std::get_if<pdf::Text>(&item))
            out += t->text + "\n";
    return out;
}

// The record of the print that the calculator makes after these user steps.
PrintRecord printed(TestApp& t, const std::string& menu, const std::vector<std::string>& typed,
                    const std::string& print) {
    t.toCalculator(menu);
    // Field names and values alternate in typed, so {"InputMasa", "3000"} is one pass. The bound i
    // + 1 < size() keeps a name without a value from reading past the end.
    for (std::size_t i = 0; i + 1 < typed.size(); i += 2)
        t->userType(typed[i], typed[i + 1]);
    t->userCall(print);
    const std::vector<HistoryEntry> entries = t->history().list();
    // EXPECT lets the run go on, so the return below also covers an empty history and an entry
    // without a record: both give an empty PrintRecord.
    EXPECT_FALSE(entries.empty());
    return entries.empty() || !entries.front().record ? PrintRecord{} : *entries.front().record;
}

// The record picks its calculator, whose print settings shape the document. The picture goes into
// doc.sketch before reportPages runs, since the pages depend on it, and a failed read is visible
// to the caller only through why.
pdf::Document pagesWithSketch(const App& app, const PrintRecord& record, std::string& why) {
    const CalculatorSpec* spec = reportCalculator(record);
    EXPECT_NE(spec, nullptr);
    ReportDocument doc = buildReport(record, spec->print.report);
    readSketchPicture(app.pictures(), doc.sketch, why);
    return reportPages(doc, 0);
}

TEST(ReportSketch, EachMethodDrawsItsArrangementWithTheValuesOfItsPrint) {
    struct Case {
        const char* menu;
        std::vector<std::string> typed;
        const char* print;
        const char* picture;
        std::vector<std::string> written; // on the sketch page, each on a line of its own
    };
    // Printed numbers carry U+00A0 between thousands; an ordinary space in the expected text would
    // not match.
    const std::string nbsp = "\u00A0";
    // ASEV and ASEVL print through ImpresionAS and share the picture of ASED, so three menus
    // expect the same file. The ASED case types its angle with a decimal comma and expects it back
    // the same way, 62,5.
    const Case cases[] = {
        {"AbrirPantallaADD",
         {"InputMasa", "3000", "InputAnguloB", "40"},
         "ImpresionADD",
         "micro/micro_ADD_00.svg",
         {"α = 70°", "β = 40°", "Resultado: 4 trincas de LC ≥ 2" + nbsp + "000 daN",
          "Ángulos del cálculo: α = 70°, β = 40°"}},
        {"AbrirPantallaAEB",
         {"InputMasa", "1500"},
         "ImpresionAEB",
         "micro/micro_AEB_00.svg",
         {"α = 70°", "β = 25°", "LC de la etiqueta: 5" + nbsp + "000 daN"}},
        {"AbrirPantallaAPR",
         {"InputMasa", "2500"},
         "ImpresionAPR",
         "micro/micro_APR_00.svg",
         {"α = 70°", "β = 25°", "LC de la etiqueta: 2" + nbsp + "500 daN"}},
        {"AbrirPantallaASED",
         {"InputMasa", "20000", "InputAngulo", "62,5"},
         "ImpresionASED",
         "micro/micro_ASED_00.svg",
         {"α = 62,5°", "STF de la etiqueta: 500 daN"}},
        {"AbrirPantallaASEV",
         {"InputAlto", "3"},
         "ImpresionAS",
         "micro/micro_ASED_00.svg",
         {"α = 70°", "STF de la etiqueta: 500 daN"}},
        {"AbrirPantallaASEVL",
         {"InputAlto", "3"},
         "ImpresionAS",
         "micro/micro_ASED_00.svg",
         {"α = 70°"}},
        {"AbrirPantallaADR",
         {"InputMasa", "2000"},
         "ImpresionADR",
         "micro/micro_ADR_00.svg",
         {"α = 70°", "Ángulos del cálculo: α = 70°"}},
        {"AbrirPantallaCOMPLETA",
         {"InputMasa", "10000", "InputGrupo1Numero", "11", "InputGrupo1STF", "350"},
         "ImpresionCOMPLETA",
         "micro/micro_COMPLETA_00.svg",
         {"α"}}, // its data hold no angle of their own: the drawing keeps its symbol
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        TestApp t;
        const PrintRecord record = printed(t, c.menu, c.typed, c.print);
        EXPECT_EQ(record.croquis, c.picture);
        std::string why;
        const pdf::Document document = pagesWithSketch(t.app(), record, why);
        EXPECT_EQ(why, "");
        // ASSERT, because pages[2] is indexed next: two report pages and then the sketch.
        ASSERT_EQ(document.pages.size(), 3u);
        const std::string page = pageText(document.pages[2]);
        // A match of rfind at position 0 means that the title is the first text drawn.
        EXPECT_EQ(page.rfind("Croquis del amarre\n", 0), 0u) << page;
        // The line breaks on both sides demand a whole text. For ADR, "α = 70°" must stand alone:
        // finding it inside "Ángulos del cálculo: α = 70°" is not enough. The title before them
        // supplies the first break.
        for (const std::string& w : c.written)
            EXPECT_NE(page.find("\n" + w + "\n"), std::string::npos) << w << "\n" << page;
        ASSERT_TRUE(record.answer);
        EXPECT_NE(page.find(record.answer->texto), std::string::npos) << page;
        // The same record gives the same bytes, as the history's seal needs.
        EXPECT_EQ(pdf::writePdf(document), pdf::writePdf(pagesWithSketch(t.app(), record, why)));
    }
}

TEST(ReportSketch, APrintThatNoLashingsHoldSaysSoInsteadOfACount) {
    TestApp t;
    PrintRecord record = printed(t, "AbrirPantallaASED", {"InputMasa", "3000"}, "ImpresionASED");
    // Only the answer is swapped; the rest of the record stays as the print made it, so the change
    // in the page's wording comes from the answer.
    record.answer = PrintAnswer{"Imposible con estos datos", true};
    std::string why;
    // With at(2), a report that lost its sketch page throws and fails the test instead of reading
    // past the last page.
    const std::string page = pageText(pagesWithSketch(t.app(), record, why).pages.at(2));
    EXPECT_NE(page.find("\nSin número de amarres: Imposible con estos datos. Revise los datos.\n"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("Resultado:"), std::string::npos) << page;
}

TEST(ReportSketch, APictureMissingOrDamagedLeavesThePageOutAndSaysWhy) {
    TestApp t;
    const PrintRecord record =
        printed(t, "AbrirPantallaADD", {"InputMasa", "3000"}, "ImpresionADD");
    // The real picture, read through the app's own folder, gives the "cut short" case its first
    // half. The ASSERT matters: an empty text would turn that case into a second "missing" one.
    const std::string whole = t->pictures()->readAll("micro/micro_ADD_00.svg").value_or("");
    ASSERT_FALSE(whole.empty());
    struct Case {
        const char* name;
        std::string svg; // nothing written: the file is missing
        const char* why;
    };
    // Each why is only a part of the full message. The last two drawings are well-formed SVG and
    // are still refused, one for an element and one for what it lacks.
    const Case cases[] = {
        {"missing", "", "no se pudo leer micro/micro_ADD_00.svg"},
        {"cut short", whole.substr(0, whole.size() / 2), "micro/micro_ADD_00.svg: "},
        {"not a drawing", "PNG\x89 garbage", "no es un dibujo SVG"},
        {"an element it does not draw",
         R"(<svg width="10" height="10"><image href="x.png"/></svg>)", "«image» no admitido"},
        {"no panel of the lashings",
         R"(<svg width="10" height="10"><rect x="0" y="0" width="10" height="5" rx="1" stroke="#000000"/></svg>)",
         "no tiene el panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!c.svg.empty()) {
            // An ofstream does not create folders, so micro must exist before the file is opened.
            std::filesystem::create_directories(dir.path() / "micro");
            // The stream is a temporary, closed at the end of this statement, so the bytes are on
            // disk before the picture is read. Binary mode keeps them unchanged.
            std::ofstream(dir.path() / "micro/micro_ADD_00.svg", std::ios::binary) << c.svg;
        }
        const DirectoryDocumentsFolder pictures(dir.path());
        // Built anew for each case, so no sketch data from an earlier case can reach this one.
        ReportDocument doc = buildReport(record, reportCalculator(record)->print.report);
        std::string why;
        EXPECT_FALSE(readSketchPicture(&pictures, doc.sketch, why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(reportPages(doc, 0).pages.size(), 2u);
    }
}

TEST(ReportSketch, APrintWhosePictureIsMissingIsSharedWithoutTheSketchAndTheLogSaysWhy) {
    TempDir data, pictures;
    RuntimeOptions o;
    o.dataFolder = data.path();
    o.documentsFolder = data.path() / "documentos";
    // An existing but empty folder, apart from the data folder: only the picture is missing, and
    // the print can still write its files.
    o.picturesFolder = pictures.path();
    o.buildKind = BuildKind::Other;
    HeadlessRuntime runtime(o);
    App& app = runtime.app();
    app.start();
    app.userCall("AbrirMenuPrincipal");
    app.userCall("OpcionCalculo");
    app.userCall("AbrirPantallaADD");
    app.userCall("ImpresionADD");
    // The log is read from disk below, so what is pending must be written first.
    app.flushLog();
    const std::string log = readWholeFile(data.path() / HeadlessRuntime::kLogFile).value_or("");
    EXPECT_NE(log.find("El PDF del informe sale sin croquis: no se pudo leer "
                       "micro/micro_ADD_00.svg en " +
                       pictures.path().string()),
              std::string::npos)
        << log;
    const std::string pdf = readWholeFile(data.path() / "impresionADD.pdf").value_or("");
    ASSERT_FALSE(pdf.empty());
    // The page tree of a PDF states its number of pages in /Count: two, without the sketch.
    EXPECT_NE(pdf.find("/Count 2 >>"), std::string::npos);
}

TEST(ReportSketch, APrintMadeBeforeSketchesKeepsItsPages) {
    TestApp t;
    PrintRecord record = printed(t, "AbrirPantallaADD", {"InputMasa", "3000"}, "ImpresionADD");
    // A record that names no picture is not a failure: the read returns true with nothing to load,
    // and the report has its two pages.
    record.croquis.clear();
    ReportDocument doc = buildReport(record, reportCalculator(record)->print.report);
    std::string why;
    EXPECT_TRUE(readSketchPicture(t->pictures(), doc.sketch, why));
    EXPECT_EQ(reportPages(doc, 0).pages.size(), 2u);
}

TEST(SvgDrawing, ReadsTheShapesTheirPaintAndTheirPlace) {
    std::string why;
    // The delimiter s is needed because the transform attribute contains a parenthesis followed by
    // a quote, which would end a plain raw string.
    const std::optional<SvgDrawing> d = readSvgDrawing(
        R"s(<?xml version="1.0"?><svg width="100" height="50">)s"
        R"s(<rect x="0" y="0" width="100" height="50" rx="8" fill="#fff" stroke="#d5dbe1"/>)s"
        R"s(<g transform="translate(10 20) rotate(90)">)s"
        R"s(<line x1="0" y1="0" x2="5" y2="0" stroke="#ff0000" stroke-dasharray="4 3"/></g>)s"
        R"s(<path d="M 10 10 h 10 v 10 a 5 5 0 0 1 -10 0 Z" fill="none" stroke="#000000"/>)s"
        R"s(<text x="50" y="40" font-size="10" text-anchor="middle" font-weight="bold">)s"
        R"s(A &amp; B</text></svg>)s",
        why);
    ASSERT_TRUE(d) << why;
    ASSERT_EQ(d->shapes.size(), 4u);
    // The rounded rectangle over the whole drawing is recognised as its frame.
    EXPECT_TRUE(d->shapes[0].frame);
    const auto& line = std::get<pdf::Path>(d->shapes[1].item);
    // The line's end (5, 0) is turned first, to (0, 5), and then moved by (10, 20), to (10, 25).
    // Applying the two transforms in the other order would give another point.
    EXPECT_FLOAT_EQ(line.segments[1].to.x, 10);
    EXPECT_FLOAT_EQ(line.segments[1].to.y, 25);
    EXPECT_FALSE(line.fill);
    EXPECT_EQ(line.dash, (std::vector<float>{4, 3}));
    const auto& arc = std::get<pdf::Path>(d->shapes[2].item);
    ASSERT_EQ(arc.segments.size(), 6u); // M, two lines, the half turn in two quarters, Z
    // The path runs (10, 10), (20, 10), (20, 20), and the arc goes 10 to the left, so its second
    // quarter ends at (10, 20).
    EXPECT_FLOAT_EQ(arc.segments[4].to.x, 10);
    EXPECT_FLOAT_EQ(arc.segments[4].to.y, 20);
    // With y growing downwards, sweep flag 1 takes the half turn below its ends: 20 plus the
    // radius 5 is 25.
    EXPECT_NEAR(d->shapes[2].bounds.y1, 25, 0.5);
    const auto& text = std::get<pdf::Text>(d->shapes[3].item);
    EXPECT_EQ(text.text, "A & B");
    EXPECT_EQ(text.font, pdf::Font::Bold);
    // The anchor is the middle of the text, so the stored x, where the text starts, lies left of
    // 50.
    EXPECT_LT(text.x, 50);
}

} // namespace
} // namespace trinca
