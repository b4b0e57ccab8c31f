#include "TestApp.h"
#include "calculators/CalculatorTable.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// Where each quantity comes on every calculator: surface and µ, mass, angles, rating, dimensions.
const std::vector<std::string> kOrder = {
    "InputRozamiento", "InputMasa", "InputAngulo", "InputAnguloB", "InputAngulob",
    "InputSTF",        "InputLC",   "InputLargo",  "InputAncho",   "InputAlto"};

std::size_t rank(const std::string& name) {
    return std::size_t(std::find(kOrder.begin(), kOrder.end(), name) - kOrder.begin());
}

TEST(CalculatorLayout, OneFieldOrderUnusedFieldsFoldedHelpsBesideTheirFields) {
    for (const auto& spec : calculatorSpecs()) {
        SCOPED_TRACE(spec.code);
        // A method with a screen of its own lays out its own fields.
        if (spec.screen)
            continue;
        TestApp t;
        t.toCalculator(spec.menuHandler());
        const auto& elements = t->current()->elements;
        std::vector<std::size_t> used, unused;
        for (const Element& e : elements) {
            // The blocking section's fields have a fold of their own, after the lashing fields.
            if (e.kind == ElementKind::TextField && e.fold != "bloqueo") {
                ASSERT_LT(rank(e.name), kOrder.size()) << e.name;
                (e.fold.empty() ? used : unused).push_back(rank(e.name));
                const bool isUnused =
                    std::any_of(spec.inputs.begin(), spec.inputs.end(), [&](const InputSpec& in) {
                        return in.unused && inputElement(in.quantity) == e.name;
                    });
                EXPECT_EQ(!e.fold.empty(), isUnused) << e.name;
            }
            // A help beside a field sits with it, folded or not, and names it.
            if (!e.helpFor.empty()) {
                const Element* field = t->current()->find(e.helpFor);
                ASSERT_TRUE(field) << e.name;
                EXPECT_EQ(e.fold, field->fold) << e.name;
                EXPECT_EQ(e.text.rfind("Ayuda: ", 0), 0u) << e.name;
            }
        }
        EXPECT_TRUE(std::is_sorted(used.begin(), used.end()));
        EXPECT_TRUE(std::is_sorted(unused.begin(), unused.end()));
        const bool anyUnused = std::any_of(spec.inputs.begin(), spec.inputs.end(),
                                           [](const InputSpec& in) { return in.unused; });
        EXPECT_EQ(t->current()->def->folds.count("noUsados"), anyUnused ? 1u : 0u);
        EXPECT_EQ(t->current()->def->folds.count("bloqueo"), spec.bloqueo.empty() ? 0u : 1u);
        // The calculate button and the results are in the bar.
        for (const Element& e : elements) {
            if (e.name == "BotonCalcular" || e.name.rfind("TextResultado", 0) == 0 ||
                e.name == "TextAviso") {
                EXPECT_TRUE(e.docked) << e.name;
            }
        }
    }
}

// ASED keeps β, with its capture button, folded away: its formula does not use it.
TEST(CalculatorLayout, TheSlidingScreenFoldsBetaWithItsCaptureButton) {
    TestApp t;
    t.toCalculator("AbrirPantallaASED");
    EXPECT_EQ(t->element("InputAnguloB").fold, "noUsados");
    EXPECT_EQ(t->element("BotonTomarBeta").fold, "noUsados");
    EXPECT_EQ(t->element("BotonTomarAlfa").fold, "");
    EXPECT_EQ(t->element("BotonAbrirAyudaMasa").helpFor, "InputMasa");
}

} // namespace
} // namespace trinca
