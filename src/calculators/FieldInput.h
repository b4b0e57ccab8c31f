#pragma once

#include <string>

namespace trinca {

class App;

// Parses the number typed into a field. When the text is not a number the field shows the
// stored value again, so the screen never shows a number the calculation does not use, and the
// handler fails there (stored values unchanged).
float readNumberField(App& app, const std::string& element, float stored);

} // namespace trinca
