#pragma once

#include "base/Transporte.h"

namespace trinca {

// Direct diagonal lashing: the lashing capacity each of the four lashings needs, and the
// recommended capacity, never below 2000 daN.
struct FormulaADDInputs {
    float rozamiento = 0.0f;                       // friction coefficient
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // alpha, degrees against the platform
    float angulob = 0.0f;                          // beta, degrees in the platform's plane
    Transporte transporte = Transporte::Carretera; // whose coefficients
    float bloqueo = 0.0f; // daN the blocking takes forward; 0 leaves the formula as it was
};

struct FormulaADDResult {
    float angulo = 0.0f; // degrees actually used; the caller stores them back
    float angulob = 0.0f;
    float radianesAlfa = 0.0f;
    float radianesBeta = 0.0f;
    float senoAlfa = 0.0f;
    float cosenoAlfa = 0.0f;
    float cosenoBeta = 0.0f;
    float bloque1 = 0.0f;               // (m * (0.8 - 0.75 mu)) * g
    float s = 0.0f;                     // one lashing's share of the restraint
    float bloque3 = 0.0f;               // s + s
    float resultado = 0.0f;             // daN, unrounded, may be negative
    float resultado_recomendado = 0.0f; // resultado, raised to 2000 unless NaN
};

FormulaADDResult computeADD(const FormulaADDInputs& in);

} // namespace trinca
