#include "base/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace trinca {
namespace {

TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.45f, "0.45"}, {1000.0f, "1000"}, {2924.671f, "2924.671"},   {0.1f, "0.1"},
        {-5.0f, "-5"},   {90.01f, "90.01"}, {1.0149589f, "1.0149589"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(c.value), c.text) << c.text;
    // Every text the application writes reads back bit for bit, large and small ones included.
    for (float v : {100000.0f, 1e-4f, 3.0e9f, -2.5e-7f, 2.05e17f})
        EXPECT_EQ(parseNumber(formatFloat(v)), v) << formatFloat(v);
    // Every float between 0 and 100 in steps of 0.01 reads back bit for bit.
    for (int i = 0; i <= 10000; ++i) {
        float v = static_cast<float>(i) / 100.0f;
        auto back = parseNumber(formatFloat(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, v);
    }
}

TEST(NumberText, ParsesWhatADriverTypes) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"0.45", 0.45f},
        {"0,45", 0.45f},
        {"  12 ", 12.0f},
        {"\t70\n", 70.0f},
        {"-5", -5.0f},
        {"+3", 3.0f},
        {",5", 0.5f},
        {"5.", 5.0f},
        {"1000", 1000.0f},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},

        {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt},
        {"1 000", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e39", std::nullopt},
        {"1e-50", 0.0f},
        {"0.00000000000000000000000000000000000000000000000001", 0.0f},
        {"340282346638528859811704183484516925440", 3.40282347e38f},
        {"340282356779733661637539395458142568448", std::nullopt},
    };
    for (const auto& c : cases) {
        auto v = parseNumber(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << '"' << c.text << '"';
        }
    }
}

TEST(NumberText, RoundsUpWithSaturation) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        std::int32_t count;
    };
    const Case cases[] = {
        {1.01496f, 2},
        {2.0f, 2},
        {std::nextafter(2.0f, 3.0f), 3},
        {0.0f, 0},
        {-0.0f, 0},
        {-0.5f, 0},
        {-1.7348f, -1},
        {inf, 2147483647},
        {-inf, -2147483647 - 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {2147483520.0f, 2147483520},
        {2147483648.0f, 2147483647},
        {2.05e17f, 2147483647},
        {-2147483648.0f, -2147483647 - 1},
        {-3.0e9f, -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundUpCount(c.value), c.count) << formatFloat(c.value);
    EXPECT_EQ(formatInt(-2147483647 - 1), "-2147483648");
}

} // namespace
} // namespace trinca
