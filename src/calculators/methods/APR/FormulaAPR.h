#pragma once

#include "base/Transporte.h"

namespace trinca {

// Spring lashing: the number of pairs of straps, with the longitudinal coefficient 0.8.
struct FormulaAPRInputs {
    float rozamiento = 0.0f;                       // friction coefficient
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // alpha, degrees
    float angulob = 0.0f;                          // beta, degrees
    float stf = 0.0f;                              // lashing capacity LC of one strap, daN
    Transporte transporte = Transporte::Carretera; // whose coefficients
    float bloqueo = 0.0f; // daN the blocking takes forward; 0 leaves the formula as it was
};

struct FormulaAPRResult {
    float angulo = 0.0f; // degrees actually used; the caller stores them back
    float angulob = 0.0f;
    float radianesAlfa = 0.0f;
    float radianesBeta = 0.0f;
    float senoAlfa = 0.0f;
    float cosenoAlfa = 0.0f;
    float cosenoBeta = 0.0f;
    float bloque1 = 0.0f; // (m * g) * (0.8 - 0.75 mu)
    float f = 0.0f;       // (LC * 2) * 10, the pair's capacity in N
    float bloque2 = 0.0f;
    float resultado = 0.0f; // pairs, unrounded, not clamped
};

FormulaAPRResult computeAPR(const FormulaAPRInputs& in);

} // namespace trinca
