/*
 * Follows a PDF from the documents folder to the screen that shows it, then to its copy in the
 * data folder and to the share. The tests put bytes under documentos, load a screen, call its
 * handlers and compare the copy, the share count and the log. The sheet screen takes its document
 * from the preference "pdf", set before the screen loads, while the fixed screens bring their own.
 * Read failures come from UnreadableApp, write failures from a folder standing in the copy's
 * place. The rules for names and file kinds are also checked directly on isPlainFileName and
 * DirectoryDocumentsFolder.
 */
#include "TestApp.h"
#include "app/Catalog.h"
#include "documents/DocumentFiles.h"
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

namespace fs = std::filesystem;

// Bytes that a text-mode or C-string copy would change.
const std::string kSheetBytes = std::string("%PDF-1.4\r\n%\xE2\xE3\0\xFF\x1A\n", 17) + "fin\n";

// Parent folders are made first, so a test can name a nested file at once. An existing file is
// replaced, which the tests use to spoil a copy.
void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    writeFileAtomic(p, bytes);
}

// A missing file gives a marker text, so a comparison fails with a readable message instead of
// reading an empty optional.
std::string contents(const fs::path& p) {
    return readWholeFile(p).value_or("(missing)");
}

// Folders are listed as well as files, with paths relative to dir. The set makes two listings
// comparable whatever order the iterator takes, but a change of content alone does not show.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        names.insert(fs::relative(e.path(), dir).string());
    return names;
}

// The application on a documents folder that lists every name but can read none.
struct Unreadable final : DocumentsFolder {
    // Reading fails while exists() says yes, so a caller that checks existence first still has to
    // cope with the failed read.
    std::optional<std::string> readAll(const std::string&) const override { return std::nullopt; }
    bool exists(const std::string&) const override { return true; }
    std::string location() const override { return "/ilegible"; }
};

// Members are built in this order and destroyed in reverse. The app is built from all the others,
// so it has to stay last.
struct UnreadableApp {
    TempDir dir;
    SqlitePreferenceStore prefs{":memory:", {}};
    HeadlessPlatform platform;
    DeveloperLog log{dir.path() / "log.txt", false};
    Unreadable documents;
    App app{applicationCatalog(), Services{prefs, platform, log, documents, dir.path()},
            "MenuPrincipal"};
    UnreadableApp() { app.start(); }
    // The log holds lines back, so it is flushed before its file is read.
    std::string logText() {
        log.flush();
        return contents(dir.path() / "log.txt");
    }
};

// The check is about the form of the name alone: no file is needed, and neither an extension nor a
// stem is asked for. Two dots in a row are refused even inside a name, as in "ficha..pdf".
TEST(DocumentFiles, OnlyAPlainFileNameStaysInsideItsFolder) {
    for (const char* ok : {"FQN-ME-016-QNA-VI.pdf", "aviso_legal_qn.pdf", "con blancos.pdf",
                           "cátodos.pdf", "sin-extension", ".pdf"})
        EXPECT_TRUE(isPlainFileName(ok)) << ok;
    // The length 15 counts the 9 characters of ficha.pdf, the NUL and the 5 after it. Without it
    // the string would end at the NUL and the acceptable name ficha.pdf would be tested instead.
    const std::string bad[] = {"",
                               ".",
                               "..",
                               "../preferencias.sqlite",
                               "Test/FQN-ME-016-QNA-VI.pdf",
                               "Test\\FQN-ME-016-QNA-VI.pdf",
                               "/etc/hostname",
                               "C:ficha.pdf",
                               "ficha..pdf",
                               std::string("ficha.pdf\0/../x", 15),
                               "ficha\n.pdf"};
    for (const auto& name : bad)
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(SheetPdf, TheChosenSheetIsShownAndCopiedByteForByteOverAnEarlierCopy) {
    TestApp t;
    put(t.data() / "documentos" / "FQN-ME-016-QNA-VI.pdf", kSheetBytes);
    // The old copy has other content, so the byte comparison below proves that loading the screen
    // replaced it.
    put(t.data() / "FQN-ME-016-QNA-VI.pdf", "copia vieja");
    t->prefs().setString("pdf", "FQN-ME-016-QNA-VI.pdf");
    t->loadScreen("PDF_Ficha");
    const auto& doc = t->element("PDFViewer").document;
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->subfolder, "");
    EXPECT_EQ(doc->file, "FQN-ME-016-QNA-VI.pdf");
    EXPECT_EQ(doc->page, 0);
    EXPECT_EQ(contents(t.data() / "FQN-ME-016-QNA-VI.pdf"), kSheetBytes);
    EXPECT_FALSE(t->element("TextoSinFicha").visible);
    // The title bar names the sheet as the catalogue does.
    EXPECT_EQ(t->current()->shownTitle(), "ME-Metal Paquetes de cátodos en camión");
    EXPECT_EQ(t->shareCount(), 0); // copied when shown, shared only on request
    t->userCall("CompartirPDF");
    EXPECT_EQ(t->shareCount(), 1);
    EXPECT_EQ(t->lastShare(), std::vector<std::string>{"FQN-ME-016-QNA-VI.pdf"});
    EXPECT_NE(t.log().find("videoPath = " + (t.data() / "FQN-ME-016-QNA-VI.pdf").string()),
              std::string::npos);
}

TEST(SheetPdf, AStoredNameThatIsNoDocumentOfTheFolderCountsAsNoChoice) {
    const std::string names[] = {"",
                                 "../preferencias.sqlite",
                                 "Test/FQN-ME-016-QNA-VI.pdf",
                                 "Test",
                                 "/etc/hostname",
                                 "FQN-XX-999-QNA-VI.pdf",
                                 "..\\preferencias.sqlite",
                                 "notas.txt"};
    // Each name gets a new application and data folder, so no copy or choice from an earlier name
    // can affect the next.
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        TestApp t;
        // The file and the folder Test really exist, as does notas.txt below, so those names are
        // turned down for what they are and not because nothing is found.
        put(t.data() / "documentos" / "Test" / "FQN-ME-016-QNA-VI.pdf", kSheetBytes);
        put(t.data() / "documentos" / "notas.txt", "no es un documento");
        t->prefs().setString("pdf", name);
        // Listed after the preference is stored, so that files made by the store itself do not
        // count as a change.
        auto before = filesIn(t.data());
        t->loadScreen("PDF_Ficha");
        EXPECT_FALSE(t->element("PDFViewer").document);
        EXPECT_TRUE(t->element("TextoSinFicha").visible);
        EXPECT_FALSE(t->element("BotonCompartir").visible);
        // The button is hidden, yet the handler is run all the same: it must refuse by itself and
        // not rely on the button being out of reach.
        t->invoke("CompartirPDF");
        EXPECT_EQ(t->shareCount(), 0);
        EXPECT_EQ(filesIn(t.data()), before);
        EXPECT_EQ(t.screen(), "PDF_Ficha");
    }
}

TEST(DocumentPdf, ADocumentThatCannotBeReadIsNeitherCopiedNorSharedAndTheOldCopyStays) {
    UnreadableApp u;
    // This goes into the data folder, where copies are kept, so it plays the earlier copy. The
    // bytes must be the same at the end, which shows that a failed read does not empty or remove
    // it.
    put(u.dir.path() / "FQN-ME-016-QNA-VI.pdf", kSheetBytes);
    u.prefs.setString("pdf", "FQN-ME-016-QNA-VI.pdf");
    u.app.loadScreen("PDF_Ficha");
    EXPECT_FALSE(u.app.element("BotonCompartir").visible);
    u.app.invoke("CompartirPDF");

    // Here the handler is reached as a user would reach it, and the failure shows up at the press:
    // no copy, no share and a log line naming the document.
    u.app.loadScreen("PDF_Bloqueo");
    u.app.userCall("CompartirPDF_Bloqueo");
    EXPECT_FALSE(fs::exists(u.dir.path() / "amarre_bloqueo.pdf"));

    EXPECT_EQ(u.app.shareCount(), 0);
    EXPECT_EQ(contents(u.dir.path() / "FQN-ME-016-QNA-VI.pdf"), kSheetBytes);
    EXPECT_NE(u.logText().find("No se puede leer el documento amarre_bloqueo.pdf"),
              std::string::npos);
}

TEST(FixedPdf, EveryPressCopiesTheShippedDocumentAgainAndSharesIt) {
    TestApp t;
    put(t.data() / "documentos" / "guia_quesna.pdf", kSheetBytes);
    t->loadScreen("PDF_GuiaQuesna");
    EXPECT_EQ(t->element("PDFViewer").document->file, "guia_quesna.pdf");
    t->userCall("CompartirPDF_GuiaQuesna");
    // Spoiling the copy between the two presses shows that the second one copies again instead of
    // sharing what it finds.
    put(t.data() / "guia_quesna.pdf", "estropeada");
    t->userCall("CompartirPDF_GuiaQuesna");
    EXPECT_EQ(contents(t.data() / "guia_quesna.pdf"), kSheetBytes);
    EXPECT_EQ(t->shareCount(), 2);
    EXPECT_EQ(t->lastShare(), std::vector<std::string>{"guia_quesna.pdf"});
    EXPECT_NE(t.log().find("archivo... " + (t.data() / "guia_quesna.pdf").string()),
              std::string::npos);
}

TEST(FixedPdf, ACopyThatCannotBeWrittenIsNotShared) {
    TestApp t;
    put(t.data() / "documentos" / "aviso_legal_qn.pdf", kSheetBytes);
    // A file cannot be renamed over a folder, and a folder with something in it does not give way
    // to a plain remove. The copy therefore fails whatever rights the test runs with.
    fs::create_directories(t.data() / "aviso_legal_qn.pdf" / "ocupado");
    t->loadScreen("PDF_AvisoLegal");
    t->userCall("CompartirPDF");
    EXPECT_EQ(t->shareCount(), 0);
    EXPECT_TRUE(fs::is_directory(t.data() / "aviso_legal_qn.pdf" / "ocupado"));
    EXPECT_EQ(t.screen(), "PDF_AvisoLegal");
}

TEST(FixedPdf, ClosesGoToTheirScreenWhoeverOpenedThem) {
    for (const char* screen : {"PDF_AvisoLegal", "PDF_GuiaQuesna", "PDF_Bloqueo"}) {
        SCOPED_TRACE(screen);
        TestApp t;
        struct Close {
            const char* handler;
            const char* next;
        };
        for (const Close c :
             {Close{"Cerrar", "MenuPrincipal"}, Close{"CerrarAmarres", "SeleccionAmarres"}}) {
            // Loaded again for each handler, because the close before it has already left the
            // screen.
            t->loadScreen(screen);
            t->invoke(c.handler);
            EXPECT_EQ(t.screen(), c.next) << c.handler;
        }
        t->loadScreen(screen);
        // This handler just leaves a log line: the screen stays and nothing is shared.
        t->invoke("OnShare");
        EXPECT_EQ(t.screen(), screen);
        EXPECT_EQ(t->shareCount(), 0);
        EXPECT_NE(t.log().find("User shared recording!"), std::string::npos);
    }
    TestApp t;
    t->loadScreen("PDF_AvisoLegal");
    // The back action is taken from the screen's definition, so this checks the name stored there
    // along with the handler it leads to.
    t->invoke(t->current()->def->back);
    EXPECT_EQ(t.screen(), "MenuPrincipal");
}

// Only regular files inside the folder are documents: a link, a FIFO or a climb out of the
// folder is none, so nothing outside it is ever shown, copied or shared.
TEST(DocumentsFolderFiles, LinksAndOtherNonFilesAreNoDocuments) {
    TempDir dir;
    const fs::path docs = dir.path() / "documentos";
    const fs::path outside = dir.path() / "fuera";
    put(docs / "FQN-ME-016-QNA-VI.pdf", kSheetBytes);
    put(docs / "Test" / "FQN-ME-016-QNA-VI.pdf", kSheetBytes);
    put(outside / "secreto.pdf", "secreto");
    fs::create_symlink("/etc/passwd", docs / "link.pdf");
    // This link points to a good document in the same folder and is still refused: being a link is
    // enough, wherever it leads.
    fs::create_symlink("FQN-ME-016-QNA-VI.pdf", docs / "dentro.pdf");
    fs::create_directory_symlink(outside, docs / "Enlace");
    // Opening a FIFO for reading normally blocks until a writer comes, so a folder that opened it
    // before checking its kind could hang here.
    ASSERT_EQ(::mkfifo((docs / "tubo.pdf").c_str(), 0600), 0);

    DirectoryDocumentsFolder folder(docs);
    EXPECT_EQ(folder.readAll("FQN-ME-016-QNA-VI.pdf"), kSheetBytes);
    EXPECT_EQ(folder.readAll("Test/FQN-ME-016-QNA-VI.pdf"), kSheetBytes);
    // Some of these would resolve to a readable document, such as "Test/../FQN-ME-016-QNA-VI.pdf"
    // and the one starting with "./". They are refused for their dot parts, not for where they end
    // up.
    for (const char* name : {"link.pdf", "dentro.pdf", "Enlace/secreto.pdf", "tubo.pdf",
                             "../fuera/secreto.pdf", "Test/../FQN-ME-016-QNA-VI.pdf", "Test",
                             "Test/", "", "/etc/passwd", "./FQN-ME-016-QNA-VI.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.readAll(name), std::nullopt);
        EXPECT_FALSE(folder.exists(name));
    }

    // The sheet screen treats a link as no choice.
    TestApp t(dir.path());
    // The application runs over the same folder, so its documentos holds the link made above.
    t->prefs().setString("pdf", "link.pdf");
    t->loadScreen("PDF_Ficha");
    EXPECT_FALSE(t->element("PDFViewer").document);
    EXPECT_FALSE(fs::exists(dir.path() / "link.pdf"));
}

} // namespace
} // namespace trinca
