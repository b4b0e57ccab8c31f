#pragma once

#include "base/TextTable.h"
#include "calculators/MethodCalculation.h"
#include "calculators/methods/AS/FormulaAS.h"

namespace trinca {

class App;
struct MethodReport;

// The method's own texts, "AS.ID" in po/es.po (calculators/README.md, step 3).
enum class ASText {
    Titulo,
    Detalle,
    Vuelco,
    VuelcoImposible,
    Deslizamiento,
    DeslizamientoImposible,
    Recomendado,
    RecomendadoImposible,
    Count
};
TRINCA_UNIT_TEXTS(ASText);

// What the sliding-and-tipping calculator keeps: the common fields, the record of its last
// calculation and its results as its labels showed them.
struct ASState : CalculatorState {
    FormulaASResult ultimo{}; // the formula's values
    bool imposible = false;   // no number of such lashings holds the load
    // The results, unrounded, stored stage by stage as the labels show them, under the names
    // of the state query and the JSON.
    float asevt1_resultado = 0.0f;
    float asevt2_resultado = 0.0f;
    float asevl_resultado = 0.0f;
    float asev_resultado = 0.0f;
    float asedl_resultado = 0.0f;
    float asedt_resultado = 0.0f;
    float ased_resultado = 0.0f;
    float as_resultado = 0.0f;
};

// Its formula, results, labels and trace (ComputeAS.cpp).
extern const MethodCalculation<ASState, FormulaASResult> kASCalculation;

// Its report: the keys its print writes and the blocks built from them (ReportAS.cpp).
MethodReport reportAS();

} // namespace trinca
