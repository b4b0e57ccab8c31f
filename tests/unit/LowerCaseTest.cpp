#include "documents/SheetCatalogue.h"

#include <gtest/gtest.h>
#include <string>
#include <utf8proc.h>

namespace trinca {
namespace {

// The search lowers with a table generated from utf8proc; the library stays the reference, so a
// newer Unicode in it shows here as the table to generate again (tools/lowercase_table.cpp).
TEST(LowerCase, TableAgreesWithUtf8procOnEveryCodePoint) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp)
        ASSERT_EQ(static_cast<utf8proc_int32_t>(lowerCaseCodePoint(cp)),
                  utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)))
            << std::hex << static_cast<unsigned>(cp);
}

// Decoding accepts and refuses exactly what utf8proc does: every sequence of up to three bytes,
// and four-byte ones around the limits of the code space.
TEST(LowerCase, DecodesAsUtf8procDoes) {
    auto expectSame = [](const std::string& bytes) {
        utf8proc_int32_t cp = 0;
        const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                           static_cast<utf8proc_ssize_t>(bytes.size()), &cp);
        const Utf8Step step = decodeUtf8(bytes);
        if (used <= 0) {
            ASSERT_EQ(step.length, 0u) << std::hex << static_cast<unsigned>(bytes[0] & 0xFF);
        } else {
            ASSERT_EQ(step.length, static_cast<std::size_t>(used));
            ASSERT_EQ(static_cast<utf8proc_int32_t>(step.codePoint), cp);
        }
    };
    for (unsigned a = 0; a < 256; ++a) {
        expectSame(std::string(1, static_cast<char>(a)));
        for (unsigned b = 0; b < 256; ++b) {
            expectSame({static_cast<char>(a), static_cast<char>(b)});
            if (a < 0xE0 || a > 0xF4)
                continue;
            for (unsigned c = 0; c < 256; ++c) {
                expectSame({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                if (a >= 0xF0)
                    for (unsigned d : {0x00u, 0x7Fu, 0x80u, 0xBFu, 0xC0u})
                        expectSame({static_cast<char>(a), static_cast<char>(b),
                                    static_cast<char>(c), static_cast<char>(d)});
            }
        }
    }
}

} // namespace
} // namespace trinca
