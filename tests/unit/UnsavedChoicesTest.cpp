#include "FullDisk.h"
#include "TestApp.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::FullDisk;
using test::TestApp;

// With nothing able to reach the disk, every action still does what the user asked, and the
// user hears once that the choices will not last.
TEST(UnsavedChoices, AFullDiskStopsNoActionAndIsToldOnce) {
    TestApp t;
    std::filesystem::create_directories(t.data() / "documentos");
    writeFileAtomic(t.data() / "documentos" / "FQN-ME-016-QNA-VI.pdf", "%PDF-1.4\nfin\n");
    FullDisk full;

    t->userCheck("toggle", true);
    t->userCall("AbrirMenuPrincipal");
    EXPECT_EQ(t.screen(), "MenuPrincipal");

    t.toCalculator("AbrirPantallaADD");
    t->userType("InputMasa", "5000");
    t->userCall("ImpresionADD");
    EXPECT_EQ(t.screen(), "ImpresionADD");
    EXPECT_NE(t.text("datosIntroducidos").find("5000"), std::string::npos);

    t->loadScreen("BusquedaFichas");
    t->userType("textoBusqueda", "FQN-ME-016");
    t->userRow("opciones", 1);
    EXPECT_EQ(t.screen(), "PDF_Ficha");
    ASSERT_TRUE(t->element("PDFViewer").document);
    EXPECT_EQ(t->element("PDFViewer").document->file, "FQN-ME-016-QNA-VI.pdf");

    ASSERT_EQ(t->toldUser().size(), 1u);
    EXPECT_TRUE(t->toldUser()[0].starts_with("No se pudo guardar: ")) << t->toldUser()[0];
}

} // namespace
} // namespace trinca
