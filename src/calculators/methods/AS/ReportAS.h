#pragma once

#include "calculators/MethodReport.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The top-over report "AS", which the forward-tipping calculator prints as well: what the two
// share. Each keeps its strengths and its own results under keys of its own, so that neither
// report ever shows a figure the other calculator computed for a different load.
namespace trinca::reportas {

// The report's keys of the common form; `resultado`, the recommended count's text, which both
// calculate actions write.
const PrintKeys& keys();

// The print's keys: the load's, which both write (mass, µ, α, the dimensions), then those.
std::vector<PrintKey> loadKeys(std::initializer_list<PrintKey> rest);

// The data text, with the strengths under those keys.
std::string datos(const PrintRecord& r, std::string_view stfKey, std::string_view lcKey);
// The longitudinal tipping block, with the strength and the result under those keys.
std::string vuelcoLongitudinal(const PrintRecord& r, std::string_view stfKey,
                               std::string_view resultKey);

} // namespace trinca::reportas
