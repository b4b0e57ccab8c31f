#pragma once

#include "base/Transporte.h"

namespace trinca {

// Top-over lashing against longitudinal tipping on its own screen. Algebraically the AS
// calculator's longitudinal tipping case, but arranged differently, so the two may differ in the
// last bit and treat a zero length differently.
struct FormulaASEVLInputs {
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // degrees against the platform
    float stf = 0.0f;                              // daN
    float alto = 0.0f;                             // m
    float largo = 0.0f;                            // m
    Transporte transporte = Transporte::Carretera; // whose coefficients
};

struct FormulaASEVLResult {
    float angulo = 0.0f; // degrees actually used; the caller stores it back
    float radianes = 0.0f;
    float seno = 0.0f;
    float d = 0.0f;         // vertical component of the two tensions, N
    float q = 0.0f;         // weight over d
    float h = 0.0f;         // (alto / largo) * 0.8 - 1
    float resultado = 0.0f; // lashings, unrounded, clamped at 0 unless NaN
};

FormulaASEVLResult computeASEVL(const FormulaASEVLInputs& in);

} // namespace trinca
