#pragma once

#include "base/Transporte.h"

namespace trinca {

// Loop lashing: the number of pairs of lashings, with the transverse coefficient 0.5.
struct FormulaAEBInputs {
    float rozamiento = 0.0f;                       // friction coefficient
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // alpha, degrees
    float angulob = 0.0f;                          // beta, degrees
    float stf = 0.0f;                              // lashing capacity LC of one lashing, daN
    Transporte transporte = Transporte::Carretera; // whose coefficients
    float bloqueo = 0.0f; // daN the blocking takes sideways; 0 leaves the formula as it was
};

struct FormulaAEBResult {
    float angulo = 0.0f; // degrees actually used; the caller stores them back
    float angulob = 0.0f;
    float radianesAlfa = 0.0f;
    float radianesBeta = 0.0f;
    float senoAlfa = 0.0f;
    float cosenoAlfa = 0.0f;
    float senoBeta = 0.0f;
    float bloque1 = 0.0f;   // m * g
    float bloque2 = 0.0f;   // 0.5 - 0.75 mu
    float s = 0.0f;         // the four-term sum of angle factors
    float bloque3 = 0.0f;   // (LC * 10) * s
    float resultado = 0.0f; // pairs, unrounded, not clamped
};

FormulaAEBResult computeAEB(const FormulaAEBInputs& in);

} // namespace trinca
