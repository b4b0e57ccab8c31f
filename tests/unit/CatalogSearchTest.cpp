/*
 * Checks the sheet search from its text functions up to the catalogue screen. The first tests call
 * lowerCase, matchesSearch and sheetFileName directly and need no application; the later ones load
 * BusquedaFichas and look at its rows, log, viewer and stored pdf choice. All rest on one layout:
 * an entry is a code of kSheetCodeLength characters, a blank and a description. The document name
 * is cut from that code, so a change to the layout affects the file opened as well as the list.
 */
#include "TestApp.h"
#include "documents/SheetCatalogue.h"

#include <gtest/gtest.h>
#include <set>

namespace trinca {
namespace {

using test::TestApp;

// The catalogue numbers (1-based) of the entries a search keeps, in order.
std::vector<int> matching(const std::string& search) {
    std::vector<int> rows;
    const auto& entries = catalogueEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (matchesSearch(entries[i], search))
            rows.push_back(static_cast<int>(i) + 1);
    return rows;
}

// Both ends are included: range(13, 20) gives eight numbers, and a start above the end gives none.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

TEST(CatalogSearch, LowersLetterCaseOnlyAndNeverBreaksOnBadBytes) {
    struct Case {
        // Both are std::string because the last row holds a zero byte, at which a const char*
        // would end; its length of 3 is given for the same reason.
        std::string in, out;
    };
    // Each bad byte is replaced by U+FFFD, which takes three bytes, so the result can be longer
    // than the input: two bad bytes become six.
    const Case cases[] = {
        {"CAMIÓN", "camión"},
        {"ÁÉÍÓÚÜÑÇ", "áéíóúüñç"},
        {"General  33", "general  33"}, // blanks stay
        {"ß", "ß"},                     // lowered, not folded to "ss"
        {"ﬁ", "ﬁ"},
        {"Ωμέγα", "ωμέγα"},
        {"", ""},
        {"a\xC3", "a\xEF\xBF\xBD"}, // a cut letter becomes U+FFFD
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lowerCase(c.in), c.out) << c.in;
}

TEST(CatalogSearch, FindsEachPieceAnywhereWithAccentsAndBlanksAsTyped) {
    struct Case {
        const char* search;
        std::vector<int> rows;
    };
    // Sheets 11 and 12 interrupt the ME codes, so the expected rows for ME-0 are joined from two
    // ranges.
    std::vector<int> metal = range(1, 10);
    for (int i : range(13, 20))
        metal.push_back(i);
    // Letter case is ignored but accents are not: sólidos finds sheets 11 and 12, solidos only 28.
    // Blanks count too, so General 33 needs both of the blanks the entry has. A single blank keeps
    // every entry, since one follows each code.
    const Case cases[] = {
        {"", range(1, 40)},
        {"camión", {13, 16, 22, 29, 33}},
        {"CAMIÓN", {13, 16, 22, 29, 33}},
        {"cAmIóN", {13, 16, 22, 29, 33}},
        {"camion", {}},
        {"sólidos", {11, 12}},
        {"solidos", {28}},
        {"General  33", {25}},
        {"General 33", {}},
        {"12642", {26, 27}},
        {"ME-0", metal},
        {"fqn-me-016-qna-vi", {16}},
        {"LÍQUIDOS", {32, 33, 35}},
        {"de tubo fino.amarre", {5}},
        {" ", range(1, 40)},
        {"tubo vidrio", {}}, // not split into words
        // A lone continuation byte must not match the second half of an accented letter.
        {"\xB3", {}},
        {"FQN-ME-016-QNA-VI ME-Metal Paquetes de cátodos en camión y más", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matching(c.search), c.rows) << '"' << c.search << '"';
}

// In FQN-ME-016-QNA-VI the category is at positions 4 and 5, the number at 7 to 9 and the fixed
// ending from 10 on. The number must equal the entry's place in the list, so entries cannot be
// reordered, or inserted midway, without renumbering.
TEST(CatalogSearch, EveryEntryStartsWithItsNumberedCodeAndItsCategory) {
    const auto& entries = catalogueEntries();
    std::set<std::string_view> codes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string_view e = entries[i];
        SCOPED_TRACE(std::string(e));
        // The length is asserted first because the lines below index and cut the entry beyond its
        // code.
        ASSERT_GT(e.size(), kSheetCodeLength + 4);
        std::string_view code = e.substr(0, kSheetCodeLength);
        // Entry 9 becomes 009 and entry 10 becomes 010; this padding gives three digits up to 99
        // entries.
        std::string number = (i + 1 < 10 ? "00" : "0") + std::to_string(i + 1);
        EXPECT_EQ(code.substr(0, 4), "FQN-");
        EXPECT_EQ(code.substr(7, 3), number);
        EXPECT_EQ(code.substr(10), "-QNA-VI");
        EXPECT_EQ(e[kSheetCodeLength], ' ');
        // The description opens with the category the code names.
        EXPECT_EQ(e.substr(kSheetCodeLength + 1, 3), std::string(code.substr(4, 2)) + "-");
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), kCatalogueSize);
}

TEST(CatalogSearch, ARowNamesTheDocumentOfItsFirstSeventeenCharacters) {
    EXPECT_EQ(sheetFileName(catalogueEntries()[15]), "FQN-ME-016-QNA-VI.pdf");
    EXPECT_EQ(sheetFileName(catalogueEntries()[24]), "FQN-CG-025-QNA-VI.pdf");
    EXPECT_EQ(sheetFileName("corto"), "corto.pdf");
    // Characters, not bytes: no letter is cut in two.
    std::string enes;
    for (int i = 0; i < 20; ++i)
        enes += "ñ";
    // ñ takes two bytes in UTF-8, so 17 characters are 34 bytes. A cut at 17 bytes would keep
    // eight letters and half of the ninth.
    EXPECT_EQ(sheetFileName(enes), enes.substr(0, 2 * kSheetCodeLength) + ".pdf");
}

TEST(CatalogScreen, RowsComeFromTheWholeCatalogueAndEachCarriesTheClick) {
    TestApp t;
    t->loadScreen("BusquedaFichas");
    const auto& rows = t->element("opciones").rows;
    ASSERT_EQ(rows.size(), kCatalogueSize);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, catalogueEntries()[i]);
        EXPECT_EQ(rows[i].action, "ClicButton");
    }
    t->userEdit("textoBusqueda", "tubo");
    t->userEdit("textoBusqueda", "tubo suelto");
    ASSERT_EQ(t->element("opciones").rows.size(), 2u);
    // The second row left is catalogue index 18, so a position in a filtered list is not a
    // catalogue number; the row's text identifies the sheet.
    EXPECT_EQ(t->element("opciones").rows[1].text, catalogueEntries()[18]);
    EXPECT_NE(t.log().find("TextoBusqueda = tubo suelto\n"), std::string::npos);
    EXPECT_NE(t.log().find("Elementos de copia = 2: FQN-"), std::string::npos);
}

TEST(CatalogScreen, RowsReadAsTitleThenCodeWithoutChangingTheirTexts) {
    TestApp t;
    t->loadScreen("BusquedaFichas");
    // Title and detail are the two halves of the entry in reverse order, for display only. The
    // text stays whole, and the double blank is kept in the title.
    const Row& r = t->element("opciones").rows[24];
    EXPECT_EQ(r.text, catalogueEntries()[24]);
    EXPECT_EQ(r.title, "CG-Carga General  33 pallets europeos");
    EXPECT_EQ(r.detail, "FQN-CG-025-QNA-VI");
}

// The button is hidden while "pdf" is unset, so its handler is run directly: right after
// installing it opens the sheet screen with nothing chosen, which says so.
TEST(CatalogScreen, TheLastSheetRightAfterInstallingOpensAnEmptySheetScreen) {
    TestApp t;
    t->loadScreen("BusquedaFichas");
    EXPECT_FALSE(t->element("BotonUltimaFicha").visible);
    t->invoke("AbrirCompartirFicha");
    EXPECT_EQ(t.screen(), "PDF_Ficha");
    EXPECT_EQ(t->prefs().getString("pdf"), "");
    EXPECT_TRUE(t->element("TextoSinFicha").visible);
    EXPECT_FALSE(t->element("PDFViewer").document);
    EXPECT_FALSE(t->element("BotonCompartir").visible);
}

TEST(CatalogScreen, TheRowClickNeedsATouchedRowAndTheSecondButtonShowsTheTestDocument) {
    TestApp t;
    t->loadScreen("BusquedaFichas");
    // Run without a row (not as a row's click), the click stores nothing and stays.
    t->invoke("ClicButton");
    EXPECT_EQ(t.screen(), "BusquedaFichas");
    // The key must be absent, which a read with getString alone would not show.
    EXPECT_FALSE(t->prefs().find("pdf"));

    // The viewer starts empty, so the document found below was put there by the second button.
    EXPECT_FALSE(t->element("m_Viewer").document);
    t->invoke("ClicButton2");
    const auto& doc = t->element("m_Viewer").document;
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->subfolder, "Test");
    EXPECT_EQ(doc->file, "FQN-ME-016-QNA-VI.pdf");
    EXPECT_EQ(doc->page, 0);
    EXPECT_NE(t.log().find("Pulsado 2..."), std::string::npos);
}

} // namespace
} // namespace trinca
