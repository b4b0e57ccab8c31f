/*
 * Checks the text of the calculators' reports against results set by hand, so wording, rounding
 * and layout are tested, not the calculation. The values of a case go into a new preference store,
 * the hand-off reads a PrintRecord from it, and buildReport turns that record into a
 * ReportDocument whose blocks are read by kind. The store must be complete before the hand-off,
 * because buildReport receives only the record and the calculator's report description. The last
 * test calls capacityText directly, with values that are not a usable capacity.
 */
#include "report/ReportModel.h"

#include "calculators/CalculatorTable.h"
#include "calculators/MethodReport.h"
#include "platform/MapPreferenceStore.h"
#include "report/HandOff.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace trinca {
namespace {

// Groups thousands in the expected words. A plain space looks the same in a failure message but
// does not match.
const std::string kNbsp = "\u00A0";
// A stored result that no lashing can satisfy: the words say "imposible", while the unfolded
// formula prints it as "inf".
const float kInf = std::numeric_limits<float>::infinity();

// What a print leaves in the store, split by type because floats and strings have separate
// setters. A key not listed stays unset, which the header test relies on.
struct Values {
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

// The report of the method with that key.
ReportDocument report(const Values& v, std::string_view method) {
    // A new store for each call, so no value of one case can leak into the next.
    MapPreferenceStore prefs;
    for (const auto& [k, x] : v.floats)
        prefs.setFloat(k, x);
    for (const auto& [k, s] : v.strings)
        prefs.setString(k, s);
    // Through the hand-off, as a print of that calculator reaches its report.
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        // Both conditions count: a calculator with the right key but no report code is passed
        // over, and the search goes on.
        if (spec.print.reportCode && spec.key == method) {
            // Written after the case's own values and before the record is read, so the hand-off
            // finds the origin of this calculator.
            prefs.setString("impresionOrigen", spec.code);
            const PrintRecord record = recordFromHandOff(prefs, spec.print.reportCode);
            return buildReport(record, spec.print.report);
        }
    }
    // ADD_FAILURE marks the test as failed but carries on, so a document must still be returned.
    // FAIL() would not compile here, as it returns from a void function.
    ADD_FAILURE() << "no calculator " << method << " prints a report";
    return {};
}

// One row of the table below. The words are compared whole, the notes only by their beginning.
struct WordsCase {
    const char* name;
    const char* method;
    Values values;
    std::string words;
    std::string notesStart; // empty: no notes
};

// Counts and required capacities round up: 2.2 pairs read as 3, 0.4 as a singular 1, 783.2 daN as
// 784. A negative count means that friction is enough. A count of 3e9, beyond the int range, or a
// stored 2147483647 reads as impossible, just like infinity.
TEST(ReportModel, ResultInWordsPerMethodWithSingularPluralAndImpossible) {
    // ADD needs both kinds of value: the string "2000" is the capacity recommended in the words,
    // the float 783.2 the calculated one told in the note. The ADR cases are rounded one by one,
    // so an infinite one says "imposible" without hiding the others.
    const std::vector<WordsCase> cases = {
        {"AEB plural",
         "AEB",
         {{{"resultadoAEB_valor", 2.2f}, {"LCAmarreAEB", 1000}}, {}},
         "Se necesitan 3 pares de amarres en bucle de LC 1" + kNbsp + "000 daN",
         ""},
        {"AEB one pair",
         "AEB",
         {{{"resultadoAEB_valor", 0.4f}, {"LCAmarreAEB", 250.5f}}, {}},
         "Se necesita 1 par de amarres en bucle de LC 250,5 daN",
         ""},
        {"AEB friction holds",
         "AEB",
         {{{"resultadoAEB_valor", -3}, {"LCAmarreAEB", 500}}, {}},
         "No se necesita ningún par de amarres en bucle de LC 500 daN",
         ""},
        {"AEB infinite",
         "AEB",
         {{{"resultadoAEB_valor", kInf}}, {}},
         "Imposible: con estos datos ningún número de pares de amarres sujeta la carga",
         ""},
        {"APR saturated",
         "APR",
         {{{"resultadoAPR_valor", 3e9f}}, {}},
         "Imposible: con estos datos ningún número de pares de amarres sujeta la carga",
         ""},
        {"APR",
         "APR",
         {{{"resultadoAPR_valor", 11.01f}, {"LCAmarreAPR", 2500}}, {}},
         "Se necesitan 12 pares de amarres de muelle de LC 2" + kNbsp + "500 daN",
         ""},
        {"ADD raised to the minimum",
         "ADD",
         {{{"add_resultado", 783.2f}}, {{"resultadoADD", "2000"}}},
         "Se necesitan 4 trincas diagonales de LC ≥ 2" + kNbsp + "000 daN (*)",
         "(*) LC calculada para cada trinca: 784 daN. Se recomienda un mínimo de 2" + kNbsp +
             "000"},
        {"ADD above the minimum",
         "ADD",
         {{{"add_resultado", 12345.6f}}, {{"resultadoADD", "12345.6"}}},
         "Se necesitan 4 trincas diagonales de LC ≥ 12" + kNbsp + "346 daN (*)",
         "(*) LC calculada para cada trinca: 12" + kNbsp + "346 daN. Está por encima"},
        {"ADD infinite",
         "ADD",
         {{{"add_resultado", kInf}}, {{"resultadoADD", "inf"}}},
         "Imposible: con estos datos ninguna LC de amarre sujeta la carga",
         ""},
        {"AS recommendation",
         "ASEV",
         {{{"STF", 400}}, {{"resultadoAS", "5"}}},
         "Se necesitan 5 amarres por encima de STF 400 daN (*)",
         "(*) Recomendación: el mayor"},
        {"AS saturated",
         "ASEV",
         {{{"STF", 0}}, {{"resultadoAS", "2147483647"}}},
         "Imposible: con estos datos ningún número de amarres por encima sujeta la carga",
         ""},
        {"ASEVL",
         "ASEVL",
         {{{"LCAmarreAS", 350}}, {{"resultadoAS", "1"}}},
         "Se necesita 1 amarre por encima de STF 350 daN contra el vuelco longitudinal",
         ""},
        {"ASED",
         "ASED",
         {{{"resultadoASED_valor", 1.2f}, {"STFASED", 500}}, {}},
         "Se necesitan 2 amarres por encima de STF 500 daN",
         ""},
        {"ADR",
         "ADR",
         {{{"resultadoADR_long", 120.92f},
           {"resultadoADR_transv", 344.156f},
           {"resultadoADR_sin", 1492.98f}},
          {}},
         "Amarres directos de LC ≥ 121 daN con bloqueo longitudinal (1), ≥ 345 daN con bloqueo "
         "transversal (2), ≥ 1" +
             kNbsp + "493 daN sin bloqueo (3)",
         "(1) Con bloqueo longitudinal"},
        {"ADR one case infinite",
         "ADR",
         {{{"resultadoADR_long", 0}, {"resultadoADR_transv", kInf}, {"resultadoADR_sin", kInf}},
          {}},
         "Amarres directos de LC ≥ 0 daN con bloqueo longitudinal (1), ≥ imposible daN con "
         "bloqueo transversal (2), ≥ imposible daN sin bloqueo (3)",
         "(1) Con bloqueo longitudinal"},
    };
    for (const WordsCase& c : cases) {
        // The cases share the same assertions, so a failure needs the case name to be traced.
        SCOPED_TRACE(c.name);
        const ReportDocument d = report(c.values, c.method);
        EXPECT_EQ(d.text(ReportBlockKind::Words), c.words);
        const std::string& notes = d.text(ReportBlockKind::Notes);
        // No notes must be checked apart: an empty prefix would match whatever the notes said.
        if (c.notesStart.empty())
            EXPECT_EQ(notes, "");
        else
            EXPECT_EQ(notes.substr(0, c.notesStart.size()), c.notesStart);
    }
}

TEST(ReportModel, BlocksComeInTheirOrderAroundTheLayoutTexts) {
    const ReportDocument d =
        report({{{"masaAEB", 1000}, {"resultadoAEB_valor", 1.5f}}, {{"resultadoAEB", "2"}}}, "AEB");
    std::vector<ReportBlockKind> kinds;
    for (const ReportBlock& b : d.blocks)
        kinds.push_back(b.kind);
    using K = ReportBlockKind;
    // Advice has its place in the list although its text is empty, as checked below: a block
    // without text is still present.
    EXPECT_EQ(kinds, (std::vector<K>{K::Title, K::Header, K::Identification, K::Data, K::Formula,
                                     K::Result, K::Words, K::Advice, K::Notes}));
    EXPECT_EQ(d.text(K::Title), "Informe de cálculo de amarres");
    // 40 bytes are the 21 of the heading with its two line breaks plus the 19 of the first datum.
    // The rest of the layout is not compared here.
    EXPECT_EQ(d.text(K::Data).substr(0, 40), "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1000");
    EXPECT_EQ(d.text(K::Result), "RESULTADO: 2");
    EXPECT_EQ(d.text(K::Advice), "");
}

TEST(ReportModel, HeaderShowsWhatThePrintStoredAndSkipsWhatItDidNot) {
    const Values full{{},
                      {{"informeMetodo", "Amarre directo diagonal"},
                       {"informeTipoCarga", "Vehículo sobre ruedas"},
                       {"informeSuperficie", "Alfombrilla antideslizante de caucho (µ 0,6)"},
                       {"informeFecha", "24/12/2026 03:05"},
                       {"informeVersion", "1.2.3"}}};
    // The date is stored text and is shown as it stands. The standard's line appears although no
    // value here supplies it.
    EXPECT_EQ(report(full, "ADD").text(ReportBlockKind::Header),
              "Método: Amarre directo diagonal\n"
              "Tipo de carga: Vehículo sobre ruedas\n"
              "Superficie: Alfombrilla antideslizante de caucho (µ 0,6)\n"
              "Fecha: 24/12/2026 03:05\n"
              "Norma: EN 12195-1:2010\n"
              "Versión de Trinca: 1.2.3");
    // With nothing stored, the other lines go whole, label included, and leave no blank lines.
    EXPECT_EQ(report({}, "ADD").text(ReportBlockKind::Header), "Norma: EN 12195-1:2010");
    // A mode other than the road comes right after the method; the road stores none.
    const Values sea{{},
                     {{"informeMetodo", "Amarre directo diagonal"},
                      {"informeTransporte", "Mar zona C"},
                      {"informeVersion", "1.2.3"}}};
    EXPECT_EQ(report(sea, "ADD").text(ReportBlockKind::Header), "Método: Amarre directo diagonal\n"
                                                                "Transporte: Mar zona C\n"
                                                                "Norma: EN 12195-1:2010\n"
                                                                "Versión de Trinca: 1.2.3");
}

TEST(ReportModel, SlidingAndStraightLashingLayouts) {
    const ReportDocument ased = report({{{"masaASED", 1000},
                                         {"rozamientoASED", 0.45f},
                                         {"anguloASED", 70},
                                         {"STFASED", 500},
                                         {"resultadoASED_valor", 1.1903f}},
                                        {}},
                                       "ASED");
    EXPECT_EQ(ased.text(ReportBlockKind::Data),
              "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1000\nµ = rozamiento = 0.45\n"
              "STF(daN) * 10 = 5000 N \nα = 70\n");
    // The figure after the last equals sign is the stored result, unrounded. Constants of the
    // formula carry a decimal comma, the values put into it a point.
    EXPECT_EQ(ased.text(ReportBlockKind::Formula),
              "DESPLIEGUE DE LA FÓRMULA:\n \nn ≥ ((0,8 - 0.45) * (1000 * 9,81)) / ((0.45 + 0.45) "
              "* sen(70) * 500 * 10) * 1,25 = 1.1903");
    // Only the float 1.1903 was stored, so the 2 comes from rounding it up.
    EXPECT_EQ(ased.text(ReportBlockKind::Result), "RESULTADO: 2");

    const ReportDocument adr = report({{{"masaADR", 1000},
                                        {"rozamientoADR", 0.45f},
                                        {"anguloADR", 70},
                                        {"resultadoADR_long", 120.92f},
                                        {"resultadoADR_transv", 344.156f},
                                        {"resultadoADR_sin", kInf}},
                                       {}},
                                      "ADR");
    // With c=0,5 the load term is 1000 * 0.1625 * 9.81, about 1594 N; divided by about 1.318 and
    // by 10 it gives 120.92 daN. The third result is set to infinity by hand, which shows that the
    // report prints what was stored and does not work the formula out.
    EXPECT_EQ(adr.text(ReportBlockKind::Formula),
              "DESPLIEGUE DE LA FÓRMULA:\n \n"
              "CON BLOQUEO LONG. (c=0,5) ->  LC ≥ ((1000 * (0,5 - 0.45 * 0,75)) * 9,81) / (2 * "
              "(cos(70) + 0.45 * 0,75 * sen(70))) / 10 = 120.92\n"
              "CON BLOQUEO TRANSV. (c=0,8) ->  LC ≥ ((1000 * (0,8 - 0.45 * 0,75)) * 9,81) / (2 * "
              "(cos(70) + 0.45 * 0,75 * sen(70))) / 10 = 344.156\n"
              "SIN BLOQUEO (c=1) ->  LC ≥ ((1000 * (1 - 0.45 * 0,75)) * 9,81) / (2 * (cos(70) + "
              "0.45 * 0,75 * sen(70))) / 10 = inf\n");
    // The same three results, now rounded up, and infinity put into words with its unit kept.
    EXPECT_EQ(adr.text(ReportBlockKind::Result), "RESULTADO: 121 daN / 345 daN / imposible daN");
}

TEST(ReportModel, CapacityOfNoLashing) {
    // Before "::" the compiler looks for namespaces and types, so the helper function called
    // report does not hide the namespace. NaN compares false with everything, so it needs its own
    // check beside infinity.
    EXPECT_EQ(report::capacityText(std::numeric_limits<float>::quiet_NaN()), "imposible");
    // A negative capacity means that no lashing is needed, and reads as zero without a minus sign.
    EXPECT_EQ(report::capacityText(-5), "0");
}

} // namespace
} // namespace trinca
