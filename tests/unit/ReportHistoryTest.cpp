#include "TestApp.h"
#include "platform/Version.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

std::string rows(App& app, const std::string& list) {
    std::string s;
    for (const Row& r : app.element(list).rows)
        s += r.text + "|";
    return s;
}

void printADD(TestApp& t, const std::string& masa) {
    t->userType("InputMasa", masa);
    t->userCall("ImpresionADD");
}

// The identification completed on the report screen is kept in the print's entry: its row says
// it, and the entry reopens with it whatever is typed for later prints.
TEST(ReportHistory, TheIdentificationGivenIsKeptWithThePrint) {
    TempDir dir;
    {
        TestApp t(dir.path());
        t.toCalculator("AbrirPantallaADD");
        printADD(t, "3000");
        t->userType("matriculaTractora", "1234 BCD");
        t->userType("referenciaCarga", "Albarán 77");
        t->userType("conductor", "  Ana Pérez ");
        EXPECT_EQ(t.text("identificacion"), "Matrícula de la tractora: 1234 BCD\nReferencia de la "
                                            "carga: Albarán 77\nConductor: Ana Pérez");
        const std::vector<HistoryEntry> entries = t->history().list();
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_TRUE(entries[0].record);
        EXPECT_EQ(entries[0].record->identification.conductor, "Ana Pérez");
        t->advanceTime(2'100'000);
        t->userCall("Cerrar");
        // The next print starts with the plate and driver, not this load's reference.
        printADD(t, "4000");
        EXPECT_EQ(t.text("referenciaCarga"), "");
        t->userType("matriculaTractora", "9999 ZZZ");
    }
    TestApp t(dir.path());
    t->loadScreen("Historial");
    const std::vector<Row>& listed = t->element("listaHistorial").rows;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NE(listed[0].detail.find("\n9999 ZZZ · Ana Pérez"), std::string::npos)
        << listed[0].detail;
    EXPECT_NE(listed[1].detail.find("\n1234 BCD · Albarán 77 · Ana Pérez"), std::string::npos)
        << listed[1].detail;
    t->userRow("listaHistorial", 2);
    EXPECT_NE(t.text("identificacion").find("1234 BCD"), std::string::npos);
    EXPECT_FALSE(t->element("matriculaTractora").visible);
}

// The body code comes from the calculation's blocking section when it credits the body's walls,
// over the one remembered from the last print; what the user types on the report wins.
TEST(ReportHistory, TheBodyCodeIsTheBlockingSectionsWhenItCreditsTheWalls) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    const auto printAndClose = [&](const std::string& typed) {
        printADD(t, "3000");
        const std::string shown = t.text("carroceria");
        if (!typed.empty())
            t->userType("carroceria", typed);
        t->advanceTime(2'100'000);
        t->userCall("Cerrar");
        return shown;
    };
    const auto kept = [&] { return t->history().list().front().record->identification.carroceria; };
    EXPECT_EQ(printAndClose("L"), "");
    t->userSelect("DropboxBloqueo", 1); // the body's walls
    t->userSelect("DropboxCarroceria", 1);
    EXPECT_EQ(printAndClose(""), "XL");
    EXPECT_EQ(kept(), "XL");
    EXPECT_EQ(printAndClose("XL reforzada"), "XL");
    EXPECT_EQ(kept(), "XL reforzada");
    t->userSelect("DropboxBloqueo", 2); // a known force names no body
    EXPECT_EQ(printAndClose(""), "XL reforzada");
    t->userSelect("DropboxBloqueo", 1);
    t->userSelect("DropboxCarroceria", 0);
    EXPECT_EQ(printAndClose(""), "L");
}

// The place from the device's position, where the front end can locate: degrees to five
// decimals with their hemispheres; a refusal leaves the place as it was.
TEST(ReportHistory, ThePlaceCanBeTheDevicesPosition) {
    TempDir dir;
    TestApp t(dir.path());
    t.toCalculator("AbrirPantallaADD");
    printADD(t, "3000");
    // The headless front end cannot locate: nothing offers it.
    EXPECT_FALSE(t->element("BotonUbicacion").visible);
    const auto useThePosition = t->screen().def->handlers.at("UsarUbicacion");
    useThePosition(t.app());
    t->positionFailed("no se dio permiso para conocer la posición");
    EXPECT_EQ(t.text("lugar"), "");
    useThePosition(t.app());
    t->positionFound(40.416775, -3.703790);
    EXPECT_EQ(t.text("lugar"), "40,41678 N, 3,70379 O");
    EXPECT_EQ(t.text("identificacion"), "Lugar: 40,41678 N, 3,70379 O");
    // An answer that comes after the report was left changes nothing.
    useThePosition(t.app());
    t->advanceTime(2'100'000);
    t->userCall("Cerrar");
    t->positionFound(-33.9, 151.2);
    EXPECT_EQ(t.screen(), "ScreenADD_QN");
}

TEST(ReportHistory, EachPrintIsKeptAndReopensAsPrintedOnItsOwnScreen) {
    TempDir dir;
    {
        TestApp t(dir.path());
        t.runtime().platform().setWallClock(1'700'000'000);
        t.toCalculator("AbrirPantallaADD");
        printADD(t, "1000");
        EXPECT_EQ(t.screen(), "ImpresionADD");
        const std::string first = t.text("despliegue");
        t->advanceTime(2'100'000);
        t->userCall("Cerrar");
        t.runtime().platform().setWallClock(1'700'000'600);
        printADD(t, "30000");
        EXPECT_NE(t.text("despliegue"), first);
        EXPECT_EQ(t->pdfs(), (std::vector<std::string>{"impresionADD.pdf", "impresionADD.pdf"}));
    }
    // After a restart the history is still there, newest first.
    TestApp t(dir.path());
    t.toMethodMenu();
    t->loadScreen("MenuPrincipal");
    t->userCall("AbrirHistorial");
    EXPECT_EQ(t.screen(), "Historial");
    const std::string listed = rows(t.app(), "listaHistorial");
    EXPECT_NE(listed.find("LC ≥ 2\u00A0000 daN (*)|"), std::string::npos) << listed;
    ASSERT_EQ(t->element("listaHistorial").rows.size(), 2u);
    EXPECT_LT(listed.find("LC ≥ 15\u00A0677"), listed.find("LC ≥ 2\u00A0000")) << listed;

    // The older entry, whatever the store holds now: nothing is computed again.
    t->userRow("listaHistorial", 2);
    EXPECT_EQ(t.screen(), "ImpresionADD");
    EXPECT_NE(t.text("datosIntroducidos").find("m = masa(kg) = 1000\n"), std::string::npos);
    EXPECT_EQ(t->captures().back(), "impresionADD.png@4");
    EXPECT_EQ(t->pdfs().back(), "impresionADD.pdf");
    t->advanceTime(2'100'000);
    EXPECT_TRUE(t->element("borrarInforme").visible);
    t->userCall("CompartirPDF");
    EXPECT_EQ(t->lastShare(), (std::vector<std::string>{"impresionADD.pdf"}));
    t->userCall("Cerrar");
    EXPECT_EQ(t.screen(), "Historial");
    EXPECT_EQ(t->element("listaHistorial").rows.size(), 2u); // re-opening adds nothing

    t->userRow("listaHistorial", 1);
    t->advanceTime(2'100'000);
    t->userCall("BorrarInforme");
    EXPECT_EQ(t.screen(), "Historial");
    ASSERT_EQ(t->element("listaHistorial").rows.size(), 1u);
    EXPECT_NE(rows(t.app(), "listaHistorial").find("2\u00A0000"), std::string::npos);
}

TEST(ReportHistory, AFreshReportIsNotOfferedForDeletion) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userCall("ImpresionADD");
    t->advanceTime(2'100'000);
    EXPECT_FALSE(t->element("borrarInforme").visible);
    EXPECT_TRUE(t->element("compartirPDF").visible);
}

} // namespace
} // namespace trinca

namespace trinca {
namespace {

// Dates are local time; the tests pin the zone so that the expected text is fixed.
class ReportHeader : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "Europe/Madrid", 1);
        ::tzset();
    }
    void TearDown() override {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::optional<std::string> saved_;
};

TEST_F(ReportHeader, PrintStoresItAndAReopenedReportShowsItsOwnDate) {
    test::TestApp t;
    t.runtime().platform().setWallClock(1'700'000'000); // 14/11/2023 22:13 UTC
    t.toCalculator("AbrirPantallaADD");
    t->userSelect("DropboxTipoCarga", 2);
    t->userSelect("DropboxSuperficie", 14);
    t->userCall("ImpresionADD");
    // The header travels in the print's record, not through the store.
    EXPECT_FALSE(t->prefs().find("informeFecha"));
    ASSERT_TRUE(t->history().list().front().record);
    EXPECT_EQ(t->history().list().front().record->header.fecha, "14/11/2023 23:13");
    EXPECT_EQ(t.text("tituloInforme"), "Informe de cálculo de amarres");
    EXPECT_EQ(t.text("cabecera"), "Método: Amarre directo diagonal\n"
                                  "Tipo de carga: Vehículo sobre ruedas\n"
                                  "Superficie: Alfombrilla antideslizante de caucho (µ 0,6)\n"
                                  "Fecha: 14/11/2023 23:13\n"
                                  "Norma: EN 12195-1:2010\n"
                                  "Versión de Trinca: " +
                                      std::string(kVersion));
    t->advanceTime(2'100'000);
    t->userCall("Cerrar");

    t.runtime().platform().setWallClock(1'700'000'000 + 40 * 86400); // in winter time
    t->userCall("ImpresionADD");
    EXPECT_NE(t.text("cabecera").find("Fecha: 24/12/2023 23:13\n"), std::string::npos);
    t->loadScreen("Historial");
    t->userRow("listaHistorial", 2);
    EXPECT_NE(t.text("cabecera").find("Fecha: 14/11/2023 23:13\n"), std::string::npos);
    EXPECT_EQ(t.text("cabecera").find("24/12"), std::string::npos);
}

} // namespace
} // namespace trinca
