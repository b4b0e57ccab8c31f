/*
 * Parses the number typed into a field, with the field's name deciding which quantity it is read
 * as. Failure is reported by exception, after the stored value is back on screen.
 */
#include "calculators/FieldInput.h"

#include "base/NumberText.h"
#include "ui/App.h"

#include <utility>

namespace trinca {

// The base class is initialised first, so the message is built before element_ and typed_ are
// moved from.
NotANumber::NotANumber(std::string element_, std::string typed_, float kept_)
    : HandlerFailure("\"" + typed_ + "\" no es un número en " + element_),
      element(std::move(element_)), typed(std::move(typed_)), kept(kept_) {}

float readNumberField(App& app, const std::string& element, float stored) {
    std::string typed = app.text(element);
    if (auto v = readField(typed, fieldQuantity(element)).value)
        return *v;
    app.setText(element, formatFloat(stored));
    throw NotANumber(element, typed, stored);
}

FieldQuantity fieldQuantity(std::string_view element) {
    if (element == "InputMasa" || element == "InputCargaUtil")
        return FieldQuantity::Mass;
    if (element == "InputSTF" || element == "InputLC" || element == "InputFuerzaBloqueo")
        return FieldQuantity::Force;
    return FieldQuantity::Other;
}

} // namespace trinca
