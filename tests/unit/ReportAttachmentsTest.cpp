#include "report/ReportAttachments.h"

#include "PictureFixtures.h"
#include "TestApp.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// What the history keeps of the print's attachments.
PrintRecord stored(App& app, std::int64_t id) {
    const std::optional<HistoryEntry> e = app.history().find(id);
    return e && e->record ? *e->record : PrintRecord{};
}

std::string words(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& w : v)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

struct ReportAttachments : ::testing::Test {
    void SetUp() override {
        t.toCalculator("AbrirPantallaADD");
        t->userType("InputMasa", "3000");
        t->userCall("ImpresionADD");
        t->advanceTime(2'100'000); // the controls come with the buttons
        id = t->history().list().front().id;
    }
    TestApp t;
    std::int64_t id = 0;
};

TEST_F(ReportAttachments, PhotosAreKeptWithTheEntryUpToFour) {
    const std::string jpeg = test::jpegPicture(2000, 1000);
    for (int i = 0; i < 4; ++i)
        t->userPhoto(jpeg);
    EXPECT_EQ(words(stored(t.app(), id).fotos), "foto-1.jpg foto-2.jpg foto-3.jpg foto-4.jpg");
    EXPECT_EQ(t.text("tituloFotos"), "Fotos (4 de 4)");
    EXPECT_EQ(t->element("foto4").image, "foto-4.jpg");
    // Scaled as it was kept: 1 600 × 800.
    int w = 0, h = 0, comp = 0;
    ASSERT_TRUE(jpegInfo(readWholeFile(t.data() / "foto-2.jpg").value_or(""), w, h, comp));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 800);

    // The fifth is refused before anything is written; the button says why.
    EXPECT_THROW(t->userPhoto(jpeg), InputError);
    EXPECT_FALSE(std::filesystem::exists(t.data() / "foto-5.jpg"));
    EXPECT_FALSE(t->element("agregarFoto").enabled);
    EXPECT_EQ(t->element("agregarFoto").hint, "Ya hay cuatro fotos en este informe");
    // A tap alone on the photo button is not a way round it: it waits for a picture.
    EXPECT_THROW(t->userCall("AgregarFoto"), InputError);
}

TEST_F(ReportAttachments, WhatIsNotAPictureIsToldAndNothingIsKept) {
    EXPECT_THROW(t->userPhoto("no es una imagen"), InputError);
    ASSERT_FALSE(t->toldUser().empty());
    EXPECT_EQ(t->toldUser().back(), "No se puede usar esa imagen: no es una imagen JPEG ni PNG.");
    EXPECT_TRUE(stored(t.app(), id).fotos.empty());
    EXPECT_FALSE(std::filesystem::exists(t.data() / "foto-1.jpg"));
}

TEST_F(ReportAttachments, TheSignatureIsStoredAsItsStrokesAndReopensFixed) {
    t->userSign("firma", {{10, 10}, {10, 10}, {300, -5}}); // a repeat dropped, kept on the pad
    t->userSign("firma", testSignatureStroke());
    const std::string firma = stored(t.app(), id).firma;
    EXPECT_EQ(firma.substr(0, firma.find(';')), "10,10 250,0");
    EXPECT_EQ(parseSignature(firma).strokes.size(), 2u);
    t->userPhoto(test::pngPicture(30, 20));
    t->advanceTime(1);
    t->userCall("Cerrar");

    // From the history: the same photo and strokes, shown, and no longer open to change.
    t->loadScreen("MenuPrincipal");
    t->userCall("AbrirHistorial");
    t->userRow("listaHistorial", 1);
    t->advanceTime(2'100'000);
    EXPECT_EQ(signatureText(t->element("firma").signature), firma);
    EXPECT_EQ(t->element("foto1").image, "foto-1.jpg");
    EXPECT_FALSE(t->element("agregarFoto").visible);
    EXPECT_THROW(t->userSign("firma", testSignatureStroke()), InputError);
    EXPECT_THROW(t->userPhoto(test::pngPicture(30, 20)), InputError);
    // Removed from the history, the report takes its photos with it.
    t->userCall("BorrarInforme");
    EXPECT_FALSE(std::filesystem::exists(t.data() / "foto-1.jpg"));
}

TEST(ReportAttachmentsRecord, ANameOutsideTheDataFolderIsNeverUsed) {
    PrintRecord record;
    record.fotos = {"../fuera.jpg", "foto-1.jpg", "preferencias.sqlite", "/etc/x"};
    record.firma = "1,2 3,x;5,5";
    // And the record keeps them through its stored form.
    const Attachments a = Attachments::of(parsePrintRecord(serialise(record)).value());
    EXPECT_EQ(a.photos, std::vector<std::string>{"foto-1.jpg"});
    // What does not read as points is left out; what does is kept.
    EXPECT_EQ(signatureText(a.signature), "1,2;5,5");
}

} // namespace
} // namespace trinca
