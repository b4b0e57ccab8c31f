#include "base/TextTable.h"

#include "app/CommandLineTexts.h"
#include "app/ShellTexts.h"
#include "calculators/AdviceTexts.h"
#include "calculators/CalculatorTexts.h"
#include "documents/DocumentTexts.h"
#include "help/HelpTextTable.h"
#include "report/ReportTextTable.h"
#include "ui/AppTexts.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

TEST(TextTable, FillPutsEachValueWhereItsPlaceholderStands) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* filled;
    };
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

enum class Sample { A, B, Count };

TEST(TextTable, AMissingIdReadsEmptyAndIsListed) {
    const TextTable<Sample> t = {{Sample::B, "be"}};
    EXPECT_STREQ(t[Sample::A], "");
    EXPECT_STREQ(t[Sample::B], "be");
    EXPECT_EQ(t.missing(), std::vector<std::size_t>{0});
}

// Every id of every subsystem's table has its text.
TEST(TextTable, EveryIdHasItsText) {
    for (int i = 0; i < static_cast<int>(CalcText::Count); ++i)
        EXPECT_NE(calcText(static_cast<CalcText>(i)), "") << "CalcText " << i;
    for (int i = 0; i < static_cast<int>(AvisoText::Count); ++i)
        EXPECT_NE(avisoText(static_cast<AvisoText>(i)), "") << "AvisoText " << i;
    for (int i = 0; i < static_cast<int>(CalcList::Count); ++i)
        EXPECT_FALSE(calcList(static_cast<CalcList>(i)).empty()) << "CalcList " << i;
    for (int i = 0; i < static_cast<int>(ShellText::Count); ++i)
        EXPECT_NE(shellText(static_cast<ShellText>(i)), "") << "ShellText " << i;
    for (int i = 0; i < static_cast<int>(DocumentText::Count); ++i)
        EXPECT_NE(documentText(static_cast<DocumentText>(i)), "") << "DocumentText " << i;
    for (int i = 0; i < static_cast<int>(CommandLineText::Count); ++i)
        EXPECT_NE(commandLineText(static_cast<CommandLineText>(i)), "") << "CommandLineText " << i;
    for (int i = 0; i < static_cast<int>(AppText::Count); ++i)
        EXPECT_NE(appText(static_cast<AppText>(i)), "") << "AppText " << i;
    for (int i = 0; i < static_cast<int>(ReportText::Count); ++i)
        EXPECT_NE(reportText(static_cast<ReportText>(i)), "") << "ReportText " << i;
    for (int i = 0; i < static_cast<int>(HelpText::Count); ++i)
        EXPECT_NE(helpText(static_cast<HelpText>(i)), "") << "HelpText " << i;
}

} // namespace
} // namespace trinca
