#include "calculators/ComputeHandlers.h"

#include "base/NumberText.h"

namespace trinca {

std::int32_t shownCount(float value) {
    const std::int32_t n = roundUpCount(value);
    return n < 0 ? 0 : n;
}

} // namespace trinca
