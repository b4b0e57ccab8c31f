#pragma once

#include "calculators/CalculatorState.h"
#include "ui/Screen.h"

#include <string>

namespace trinca {

class App;
struct CalculatorSpec;

// The folded "Bloqueo" section after a calculator's lashing fields, on the methods whose row
// names the walls it credits: none (the default, every figure as without it), the vehicle's
// walls (body code, rated payload, the walls the load stands tight against) or a known force.
// Its elements and handlers join the calculator's screen.
void addBlockingSection(ScreenDef& def, const CalculatorSpec& spec);

// On entering the screen: the class's stored choice on a return, the defaults on a first entry.
void loadBlockingSection(App& app, const CalculatorSpec& spec);

// The section's line under its fields: what each wall or the known force credits, and the
// figure it came from; empty with no blocking.
std::string blockingDescription(const CalculatorSpec& spec, const CalculatorState& st);
void showBlocking(App& app, const CalculatorSpec& spec);

} // namespace trinca
