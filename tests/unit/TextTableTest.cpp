/*
 * Checks the text tables: how placeholders are filled, how plural forms are chosen, and that each
 * listed table has a text for each of its ids. The first tests use small tables of their own to
 * fix the rules, among them that a missing text reads as empty. The last one relies on that rule
 * to find gaps in the real tables.
 */
#include "base/TextTable.h"

#include "app/CommandLineTexts.h"
#include "app/ShellTexts.h"
#include "calculators/AdviceTexts.h"
#include "calculators/AnswerTexts.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/EquipmentTexts.h"
#include "calculators/MethodReportTexts.h"
#include "documents/DocumentTexts.h"
#include "help/HelpTextTable.h"
#include "report/ReportTextTable.h"
#include "report/SealTexts.h"
#include "ui/AppTexts.h"
#include "ui/WindowTexts.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

TEST(TextTable, FillPutsEachValueWhereItsPlaceholderStands) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* filled;
    };
    // Placeholders count from 1 and may repeat or change order. One with no value, no closing
    // brace, no number or the number 0 stays in the text as written.
    const Case cases[] = {
        {"Resultado: {1} amarres", {"3"}, "Resultado: 3 amarres"},
        {"{2} de {1}", {"a", "b"}, "b de a"},
        {"{1}{1}", {"x"}, "xx"},
        {"sin valor {2}", {"x"}, "sin valor {2}"}, // left for the reader to notice
        {"{1", {"x"}, "{1"},
        {"{}{0}", {"x"}, "{}{0}"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill(c.pattern, c.values), c.filled) << c.pattern;
}

// Count comes last, so its value is the number of ids before it.
enum class Sample { A, B, Count };

TEST(TextTable, AMissingIdReadsEmptyAndIsListed) {
    const TextTable<Sample> t = {{Sample::B, "be"}};
    EXPECT_STREQ(t[Sample::A], "");
    EXPECT_STREQ(t[Sample::B], "be");
    // missing() lists positions, not names: A is 0, so the expected list holds the single index 0.
    EXPECT_EQ(t.missing(), std::vector<std::size_t>{0});
}

TEST(TextTable, ACountTakesItsPluralFormFromTheCatalogue) {
    const PluralTable<Sample> t = {{Sample::A, {"{1} ficha", "{1} fichas"}}};
    // Only exactly 1 takes the singular; 0 and 1000001, which ends in 1, take the plural.
    const std::pair<unsigned long, const char*> cases[] = {
        {0, "{1} fichas"}, {1, "{1} ficha"}, {2, "{1} fichas"}, {1000001, "{1} fichas"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(pluralText(t, Sample::A, n), text) << n;
    EXPECT_EQ(pluralText(t, Sample::B, 1), ""); // a table without the text reads as empty
}

// Every id of a table, looked up: none may come back empty.
template <class Id, class Lookup> void expectEveryText(Lookup lookup, const char* table) {
    // Relies on ids running from 0 without gaps up to Count, which is itself no text.
    for (int i = 0; i < static_cast<int>(Id::Count); ++i)
        EXPECT_FALSE(lookup(static_cast<Id>(i)).empty()) << table << " " << i;
}

TEST(TextTable, EveryIdOfEverySubsystemHasItsText) {
    expectEveryText<CalcText>(calcText, "CalcText");
    expectEveryText<CalcList>(calcList, "CalcList");
    expectEveryText<AvisoText>(avisoText, "AvisoText");
    expectEveryText<RespuestaText>(respuestaText, "RespuestaText");
    expectEveryText<EquipoText>(equipoText, "EquipoText");
    expectEveryText<ShellText>(shellText, "ShellText");
    expectEveryText<DocumentText>(documentText, "DocumentText");
    expectEveryText<CommandLineText>(commandLineText, "CommandLineText");
    expectEveryText<AppText>(appText, "AppText");
    // Wrapped in a std::string because the helper calls empty() on what the lookup returns.
    expectEveryText<WindowText>([](WindowText id) { return std::string(windowText(id)); },
                                "WindowText");
    expectEveryText<ReportText>(reportText, "ReportText");
    expectEveryText<InformeText>(informeText, "InformeText");
    // 1 and 2 reach both the singular and the plural form of each counted text.
    for (unsigned long n : {1ul, 2ul}) {
        expectEveryText<InformeCount>([n](InformeCount id) { return informeCount(id, n); },
                                      "InformeCount");
        expectEveryText<RespuestaCount>([n](RespuestaCount id) { return respuestaCount(id, n); },
                                        "RespuestaCount");
    }
    expectEveryText<SealText>(sealText, "SealText");
    expectEveryText<HelpText>(helpText, "HelpText");
}

} // namespace
} // namespace trinca
