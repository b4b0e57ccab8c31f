/*
 * Checks that a PrintRecord written with serialise and read with parsePrintRecord comes back
 * equal, and that writing it again gives the same bytes. full() supplies a record with awkward
 * figures and texts, which is also used to test lookup by key. The last test feeds the parser
 * damaged texts, which must give no record, and one with unfamiliar lines, which must still be
 * read.
 */
#include "platform/PrintRecord.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace trinca {
namespace {

// The order of the values matters: the round-trip test removes the NaN by its position, index 3.
PrintRecord full() {
    PrintRecord r;
    r.code = "AS";
    r.origin = "ASEVL_QN";
    r.header = {"Amarre por encima", "Mar zona C", "Caja", "Madera (µ 0,45)", "0,3",
                "24/12/2026 03:05",  "1.2.3"};
    r.values = {{"masaAS", 1234.5f},
                {"cero", -0.0f},
                {"infinito", std::numeric_limits<float>::infinity()},
                {"nan", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
                {"resultadoAS", std::string("4")},
                {"vacio", std::string()}};
    // Tab and newline separate fields and lines in the text form, and the backslash starts an
    // escape, so each must be escaped to come back. The second entry has an empty code.
    r.advice = {{"A1", "Tab\taquí, salto\naquí y barra \\ aquí"}, {"", "sin código"}};
    r.answer = PrintAnswer{"✖ Imposible", true};
    r.identification = {"1234 ABC", "R 5678 BCD", "XL", "Albarán 77\t(2)", "Alcalá", "Ana Pérez"};
    r.croquis = "micro/micro_ASED_07.svg";
    return r;
}

TEST(PrintRecord, ComesBackWholeFromItsText) {
    const PrintRecord r = full();
    const std::string text = serialise(r);
    const std::optional<PrintRecord> back = parsePrintRecord(text);
    ASSERT_TRUE(back);
    // Figures bit for bit: -0, infinity and a NaN's payload as well.
    ASSERT_EQ(back->values.size(), r.values.size());
    for (std::size_t i = 0; i < r.values.size(); ++i) {
        SCOPED_TRACE(r.values[i].first);
        EXPECT_EQ(back->values[i].first, r.values[i].first);
        if (const float* f = std::get_if<float>(&r.values[i].second))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(back->values[i].second)),
                      std::bit_cast<std::uint32_t>(*f));
        else
            EXPECT_EQ(back->values[i].second, r.values[i].second);
    }
    // The values were compared one by one above, so the original's are put in here and the
    // comparison of whole records covers the remaining fields.
    PrintRecord withoutValues = *back;
    withoutValues.values = r.values;
    withoutValues.values.erase(withoutValues.values.begin() + 3); // NaN never compares equal
    PrintRecord expected = r;
    expected.values.erase(expected.values.begin() + 3);
    EXPECT_EQ(withoutValues, expected);
    // The same record gives the same bytes.
    EXPECT_EQ(serialise(*back), text);
    // A record of an old print, without answer or identification, stays so.
    PrintRecord bare;
    bare.code = "ADD";
    EXPECT_EQ(parsePrintRecord(serialise(bare)), bare);
}

TEST(PrintRecord, ReadsAsTheHandOffKeysRead) {
    const PrintRecord r = full();
    EXPECT_EQ(r.number("masaAS"), 1234.5f);
    EXPECT_EQ(r.text("resultadoAS"), "4");
    // Missing, or of the other kind: 0 and "".
    EXPECT_EQ(r.number("falta"), 0.0f);
    EXPECT_EQ(r.number("resultadoAS"), 0.0f);
    EXPECT_EQ(r.text("masaAS"), "");
    // An empty text still counts as present, which text() alone could not tell from a missing key.
    EXPECT_TRUE(r.has("vacio"));
    EXPECT_FALSE(r.has("falta"));
}

TEST(PrintRecord, ATextThatIsNoRecordIsRefusedAndALaterLineIsSkipped) {
    // The shortest accepted beginning; most texts below add one faulty line to it, so that line
    // alone causes the refusal.
    const std::string first = "registro-impresion\t1";
    for (const std::string& bad : {
             std::string(""),
             std::string("registro-impresion\t2\ncodigo\tADD"),
             first + "x",
             first + "\nnumero\tmasaADD\t1000",     // a figure not in its form
             first + "\nnumero\tmasaADD\t453b800",  // seven digits
             first + "\ncodigo\tADD\textra",        // a known line of another shape
             first + "\ntexto\tresultado\tmal \\q", // an escape the writer never writes
             first + "\nrespuesta\tquizá\tSe necesitan 2",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parsePrintRecord(bad));
    }
    // The lines after the code are passed over and the code is still read, whereas a codigo line
    // with a field too many was refused above.
    const std::optional<PrintRecord> later =
        parsePrintRecord(first + "\ncodigo\tADD\nfoto\tuno.jpg\ncabecera\tnueva\tx");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->code, "ADD");
}

} // namespace
} // namespace trinca
