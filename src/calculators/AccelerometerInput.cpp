#include "calculators/AccelerometerInput.h"

namespace trinca {

void addAngleCapture(ScreenDef&, const CalculatorSpec&) {}

} // namespace trinca
