#pragma once

#include "base/Transporte.h"

namespace trinca {

// Direct straight lashing: the lashing capacity each lashing needs with the load blocked
// longitudinally (coefficient 0.5), blocked transversely (0.8) and not blocked (1).
struct FormulaADRInputs {
    float rozamiento = 0.0f;                       // friction coefficient
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // degrees against the platform
    Transporte transporte = Transporte::Carretera; // whose coefficients
    float bloqueoCostado = 0.0f;      // daN blocking sideways, for the lashings across (r1)
    float bloqueoLongitudinal = 0.0f; // daN blocking forward, for the lashings lengthwise (r2)
};

struct FormulaADRResult {
    float angulo = 0.0f; // degrees actually used; the caller stores it back
    float radianes = 0.0f;
    float seno = 0.0f;
    float coseno = 0.0f;
    float q = 0.0f;       // mu * 0.75
    float bloque1 = 0.0f; // coefficient 0.5
    float bloque2 = 0.0f; // coefficient 0.8
    float bloque3 = 0.0f; // coefficient 1
    float s = 0.0f;
    float d = 0.0f; // s + s
    // daN, unrounded, each clamped at 0 unless NaN.
    float r1 = 0.0f; // with longitudinal blocking
    float r2 = 0.0f; // with transverse blocking
    float r3 = 0.0f; // without blocking
};

FormulaADRResult computeADR(const FormulaADRInputs& in);

} // namespace trinca
