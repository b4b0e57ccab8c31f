#include "ComputeTest.h"
#include "calculators/StateQuery.h"

#include <set>

namespace trinca::test {
namespace {

// Each method's results are one list: the calculate action stores every one of them, and the
// `state` query answers each under the name the JSON gives it, with no field of the same name
// hiding it.
TEST(ComputeFrame, EveryListedResultIsStoredAndAnswered) {
    constexpr float kSentinel = 12345.0f;
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        if (spec.resultValues.empty())
            continue;
        SCOPED_TRACE(spec.key);
        Calculator calc(spec.id);
        for (const auto& r : spec.resultValues)
            calc.state().*r.field = kSentinel;
        calc.compute();
        std::set<std::string> names;
        for (const auto& f : spec.stateFields)
            names.insert(f.name);
        for (const auto& r : spec.resultValues) {
            SCOPED_TRACE(r.name);
            EXPECT_TRUE(names.insert(r.name).second);
            const float v = calc.state().*r.field;
            EXPECT_NE(v, kSentinel);
            EXPECT_EQ(describeState(calc.app().session(), spec.className(), r.name),
                      formatFloat(v));
        }
    }
}

} // namespace
} // namespace trinca::test
