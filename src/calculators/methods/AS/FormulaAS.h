#pragma once

#include "base/Transporte.h"

namespace trinca {

// Top-over lashing against sliding and tipping: three tipping cases and two sliding cases, the
// largest count of each kind, and the larger of the two as the recommendation.
struct FormulaASInputs {
    float rozamiento = 0.0f;                       // friction coefficient
    float masa = 0.0f;                             // kg
    float angulo = 0.0f;                           // degrees against the platform
    float stf = 0.0f;                              // daN
    float lc = 0.0f;                               // daN
    float ancho = 0.0f;                            // m
    float alto = 0.0f;                             // m
    float largo = 0.0f;                            // m
    Transporte transporte = Transporte::Carretera; // whose coefficients
    float bloqueoLongitudinal = 0.0f;              // daN blocking forward, for lengthwise sliding
    float bloqueoCostado = 0.0f;                   // daN blocking sideways, for sideways sliding
};

struct FormulaASResult {
    float angulo = 0.0f; // degrees actually used; the caller stores it back
    float radianes = 0.0f;
    float seno = 0.0f;

    // Transverse tipping, each lashing tensioned with STF (cy 0.5, fs 1.1).
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    // Transverse tipping, each lashing tensioned with LC/2 (cy 0.6, fs 1.1).
    float b1 = 0.0f;
    float b2 = 0.0f;
    float b3 = 0.0f;
    // Longitudinal tipping (cx 0.8, fs 1.25).
    float c1 = 0.0f;
    float c2 = 0.0f;
    // Longitudinal sliding (cx 0.8, fs 1.25).
    float d1 = 0.0f;
    float d2 = 0.0f;
    float d3 = 0.0f;

    float asevt1_resultado = 0.0f;
    float asevt2_resultado = 0.0f;
    float asevl_resultado = 0.0f;
    float asev_resultado = 0.0f; // tipping count
    float asedl_resultado = 0.0f;
    float asedt_resultado = 0.0f;
    float ased_resultado = 0.0f; // sliding count
    float as_resultado = 0.0f;   // recommended count
};

FormulaASResult computeAS(const FormulaASInputs& in);

} // namespace trinca
