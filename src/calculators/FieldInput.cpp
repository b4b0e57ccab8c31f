#include "calculators/FieldInput.h"

#include "base/NumberText.h"
#include "ui/App.h"

namespace trinca {

float readNumberField(App& app, const std::string& element, float stored) {
    std::string typed = app.text(element);
    if (auto v = parseNumber(typed))
        return *v;
    app.setText(element, formatFloat(stored));
    throw HandlerFailure("\"" + typed + "\" no es un número en " + element);
}

} // namespace trinca
