#pragma once

namespace trinca {

struct ScreenDef;
struct CalculatorSpec;

// Adds the angle capture from the device's tilt to the calculator screens that carry it.
void addAngleCapture(ScreenDef& def, const CalculatorSpec& spec);

} // namespace trinca
