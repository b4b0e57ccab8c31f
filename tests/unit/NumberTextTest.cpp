#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

float fromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The text form is laid out by hand over fmt's digits; the standard library's to_chars is the
// reference wherever it exists. A stride through every bit pattern reaches every exponent, both
// signs, subnormals, and the layout switches between fixed and scientific notation.
TEST(NumberText, FormatsAsToCharsDoes) {
    auto expectSame = [](float v) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        ASSERT_EQ(ec, std::errc{});
        ASSERT_EQ(formatFloat(v), std::string(buffer, end)) << std::string(buffer, end);
    };
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099)
        expectSame(fromBits(static_cast<std::uint32_t>(bits)));
    for (float v :
         {0.0f, -0.0f, 1e5f, 1e-4f, 1e15f, 1e16f, 123456.0f, 1234567.0f, 0.001f,
          std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
          std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()})
        expectSame(v);
    for (int i = 0; i <= 100000; ++i)
        expectSame(static_cast<float>(i) / 1000.0f);
}

TEST(NumberText, FormatsDoublesAsToCharsDoes) {
    auto expectSame = [](double v) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        ASSERT_EQ(ec, std::errc{});
        ASSERT_EQ(formatDouble(v), std::string(buffer, end)) << std::string(buffer, end);
    };
    std::uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 200000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        double d;
        std::memcpy(&d, &x, sizeof d);
        expectSame(d);
        expectSame(static_cast<double>(x % 100000000000000000ull) / 1000.0);
        expectSame(static_cast<double>(x >> 20));
    }
    for (double v :
         {0.0, 1e22, 1e23, 123456789012345678.0, 0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308})
        expectSame(v);
}

// Reading agrees with the standard library bit for bit on what the text form writes and on
// typed decimals with many digits.
TEST(NumberText, ReadsAsFromCharsDoes) {
    auto expectSame = [](const std::string& text) {
        float reference = 0.0f;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), reference);
        if (ec != std::errc{})
            return;
        auto v = parseNumber(text);
        ASSERT_TRUE(v.has_value()) << text;
        ASSERT_EQ(std::memcmp(&*v, &reference, sizeof reference), 0) << text;
    };
    for (std::uint64_t bits = 0; bits < 0x7f800000u; bits += 65537) {
        float f = fromBits(static_cast<std::uint32_t>(bits));
        expectSame(formatFloat(f));
        expectSame(formatFloat(-f));
    }
    std::uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::string digits = std::to_string(x % 100000000000ull);
        expectSame(digits.substr(0, digits.size() / 2) + "." + digits.substr(digits.size() / 2));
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

TEST(NumberText, AmountsHaveADecimalCommaAndGroupedThousands) {
    const std::string nb = "\u00A0";
    const std::pair<float, std::string> amounts[] = {
        {0.0f, "0"},
        {0.45f, "0,45"},
        {999.0f, "999"},
        {2500.0f, "2" + nb + "500"},
        {1234.5f, "1" + nb + "234,5"},
        {-1234567.0f, "-1" + nb + "234" + nb + "567"},
        {1e10f, "1e+10"},
        {2.5e9f, "2,5e+09"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& [value, text] : amounts)
        EXPECT_EQ(formatAmount(value), text) << value;
    EXPECT_EQ(formatGroupedInt(-1000), "-1" + nb + "000");
    EXPECT_EQ(formatGroupedInt(std::numeric_limits<std::int32_t>::min()),
              "-2" + nb + "147" + nb + "483" + nb + "648");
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

namespace trinca {
namespace {

// A field's text as a Spanish user writes it: digit groups apart, a unit behind, and the
// thousands point that the Parts read as decimals, offered as the other reading.
TEST(ReadField, SpanishFormsAndThePartsFormsUnchanged) {
    using Q = FieldQuantity;
    const std::optional<float> none;
    struct Case {
        const char* text;
        Q quantity;
        std::optional<float> value;
        std::optional<float> thousands;
    };
    const Case cases[] = {
        // The Parts' forms read as before.
        {"1000", Q::Mass, 1000.0f, none},
        {"0.45", Q::Other, 0.45f, none},
        {"0,45", Q::Other, 0.45f, none},
        {"  2,5 ", Q::Other, 2.5f, none},
        {"1e+05", Q::Mass, 100000.0f, none},
        {"abc", Q::Mass, none, none},
        {"", Q::Mass, none, none},
        {"1.2.3", Q::Mass, none, none},
        // Digit groups apart, with a blank, a no-break space or a narrow one.
        {"12 000", Q::Mass, 12000.0f, none},
        {"1 234 567", Q::Other, 1234567.0f, none},
        {"12\u00A0000", Q::Force, 12000.0f, none},
        {"12\u202F000,5", Q::Mass, 12000.5f, none},
        {"1 23", Q::Mass, none, none},
        {"12 0000", Q::Mass, none, none},
        // Units behind the number, in the field's own quantity only.
        {"10000 kg", Q::Mass, 10000.0f, none},
        {"10000kg", Q::Mass, 10000.0f, none},
        {"10 t", Q::Mass, 10000.0f, none},
        {"1,5 T", Q::Mass, 1500.0f, none},
        {"12 000 kg", Q::Mass, 12000.0f, none},
        {"500 daN", Q::Force, 500.0f, none},
        {"5 kN", Q::Force, 500.0f, none},
        {"10 t", Q::Force, none, none},
        {"5 kN", Q::Mass, none, none},
        {"70 kg", Q::Other, none, none},
        {"t", Q::Mass, none, none},
        {"kg", Q::Mass, none, none},
        // A point before exactly three digits in a mass or force: the Parts' reading, and the
        // other.
        {"10.000", Q::Mass, 10.0f, 10000.0f},
        {"1.500", Q::Force, 1.5f, 1500.0f},
        {"10.000 kg", Q::Mass, 10.0f, 10000.0f},
        {"10,000", Q::Mass, 10.0f, none},
        {"10.00", Q::Mass, 10.0f, none},
        {"10.0000", Q::Mass, 10.0f, none},
        {"1234.567", Q::Mass, 1234.567f, none},
        {"10.000", Q::Other, 10.0f, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldReading r = readField(c.text, c.quantity);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.thousands, c.thousands);
    }
}

} // namespace
} // namespace trinca
