#pragma once

#include "platform/Platform.h"

namespace trinca {

// What the sensors' library (AccelerometerModule.cpp) gives: the device's accelerometer through
// QtSensors, in units of g with the signs the core's tilt formulas expect (lying on its back the
// device reads z = -1).
class AccelerometerReader {
  public:
    virtual ~AccelerometerReader() = default;
    // False when no backend answers, e.g. on a desktop without a sensor.
    virtual bool available() const = 0;
    virtual Acceleration reading() const = 0;
};

// The name of that library's entry point: AccelerometerReader* ().
inline constexpr const char* kAccelerometerEntry = "trinca_open_accelerometer";

} // namespace trinca
