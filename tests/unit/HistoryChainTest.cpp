// The chain of prints: each entry keeps the hash of its record and of its finished PDF and the
// link of the entry before it, in every history; a PDF is checked against it, and a changed
// byte, an entry removed or changed outside the application, or a missing start is found.
#include "platform/HistoryChain.h"

#include "SqlShell.h"
#include "TestApp.h"
#include "platform/Sha256.h"
#include "platform/SqliteHistory.h"
#include "report/PdfVerification.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace trinca {
namespace {

namespace fs = std::filesystem;
using test::sql;
using test::TempDir;
using test::TestApp;

std::string pdfOf(TestApp& t) {
    return readWholeFile(t.data() / "impresionADD.pdf").value_or("");
}

// Prints ADD with that mass and returns its PDF.
std::string printADD(TestApp& t, const std::string& masa) {
    if (t.screen() != "ScreenADD_QN")
        t.toCalculator("AbrirPantallaADD");
    t->userType("InputMasa", masa);
    t->userCall("ImpresionADD");
    const std::string pdf = pdfOf(t);
    t->advanceTime(2'100'000);
    t->userCall("Cerrar");
    return pdf;
}

HistoryEntry entry(const std::string& summary) {
    HistoryEntry e;
    e.time = 1'700'000'000;
    e.code = "ADD";
    e.method = "Amarre directo diagonal";
    e.summary = summary;
    e.values = {{"impresion", std::string("ADD")}, {"masaADD", 3000.0f}};
    return e;
}

using Problems = std::vector<ChainProblem>;
using K = ChainProblem::Kind;

TEST(HistoryChain, EachPrintIsALinkWhosePdfItsFooterAndTheHistoryAgreeOn) {
    TestApp t;
    const std::string first = printADD(t, "3000");
    const std::string second = printADD(t, "4000");
    const std::vector<HistoryEntry> chain = t->history().chain();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].number, 1);
    EXPECT_EQ(chain[0].previousLink, "");
    EXPECT_EQ(chain[1].number, 2);
    EXPECT_EQ(chain[1].previousLink, linkHash(chain[0]));
    EXPECT_EQ(chain[0].pdfHash, sha256Hex(first));
    EXPECT_EQ(chain[1].pdfHash, sha256Hex(second));
    EXPECT_EQ(chain[1].recordHash, recordHash(chain[1]));
    // The footer names the entry and the start of its record's hash (text in the page's stream).
    EXPECT_NE(second.find("(Entrada 2 del historial \\267 registro " +
                          chain[1].recordHash.substr(0, 8) + ")"),
              std::string::npos);

    const PdfVerdict ok = verifyPdf(t->history(), first);
    EXPECT_EQ(ok.status, PdfVerdict::Recorded);
    EXPECT_EQ(ok.lines, (std::vector<std::string>{
                            "El PDF es el de la entrada 1 del historial (Amarre directo diagonal), "
                            "sin cambios.",
                            "La cadena del historial está intacta (entradas 1 a 2)."}));
    // One byte changed anywhere, or one byte less, and the file is no recorded print.
    for (std::size_t at : {std::size_t(0), first.size() / 2, first.size() - 1}) {
        std::string changed = first;
        changed[at] ^= 1;
        EXPECT_EQ(verifyPdf(t->history(), changed).status, PdfVerdict::NotRecorded) << at;
    }
    EXPECT_EQ(verifyPdf(t->history(), first.substr(1)).status, PdfVerdict::NotRecorded);

    // Opened again from the history, the report writes the same bytes it recorded.
    t->loadScreen("Historial");
    t->userRow("listaHistorial", 2);
    EXPECT_EQ(pdfOf(t), first);
}

TEST(HistoryChain, AnEntryTheUserDeletesLeavesItsLinkAndTheChainWhole) {
    TestApp t;
    const std::string first = printADD(t, "3000");
    printADD(t, "4000");
    printADD(t, "5000");
    t->loadScreen("Historial");
    t->userRow("listaHistorial", 2); // the second print
    t->advanceTime(2'100'000);
    t->userCall("BorrarInforme");
    EXPECT_EQ(t->history().list().size(), 2u);
    const std::vector<HistoryEntry> chain = t->history().chain();
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_TRUE(chain[1].removed);
    EXPECT_TRUE(chain[1].values.empty());
    EXPECT_TRUE(checkChain(chain, t->history().chainStart()).intact());
    EXPECT_EQ(verifyPdf(t->history(), first).status, PdfVerdict::Recorded);
}

// What someone changes in the history's file outside the application breaks the chain there.
TEST(HistoryChain, AnEntryChangedOrRemovedInTheFileBreaksTheChain) {
    struct Case {
        const char* name;
        const char* sql;
        Problems problems;
    };
    const std::vector<Case> cases = {
        {"nothing changed", "", {}},
        {"the middle entry removed",
         "DELETE FROM history_values WHERE entry = 2; DELETE FROM history WHERE id = 2",
         {{K::Missing, 2}}},
        {"the first entry removed", "DELETE FROM history WHERE id = 1", {{K::StartMissing, 2}}},
        // The mass handed over under another name: the report would read another figure.
        {"a value changed",
         "UPDATE history SET record = replace(record, 'masaADD', 'masaADX') WHERE id = 2",
         {{K::Altered, 2}}},
        {"the record hash changed, so the next link no longer fits",
         "UPDATE history SET record_hash = 'x' || substr(record_hash, 2) WHERE id = 2",
         {{K::Altered, 2}}},
        {"the PDF's hash changed",
         "UPDATE history SET pdf_hash = 'ff' WHERE id = 1",
         {{K::Altered, 1}}},
        {"the summary changed",
         "UPDATE history SET summary = 'Ninguna trinca' WHERE id = 3",
         {{K::Altered, 3}}},
        {"an entry's record damaged",
         "UPDATE history SET record = 'basura' WHERE id = 3",
         {{K::Damaged, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string first;
        {
            TestApp t(dir.path());
            first = printADD(t, "3000");
            printADD(t, "4000");
            printADD(t, "5000");
        }
        if (*c.sql)
            sql(dir.path() / "historial.sqlite", c.sql);
        TestApp t(dir.path());
        const ChainCheck check = checkChain(t->history().chain(), t->history().chainStart());
        EXPECT_EQ(check.problems, c.problems);
        const PdfVerdict verdict = verifyPdf(t->history(), first);
        if (c.problems.empty()) {
            EXPECT_EQ(verdict.status, PdfVerdict::Recorded);
        } else if (verdict.status != PdfVerdict::NotRecorded) {
            EXPECT_EQ(verdict.status, PdfVerdict::ChainBroken);
        }
        EXPECT_EQ(verdict.lines.back().starts_with("La cadena del historial está rota: "),
                  !c.problems.empty())
            << verdict.lines.back();
    }
}

// The oldest entries beyond the limit go; the chain then starts where they ended, and removing
// what was kept at its start still shows.
TEST(HistoryChain, TheChainStartsAfterTheEntriesDroppedBeyondTheLimit) {
    TempDir dir;
    MemoryHistory memory;
    SqliteHistory file(dir.path() / "historial.sqlite", {});
    for (History* h : std::initializer_list<History*>{&memory, &file}) {
        std::vector<std::int64_t> ids;
        for (std::size_t i = 0; i < History::kLimit + 3; ++i) {
            ids.push_back(h->add(entry(std::to_string(i)),
                                 [](std::int64_t n) { return "pdf " + std::to_string(n); }));
            if (i == 1)
                h->remove(ids[0]); // a removed entry is dropped with the rest
        }
        EXPECT_EQ(h->list().size(), History::kLimit);
        const std::vector<HistoryEntry> chain = h->chain();
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.front().number, 4);
        EXPECT_EQ(chain.back().number, std::int64_t(History::kLimit + 3));
        EXPECT_EQ(chain.back().pdfHash, "pdf " + std::to_string(History::kLimit + 3));
        EXPECT_EQ(h->chainStart().number, 4);
        EXPECT_EQ(h->chainStart().previousLink, chain.front().previousLink);
        EXPECT_TRUE(checkChain(chain, h->chainStart()).intact());
        std::vector<HistoryEntry> shorter(chain.begin() + 1, chain.end());
        EXPECT_EQ(checkChain(shorter, h->chainStart()).problems, (Problems{{K::StartMissing, 5}}));
    }
}

// A history kept before the chain opens with its entries as they were, outside the chain;
// the next print starts it.
TEST(HistoryChain, AHistoryFromBeforeTheChainKeepsItsEntriesAndStartsTheChain) {
    TempDir dir;
    sql(dir.path() / "historial.sqlite",
        "CREATE TABLE history(id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, code "
        "TEXT NOT NULL, method TEXT NOT NULL, summary TEXT NOT NULL, advice TEXT NOT NULL, files "
        "TEXT NOT NULL, value_count INTEGER NOT NULL, files_failure TEXT NOT NULL);"
        "CREATE TABLE history_values(entry INTEGER NOT NULL, position INTEGER NOT NULL, key TEXT "
        "NOT NULL, kind INTEGER NOT NULL, value, PRIMARY KEY(entry, position));"
        "INSERT INTO history VALUES(7, 1700000000, 'ADD', 'Amarre directo diagonal', 'Se "
        "necesitan 4 trincas', '', 'impresionADD.png\nimpresionADD.pdf', 3, '');"
        "INSERT INTO history_values VALUES(7, 0, 'impresion', 2, 'ADD'), (7, 1, 'masaADD', 1, "
        "1161527296), (7, 2, 'rozamientoADD', 1, 1055286886);");
    TestApp t(dir.path());
    ASSERT_EQ(t->history().list().size(), 1u);
    t->loadScreen("Historial");
    t->userRow("listaHistorial", 1);
    EXPECT_NE(t.text("datosIntroducidos").find("m = masa(kg) = 3000"), std::string::npos);
    EXPECT_TRUE(t->history().chain().empty());
    // Its PDF, written again, names no entry: the record's hash alone.
    EXPECT_NE(pdfOf(t).find("(Sin entrada en el historial \\267 registro "), std::string::npos);
    t->loadScreen("MenuPrincipal");
    const std::string next = printADD(t, "5000");
    const std::vector<HistoryEntry> chain = t->history().chain();
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].number, 1);
    EXPECT_EQ(verifyPdf(t->history(), next).status, PdfVerdict::Recorded);
}

// A print completed on its report screen (its identification typed) is sealed again, record and
// PDF; once another print follows it in the chain, its record stays as it was.
TEST(HistoryChain, ARecordCompletedLaterIsSealedAgainUntilAnotherPrintFollows) {
    TempDir dir;
    MemoryHistory memory;
    SqliteHistory file(dir.path() / "historial.sqlite", {});
    for (History* h : std::initializer_list<History*>{&memory, &file}) {
        HistoryEntry e = entry("4 trincas");
        e.record = PrintRecord{};
        e.record->code = "ADD";
        const std::int64_t first = h->add(e, [](std::int64_t) { return std::string("pdf 1"); });
        PrintRecord completed = *e.record;
        completed.identification.matriculaTractora = "1234 BCD";
        ASSERT_TRUE(h->updateRecord(first, completed, "4 trincas", [](std::int64_t n) {
            return "pdf " + std::to_string(n) + "b";
        }));
        std::vector<HistoryEntry> chain = h->chain();
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].record, completed);
        EXPECT_EQ(chain[0].recordHash, recordHash(chain[0]));
        EXPECT_EQ(chain[0].pdfHash, "pdf 1b");
        h->add(entry("5 trincas"));
        EXPECT_TRUE(checkChain(h->chain(), h->chainStart()).intact());
        EXPECT_THROW(h->updateRecord(first, *e.record, "4 trincas"), HistoryWriteError);
        EXPECT_EQ(h->chain()[0].record, completed);
    }
}

} // namespace
} // namespace trinca
