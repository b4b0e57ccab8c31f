#pragma once

#include "platform/PrintRecord.h"
#include "ui/Screen.h"

#include <string>

namespace trinca {

class App;
struct CalculatorSpec;

// The identification form of a report screen, folded under its title: tractor and trailer
// plates, body code, load reference, place and driver, each optional. Its fields end their
// editing with the action named.
void addIdentificationForm(ScreenDef& def, const std::string& onEndEdit);

// What a new print starts with: the plates, body code and driver remembered from the last
// print (across restarts), the body code of the calculator's blocking section when it names
// one; load reference and place belong to one print and start empty.
PrintIdentification startingIdentification(App& app, const CalculatorSpec& printed);

// The form shows the identification; hidden, it shows nothing (a print from the history keeps
// what it was printed with).
void showIdentificationForm(App& app, const PrintIdentification& id, bool shown);

// What the form holds now, each entry without the blanks around it.
PrintIdentification typedIdentification(App& app);

// Keeps what is remembered across prints.
void rememberIdentification(App& app, const PrintIdentification& id);

// The identification in one line, for a history row: "" when nothing was given.
std::string identificationLine(const PrintIdentification& id);

} // namespace trinca
