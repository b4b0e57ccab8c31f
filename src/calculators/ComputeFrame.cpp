/*
 * Turns the steps of a calculate action's output into text: trace lines for the log and result
 * labels for the screen.
 */
#include "calculators/ComputeFrame.h"

#include "base/NumberText.h"
#include "calculators/Advice.h"

namespace trinca {

// A value that is neither a float nor an int32 adds nothing: the line is the text alone.
std::string TraceLine::line() const {
    return std::visit(
        [&](auto v) -> std::string {
            using V = decltype(v);
            if constexpr (std::is_same_v<V, float>)
                return text + formatFloat(v);
            else if constexpr (std::is_same_v<V, std::int32_t>)
                return text + formatInt(v);
            else
                return text;
        },
        value);
}

void writeLabel(App& app, const LabelWrite& w) {
    app.setText(resultElement(w.label),
                etiquetaCuenta(w.text, w.textImpossible, w.value, w.impossible));
}

} // namespace trinca
