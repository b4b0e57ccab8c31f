#pragma once

#include <cmath>

namespace trinca {

// pi/180 as the calculators have always used it: the single-precision value, not a double that
// would move the last bit of every result.
inline constexpr float kGradosARadianes = 0.017453292f;

// A stored angle of exactly 0 is replaced by this one before computing, so that the sine in the
// top-over formulas never divides by zero through the angle alone.
inline constexpr float kAnguloRespaldo = 0.1f;

// The sine and cosine are taken in double and rounded once to float; the formulas' results were
// fixed with exactly this rounding, and a float-only library routine may differ in the last bit.
inline float sinf32(float radianes) {
    return static_cast<float>(std::sin(static_cast<double>(radianes)));
}

inline float cosf32(float radianes) {
    return static_cast<float>(std::cos(static_cast<double>(radianes)));
}

// -0 compares equal to 0 and is replaced as well; NaN is not.
inline float anguloConRespaldo(float grados) {
    return grados == 0.0f ? kAnguloRespaldo : grados;
}

} // namespace trinca
