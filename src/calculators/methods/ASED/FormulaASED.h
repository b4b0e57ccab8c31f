#pragma once

#include "base/Transporte.h"

namespace trinca {

// Top-over lashing against longitudinal sliding: number of lashings, each tensioned with STF.
struct FormulaASEDInputs {
    float rozamiento = 0.0f;                       // friction coefficient
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // degrees against the platform
    float stf = 0.0f;                              // daN
    Transporte transporte = Transporte::Carretera; // whose coefficients
    float bloqueo = 0.0f; // daN the blocking takes forward; 0 leaves the formula as it was
};

struct FormulaASEDResult {
    float angulo = 0.0f; // degrees actually used; the caller stores it back
    float radianes = 0.0f;
    float seno = 0.0f;
    float numerador = 0.0f;   // (0.8 - mu) * (m * g)
    float denominador = 0.0f; // ((mu + mu) * sin a) * (STF * 10)
    float resultado = 0.0f;   // lashings, unrounded, clamped at 0 unless NaN
};

FormulaASEDResult computeASED(const FormulaASEDInputs& in);

} // namespace trinca
