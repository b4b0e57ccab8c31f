// Writing a report's files is part of the print: what could not be written is said at once,
// nothing stale is shared, the log tells what failed and the history entry keeps the failure.
#include "TestApp.h"
#include "platform/AtomicFile.h"

#include <fstream>
#include <gtest/gtest.h>

namespace trinca {
namespace {

namespace fs = std::filesystem;
using test::TestApp;

void printADD(TestApp& t, const std::string& masa) {
    t->userType("InputMasa", masa);
    t->userCall("ImpresionADD");
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::string historyRow(TestApp& t) {
    t->loadScreen("Historial");
    return t->element("listaHistorial").rows.at(0).text;
}

TEST(ReportFiles, ThePreviousPrintsFilesAreGoneBeforeTheNewOnesAreAskedFor) {
    TestApp t;
    writeText(t.data() / "impresionADD.png", "la imagen de 1234 kg");
    writeText(t.data() / "impresionADD.pdf", "el PDF de 1234 kg");
    t.toCalculator("AbrirPantallaADD");
    printADD(t, "9999");
    EXPECT_FALSE(fs::exists(t.data() / "impresionADD.png"));
    // The core writes the PDF at once: this print's, whole.
    const std::optional<std::string> pdf = readWholeFile(t.data() / "impresionADD.pdf");
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->starts_with("%PDF-") && pdf->ends_with("%%EOF\n"));
    EXPECT_FALSE(t->element("avisoGuardado").visible);
    EXPECT_EQ(t->captures(), (std::vector<std::string>{"impresionADD.png@4"}));
}

// The front end tells how each file turned out; the core does the rest, the same for all.
TEST(ReportFiles, AFileThatCouldNotBeWrittenIsSaidAtOnceAndItsButtonSharesNothing) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    printADD(t, "9999");
    const std::string png = (t.data() / "impresionADD.png").string();
    const std::string pdf = (t.data() / "impresionADD.pdf").string();
    t->fileWritten(pdf, "");
    t->fileWritten(png, "el disco está lleno");
    EXPECT_TRUE(t->element("avisoGuardado").visible);
    EXPECT_EQ(t.text("avisoGuardado"), "No se pudo guardar el informe: el disco está lleno");
    t->advanceTime(2'100'000);
    EXPECT_FALSE(t->element("compartir").enabled);
    EXPECT_EQ(t->element("compartir").hint, "No se comparte: el disco está lleno");
    EXPECT_TRUE(t->element("compartirPDF").enabled);
    EXPECT_THROW(t->userCall("CompartirCalculo"), InputError);
    EXPECT_EQ(t->shareCount(), 0);

    const std::string log = t.log();
    EXPECT_NE(log.find("No se pudo guardar " + png + ": el disco está lleno"), std::string::npos);
    EXPECT_EQ(log.find("Guardado en... " + png), std::string::npos);
    EXPECT_NE(log.find("Guardado en... " + pdf), std::string::npos);

    // The history keeps the entry, marked; so does the next run.
    t->userCall("Cerrar");
    EXPECT_NE(historyRow(t).find("Sin imagen ni PDF: el disco está lleno"), std::string::npos);
    TestApp again(t.data());
    EXPECT_NE(historyRow(again).find("Sin imagen ni PDF: el disco está lleno"), std::string::npos);

    // Opened again, its files are written again: once they are, the mark goes.
    again->userRow("listaHistorial", 1);
    again->fileWritten(png, "");
    again->fileWritten(pdf, "");
    again->advanceTime(2'100'000);
    EXPECT_FALSE(again->element("avisoGuardado").visible);
    EXPECT_TRUE(again->element("compartir").enabled);
    again->userCall("Cerrar");
    EXPECT_EQ(historyRow(again).find("Sin imagen ni PDF"), std::string::npos);
}

TEST(ReportFiles, AFailureToldAfterTheReportWasLeftIsToldToTheUser) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    printADD(t, "9999");
    t->advanceTime(2'100'000);
    t->userCall("Cerrar");
    t->fileWritten((t.data() / "impresionADD.png").string(), "el disco está lleno");
    EXPECT_EQ(t->toldUser(),
              (std::vector<std::string>{"No se pudo guardar el informe: el disco está lleno"}));
    EXPECT_EQ(t.screen(), "ScreenADD_QN");
}

TEST(ReportFiles, AnOldFileThatCannotBeRemovedIsSaidAtOnceForBothButtons) {
    TestApp t;
    // Something that is not a file of ours holds the names.
    fs::create_directories(t.data() / "impresionADD.png" / "dentro");
    fs::create_directories(t.data() / "impresionADD.pdf" / "dentro");
    t.toCalculator("AbrirPantallaADD");
    printADD(t, "9999");
    EXPECT_EQ(t.text("avisoGuardado"),
              "No se pudo guardar el informe: error al escribir en el disco");
    EXPECT_FALSE(t->element("compartir").enabled);
    EXPECT_FALSE(t->element("compartirPDF").enabled);
    EXPECT_NE(t.log().find("No se pudo borrar " + (t.data() / "impresionADD.png").string()),
              std::string::npos);
    t->advanceTime(2'100'000);
    t->userCall("Cerrar");
    EXPECT_NE(historyRow(t).find("Sin imagen ni PDF: error al escribir en el disco"),
              std::string::npos);
}

} // namespace
} // namespace trinca
