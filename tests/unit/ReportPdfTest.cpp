// What the user added to a report, on its PDF: the signature closing the answer's page, the
// photos two by two on a page of their own, and the finished file as the history recorded it.
#include "report/ReportPdf.h"

#include "PictureFixtures.h"
#include "TestApp.h"
#include "platform/Sha256.h"
#include "report/PdfFlow.h"
#include "report/PdfFonts.h"
#include "report/PdfVerification.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

constexpr float kBottom = pdf::kPageHeight - PdfFlow::kMargin - PdfFlow::kFooterHeight;

ReportDocument report(const std::string& notes) {
    ReportDocument d;
    d.blocks = {{ReportBlockKind::Title, "Informe"},
                {ReportBlockKind::Data, "DATOS"},
                {ReportBlockKind::Formula, "F = m · g"},
                {ReportBlockKind::Result, "Resultado: 4"},
                {ReportBlockKind::Notes, notes}};
    return d;
}

ReportPhoto photo(int w, int h) {
    return {"foto.jpg", test::jpegPicture(w, h), w, h};
}

template <class T> std::vector<const T*> itemsOf(const pdf::Page& page) {
    std::vector<const T*> out;
    for (const pdf::Item& item : page.items)
        if (const T* t = std::get_if<T>(&item))
            out.push_back(t);
    return out;
}

bool hasText(const pdf::Page& page, const std::string& text) {
    for (const pdf::Text* t : itemsOf<pdf::Text>(page))
        if (t->text == text)
            return true;
    return false;
}

TEST(ReportPdf, PhotosAreLaidTwoByTwoOnTheirOwnPageWithTheirProportions) {
    ReportDocument d = report("");
    d.photos = {photo(1600, 800), photo(600, 1200), photo(1000, 1000), photo(1600, 900)};
    const pdf::Document doc = reportPages(d, 1'700'000'000);
    ASSERT_EQ(doc.pages.size(), 3u); // the answer, the data and formula, the photos
    EXPECT_TRUE(itemsOf<pdf::Image>(doc.pages[0]).empty());
    EXPECT_TRUE(itemsOf<pdf::Image>(doc.pages[1]).empty());
    const pdf::Page& page = doc.pages[2];
    const std::vector<const pdf::Image*> images = itemsOf<pdf::Image>(page);
    ASSERT_EQ(images.size(), 4u);
    EXPECT_TRUE(hasText(page, "Fotos de la carga"));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const pdf::Image& im = *images[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(im.kind, pdf::Image::Kind::Jpeg);
        EXPECT_EQ(im.bytes, d.photos[i].jpeg); // passed through as kept
        EXPECT_NEAR(im.width / im.height, float(d.photos[i].width) / d.photos[i].height, 1e-4f);
        // Inside the margins and above the footer, in its own quarter: left column first.
        EXPECT_GE(im.x, PdfFlow::kMargin);
        EXPECT_LE(im.x + im.width, pdf::kPageWidth - PdfFlow::kMargin + 1e-3f);
        EXPECT_GT(im.y, PdfFlow::kMargin);
        EXPECT_LE(im.y + im.height, kBottom);
        EXPECT_TRUE(hasText(page, "Foto " + std::to_string(i + 1)));
    }
    // Two by two, in reading order, none over another.
    const auto rightOf = [](const pdf::Image* a) { return a->x + a->width; };
    const auto below = [](const pdf::Image* a) { return a->y + a->height; };
    EXPECT_LT(rightOf(images[0]), images[1]->x);
    EXPECT_LT(rightOf(images[2]), images[3]->x);
    EXPECT_LT(below(images[0]), images[2]->y);
    EXPECT_LT(below(images[1]), images[3]->y);
    // Each as large as its cell allows: the wide one fills the cell's width, the tall one its
    // height, and every other one of the two.
    const float cellWidth = images[0]->width, cellHeight = images[1]->height;
    for (const pdf::Image* im : images) {
        EXPECT_LE(im->width, cellWidth + 1e-3f);
        EXPECT_LE(im->height, cellHeight + 1e-3f);
        EXPECT_TRUE(std::abs(im->width - cellWidth) < 1e-3f ||
                    std::abs(im->height - cellHeight) < 1e-3f);
    }
    EXPECT_LT(images[0]->height, cellHeight / 2);
    EXPECT_NO_THROW(pdf::writePdf(doc));

    // Without photos there is no page for them.
    EXPECT_EQ(reportPages(report(""), 1'700'000'000).pages.size(), 2u);
}

// The signature closes the answer's page, or, when that page is full, comes on the next one
// before the data: caption, framed strokes and name together, never over the footer.
TEST(ReportPdf, TheSignatureEndsTheAnswersPageOrComesOnTheNextWhenItIsFull) {
    std::string full;
    for (int i = 0; i < 58; ++i)
        full += "Nota " + std::to_string(i) + "\n";
    const struct {
        std::string notes;
        std::size_t page;
        std::string signer;
    } cases[] = {{"Una nota.", 0, "Ana Pérez"},
                 {full, 1, "Ana Pérez"},
                 {"Una nota.", 0, std::string(30, ' ') + "Ana " + std::string(300, 'x')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ReportDocument d = report(c.notes);
        d.signature.add(testSignatureStroke());
        d.signature.add({{125, 50}}); // a dot
        d.signer = c.signer;
        const pdf::Document doc = reportPages(d, 1'700'000'000);
        ASSERT_EQ(doc.pages.size(), 2u + c.page);
        const pdf::Page& page = doc.pages[c.page];
        const pdf::Path* ink = nullptr;
        const pdf::Path* frame = nullptr;
        for (const pdf::Path* p : itemsOf<pdf::Path>(page))
            (p->round ? ink : frame) = p;
        ASSERT_TRUE(ink);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(ink->stroke && !ink->fill);
        EXPECT_TRUE(hasText(page, "Firma"));
        // The name under it, within the margins however long.
        std::string name;
        for (const pdf::Text* t : itemsOf<pdf::Text>(page)) {
            EXPECT_LE(t->x + pdf::textWidth(t->text, t->font, t->size),
                      pdf::kPageWidth - PdfFlow::kMargin + 1e-3f)
                << t->text;
            if (t->text.find("Ana") != std::string::npos || t->text.starts_with("xx"))
                name += t->text;
        }
        EXPECT_NE(name.find("Ana"), std::string::npos);
        EXPECT_FALSE(hasText(page, "DATOS"));
        EXPECT_TRUE(hasText(doc.pages[c.page + 1], "DATOS"));
        // Every point of the strokes lies inside the frame, and the frame above the footer.
        const float left = frame->segments[0].to.x, top = frame->segments[0].to.y;
        const float right = frame->segments[2].to.x, bottom = frame->segments[2].to.y;
        EXPECT_LE(bottom + 20, kBottom);
        std::size_t moves = 0;
        float x0 = right, x1 = left, y0 = bottom, y1 = top;
        for (const pdf::Path::Segment& s : ink->segments) {
            moves += s.op == pdf::Path::Op::MoveTo;
            EXPECT_GT(s.to.x, left);
            EXPECT_LT(s.to.x, right);
            EXPECT_GT(s.to.y, top);
            EXPECT_LT(s.to.y, bottom);
            x0 = std::min(x0, s.to.x), x1 = std::max(x1, s.to.x);
            y0 = std::min(y0, s.to.y), y1 = std::max(y1, s.to.y);
        }
        EXPECT_EQ(moves, 2u);
        EXPECT_EQ(ink->segments.size(), d.signature.pointCount() + 1);
        // One scale both ways: the signature keeps the shape it was drawn with.
        int u0 = Signature::kWidth, u1 = 0, v0 = Signature::kHeight, v1 = 0;
        for (const SignaturePoint& p : d.signature.strokes[0])
            u0 = std::min(u0, p.x), u1 = std::max(u1, p.x), v0 = std::min(v0, p.y),
            v1 = std::max(v1, p.y);
        EXPECT_NEAR((x1 - x0) / (y1 - y0), float(u1 - u0) / float(v1 - v0), 1e-3f);
    }
    // Without a signature nothing of it is drawn.
    for (const pdf::Page& page : reportPages(report(""), 0).pages)
        EXPECT_FALSE(hasText(page, "Firma"));
}

// The file shared is the one recorded: with its photos and signature, the history's hash is of
// those final bytes, each addition having sealed the entry again; reopened, it is the same file.
TEST(ReportPdf, TheSharedPdfWithPhotosAndSignatureIsTheOneRecorded) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userType("InputMasa", "3000");
    t->userCall("ImpresionADD");
    t->advanceTime(2'100'000);
    const auto pdf = [&] { return readWholeFile(t.data() / "impresionADD.pdf").value_or(""); };
    const std::string bare = pdf();
    t->userPhoto(test::jpegPicture(1200, 900));
    t->userPhoto(test::pngPicture(300, 600));
    t->userSign("firma", testSignatureStroke());
    const std::string final = pdf();
    ASSERT_NE(final, bare);
    EXPECT_EQ(t->history().chain().at(0).pdfHash, sha256Hex(final));
    // Both photos' JPEGs are in it byte for byte, as the data folder keeps them.
    for (const char* name : {"foto-1.jpg", "foto-2.jpg"})
        EXPECT_NE(final.find(readWholeFile(t.data() / name).value_or("?")), std::string::npos)
            << name;
    EXPECT_EQ(verifyPdf(t->history(), final).status, PdfVerdict::Recorded);
    EXPECT_EQ(verifyPdf(t->history(), bare).status, PdfVerdict::NotRecorded);
    std::string changed = final;
    changed[changed.size() / 3] ^= 1;
    EXPECT_EQ(verifyPdf(t->history(), changed).status, PdfVerdict::NotRecorded);

    // Opened again from the history, the report writes the very bytes it recorded.
    t->userCall("Cerrar");
    t->loadScreen("Historial");
    t->userRow("listaHistorial", 1);
    EXPECT_EQ(pdf(), final);
}

} // namespace
} // namespace trinca
