#pragma once

#include "base/Aviso.h"
#include "calculators/CalculatorState.h"

#include <optional>
#include <string>

namespace trinca {

class App;
struct CalculatorSpec;

// The label below a calculator's results that holds its advice, one line each.
inline constexpr const char* kTextAviso = "TextAviso";
// The headline at the top of the result bar: the calculation's answer, with its sign.
inline constexpr const char* kTextRespuesta = "TextRespuesta";
// The button that takes a field's other reading ("10.000" as 10 000), shown while the advice
// offers it, and its action.
inline constexpr const char* kBotonOtraLectura = "BotonOtraLectura";
inline constexpr const char* kUsarOtraLectura = "UsarOtraLectura";
// The caption between the answer and the method's own result labels.
inline constexpr const char* kTextCalculoMetodo = "TextCalculoMetodo";

// Runs the calculator's compute action, then shows the advice on what it computed and the answer
// drawn from both.
void computeWithAdvice(App& app, const CalculatorSpec& spec);

// A result stays on screen only while it matches the stored inputs: when one of them changed
// since `before`, every result label returns to its initial text and the advice is cleared.
// Returns whether that happened.
bool clearStaleResults(App& app, const CalculatorSpec& spec, const CalculatorState& before);

// Puts one piece of advice in place of any earlier one with the same code (none: removes it),
// first in the list, and shows the list.
void replaceAdvice(App& app, const CalculatorSpec& spec, const std::string& code,
                   const std::optional<Aviso>& aviso);

// Under a field: what was wrong with its typed text (none: it now reads well). A text that does
// not read stays marked until the next valid entry, whatever a computation says.
void markFieldText(App& app, const std::string& element, const std::optional<std::string>& error);

// A field's text that did not read as a number: the results made stale by the edit go, and the
// advice and the field say what was typed and which value stays. And once it reads again: both
// forget it.
void adviseUnreadText(App& app, const CalculatorSpec& spec, const CalculatorState& before,
                      const std::string& element, const std::string& typed, float kept);
void adviseReadText(App& app, const CalculatorSpec& spec, const std::string& element);

// Empties the advice, as a freshly loaded screen shows it.
void clearAdvice(App& app, const CalculatorSpec& spec);

} // namespace trinca
