#pragma once

#include "platform/Platform.h"

namespace trinca {

struct ScreenDef;
struct CalculatorSpec;

// Adds the angle capture from the device's tilt to a calculator screen whose row names angle
// fields for it; the other screens are left as they are.
void addAngleCapture(ScreenDef& def, const CalculatorSpec& spec);

// The tilt in degrees: the elevation of the device's x axis above the horizontal, with the
// factor 57.3 rather than 180/pi, so a quarter turn reads 90.0066.
double tiltPitch(Acceleration a);

// The angle a capture writes for a tilt: hundredths of a degree rounded to the nearest, ties to
// the even neighbour, without the sign.
float capturedAngle(double pitch);
// The same from the tilt already scaled to hundredths, where the ties show.
float angleFromHundredths(float hundredths);

} // namespace trinca
