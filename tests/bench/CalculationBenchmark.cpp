// Each method's calculation, beside the keystroke: the formula alone, so that a slower formula
// shows, and the calculate press through the core (formula, result texts, advice, the stored
// result), one of each per method in the method menu's order.
#include "TestApp.h"
#include "calculators/CalculatorTable.h"
#include "calculators/methods/ADD/FormulaADD.h"
#include "calculators/methods/ADR/FormulaADR.h"
#include "calculators/methods/AEB/FormulaAEB.h"
#include "calculators/methods/APR/FormulaAPR.h"
#include "calculators/methods/AS/FormulaAS.h"
#include "calculators/methods/ASED/FormulaASED.h"
#include "calculators/methods/ASEVL/FormulaASEVL.h"

#include <benchmark/benchmark.h>
#include <string>

using trinca::test::TestApp;

namespace {

// Inputs are laundered through DoNotOptimize so the call is neither folded nor hoisted.
template <class Inputs, class Compute> void formula(benchmark::State& state, Inputs in, Compute f) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        auto r = f(in);
        benchmark::DoNotOptimize(r);
    }
}

// A load of 2 t on a surface of µ 0.3, lashed at 60° (and 30° in the platform's plane).
void registerFormulas() {
    using namespace trinca;
    benchmark::RegisterBenchmark("formula/ASED", [](benchmark::State& s) {
        formula(s, FormulaASEDInputs{.rozamiento = 0.3f, .masa = 2000, .angulo = 60, .stf = 400},
                computeASED);
    });
    benchmark::RegisterBenchmark("formula/ADD", [](benchmark::State& s) {
        formula(s, FormulaADDInputs{.rozamiento = 0.3f, .masa = 2000, .angulo = 60, .angulob = 30},
                computeADD);
    });
    benchmark::RegisterBenchmark("formula/ADR", [](benchmark::State& s) {
        formula(s, FormulaADRInputs{.rozamiento = 0.3f, .masa = 2000, .angulo = 60}, computeADR);
    });
    benchmark::RegisterBenchmark("formula/AEB", [](benchmark::State& s) {
        formula(s,
                FormulaAEBInputs{
                    .rozamiento = 0.3f, .masa = 2000, .angulo = 60, .angulob = 30, .stf = 2000},
                computeAEB);
    });
    benchmark::RegisterBenchmark("formula/APR", [](benchmark::State& s) {
        formula(s,
                FormulaAPRInputs{
                    .rozamiento = 0.3f, .masa = 2000, .angulo = 60, .angulob = 30, .stf = 2000},
                computeAPR);
    });
    benchmark::RegisterBenchmark("formula/AS", [](benchmark::State& s) {
        formula(s,
                FormulaASInputs{.rozamiento = 0.3f,
                                .masa = 2000,
                                .angulo = 60,
                                .stf = 400,
                                .lc = 2000,
                                .ancho = 1.2f,
                                .alto = 2.4f,
                                .largo = 1.2f},
                computeAS);
    });
    benchmark::RegisterBenchmark("formula/ASEVL", [](benchmark::State& s) {
        formula(
            s,
            FormulaASEVLInputs{.masa = 2000, .angulo = 60, .stf = 400, .alto = 2.4f, .largo = 1.2f},
            computeASEVL);
    });
}

// The calculate button of the method's screen, on its default inputs, pressed again and again
// as a user does.
void registerPresses() {
    for (const trinca::CalculatorSpec& spec : trinca::calculatorSpecs()) {
        benchmark::RegisterBenchmark(("press/" + spec.cliName).c_str(),
                                     [&spec](benchmark::State& state) {
                                         TestApp app;
                                         app.toCalculator(spec.menuHandler());
                                         if (app.screen() != spec.screenName())
                                             std::abort();
                                         for (auto _ : state)
                                             app->userCall(spec.computeHandler());
                                     });
    }
}

const bool registered = (registerFormulas(), registerPresses(), true);

} // namespace
