#pragma once

#include "base/NumberText.h"
#include "ui/Failures.h"

#include <string>

namespace trinca {

class App;

// A typed text that does not read as a number; the field shows the kept value again.
struct NotANumber : HandlerFailure {
    NotANumber(std::string element, std::string typed, float kept);

    std::string element;
    std::string typed;
    float kept;
};

// Parses the number typed into a field. When the text is not a number the field shows the
// stored value again, so the screen never shows a number the calculation does not use, and the
// handler fails there with NotANumber (stored values unchanged).
float readNumberField(App& app, const std::string& element, float stored);

// What the field named `element` holds: "InputMasa" a mass, "InputSTF" and "InputLC" a force.
FieldQuantity fieldQuantity(std::string_view element);

} // namespace trinca
