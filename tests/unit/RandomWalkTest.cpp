#include "TestApp.h"
#include "ui/Failures.h"

#include <gtest/gtest.h>
#include <random>

namespace trinca {
namespace {

// A user who taps, types and picks at random, with texts a careless or hostile hand might enter:
// whatever happens, the application answers, keeps a screen (or has quit) and nothing crashes.
TEST(RandomWalk, NoSequenceOfUserActionsBreaksTheApplication) {
    const std::vector<std::string> texts = {
        "",      "0",        "-0",         "1e+05",  "1e39",   "0,45",       "90.01", "-5",
        "nan",   "inf",      "abc",        "1.2.3",  "  12  ", "\n",         "\\",    "../x",
        "1e-50", "99999999", "2147483648", "camión", "ME-0",   "General  33"};
    for (unsigned seed : {1u, 2u, 3u}) {
        test::TempDir dir;
        std::filesystem::create_directories(dir.path() / "documentos");
        test::TestApp t(dir.path());
        std::mt19937 rng(seed);
        auto pick = [&](std::size_t n) {
            return static_cast<std::size_t>(
                std::uniform_int_distribution<std::size_t>(0, n - 1)(rng));
        };
        for (int step = 0; step < 4000; ++step) {
            App& app = t.app();
            if (app.closed() || pick(200) == 0) {
                app.restart();
                continue;
            }
            const auto& elements = app.current()->elements;
            if (elements.empty() || pick(10) == 0) {
                app.advanceTime(static_cast<long long>(pick(3'000'000)));
                continue;
            }
            const Element e = elements[pick(elements.size())];
            try {
                switch (e.kind) {
                case ElementKind::Button:
                    app.userCall(e.action);
                    break;
                case ElementKind::TextField:
                    app.userType(e.name, texts[pick(texts.size())]);
                    break;
                case ElementKind::DropDown:
                    app.userSelect(e.name, static_cast<int>(pick(e.options.size() + 1)));
                    break;
                case ElementKind::CheckBox:
                    app.userCheck(e.name, pick(2) == 0);
                    break;
                case ElementKind::RowList:
                    app.userRow(e.name, static_cast<int>(pick(e.rows.size() + 2)));
                    break;
                default:
                    app.advanceFrames(1);
                    break;
                }
            } catch (const InputError&) {
                // A hidden button or a row that is not there: nobody could have done it.
            }
            ASSERT_TRUE(app.closed() || app.current()) << "seed " << seed << " step " << step;
        }
    }
}

} // namespace
} // namespace trinca
