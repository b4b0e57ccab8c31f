// Any text typed into a field: parsing never fails badly, and every value it gives is finite
// and written back as a text that reads as the same bits.
#include "base/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = trinca::parseNumber(text);
    if (!value)
        return 0;
    if (!std::isfinite(*value))
        std::abort();
    const auto again = trinca::parseNumber(trinca::formatFloat(*value));
    if (!again || std::bit_cast<std::uint32_t>(*again) != std::bit_cast<std::uint32_t>(*value))
        std::abort();
    (void)trinca::roundUpCount(*value);
    return 0;
}
