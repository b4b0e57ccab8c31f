/*
 * Picks a count's plural form by an included rule and fills numbered placeholders in one
 * left-to-right pass.
 */
#include "base/TextTable.h"

namespace trinca {

std::size_t pluralForm(unsigned long n){
#include "texts/PluralForm.inc"
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                // With the loop's own ++i this passes all three characters of "{1}"; a "{2}"
                // inside an inserted value stays literal.
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace trinca
