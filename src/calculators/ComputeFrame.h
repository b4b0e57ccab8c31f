#pragma once

// The evaluation and the calculate action every method shares, made from the unit's
// MethodCalculation: the row names `evaluateMethod<kXYZCalculation>` and
// `computeMethod<kXYZCalculation>`.

#include "calculators/ComputeHandlers.h"
#include "calculators/MethodCalculation.h"
#include "ui/App.h"

#include <type_traits>

namespace trinca {

// The formula on the state's inputs, into its record; the angles it used go back.
template <const auto& C> void evaluateMethod(CalculatorState& s) {
    using M = std::remove_cvref_t<decltype(C)>;
    auto& st = stateAs<typename M::State>(s);
    const typename M::Record r = C.formula(st);
    st.ultimo = r;
    st.imposible = C.impossible(r);
    st.angulo = r.angulo;
    if constexpr (requires { r.angulob; })
        st.angulob = r.angulob;
}

void writeLabel(App& app, const LabelWrite& w);

// The calculate action: the formula once, then the trace, the results and the labels from the
// record, in the unit's order.
template <const auto& C> void computeMethod(App& app) {
    using M = std::remove_cvref_t<decltype(C)>;
    auto& st = stateAs<typename M::State>(app.session(), C.id);
    st.transporte = transporteElegido(app);
    evaluateMethod<C>(st);
    const typename M::Record& r = st.ultimo;
    const ComputeOutput out = C.output(st, r);
    int stage = 0;
    const auto store = [&](int s) {
        for (const auto& v : C.results)
            if (v.stage == s)
                st.*v.field = r.*v.fromRecord;
    };
    for (const ComputeStep& step : out.steps) {
        if (const auto* t = std::get_if<TraceLine>(&step)) {
            app.log(t->line());
            continue;
        }
        store(stage++);
        writeLabel(app, std::get<LabelWrite>(step));
    }
    store(stage);
    if (!out.prefKey.empty())
        app.prefs().setString(out.prefKey, out.prefText);
}

} // namespace trinca
