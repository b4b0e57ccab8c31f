#include "calculators/ResultAdvice.h"

#include "calculators/CalculatorTable.h"
#include "ui/App.h"

#include <algorithm>

namespace trinca {

namespace {

void show(App& app, const Avisos& avisos) {
    if (!app.findElement(kTextAviso))
        return;
    std::string text;
    for (const auto& a : avisos)
        text += (text.empty() ? "" : "\n") + a.texto;
    app.setText(kTextAviso, text);
}

bool inputsDiffer(const CalculatorSpec& spec, const CalculatorState& a, const CalculatorState& b) {
    for (const auto& in : spec.inputs)
        if (a.*in.field != b.*in.field)
            return true;
    // The LC bounds read the STF field again, on screens where LC is not among the inputs too.
    return a.stf != b.stf || a.lc != b.lc;
}

} // namespace

void computeWithAdvice(App& app, const CalculatorSpec& spec) {
    spec.compute(app);
    CalculatorState& st = app.session()[spec.id];
    st.avisos = spec.advice ? spec.advice(st) : Avisos{};
    show(app, st.avisos);
}

bool clearStaleResults(App& app, const CalculatorSpec& spec, const CalculatorState& before) {
    CalculatorState& st = app.session()[spec.id];
    if (!inputsDiffer(spec, before, st))
        return false;
    for (const auto& r : spec.results)
        if (app.findElement(r.element))
            app.setText(r.element, r.initialText);
    st.avisos.clear();
    show(app, st.avisos);
    return true;
}

void replaceAdvice(App& app, const CalculatorSpec& spec, const std::string& code,
                   const std::optional<Aviso>& aviso) {
    Avisos& avisos = app.session()[spec.id].avisos;
    std::erase_if(avisos, [&](const Aviso& a) { return a.codigo == code; });
    if (aviso)
        avisos.insert(avisos.begin(), *aviso);
    show(app, avisos);
}

void clearAdvice(App& app, const CalculatorSpec& spec) {
    app.session()[spec.id].avisos.clear();
    show(app, {});
}

} // namespace trinca
