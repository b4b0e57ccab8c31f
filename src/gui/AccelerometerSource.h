#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <optional>

class QAccelerometer;

namespace trinca {

// The device's accelerometer through QtSensors, in units of g with the signs the core's tilt
// formulas expect (lying on its back the device reads z = -1). A reading given by a script
// replaces the sensor from then on.
class AccelerometerSource : public QObject {
    Q_OBJECT
  public:
    explicit AccelerometerSource(QObject* parent = nullptr);

    // False when no backend answers, e.g. on a desktop without a sensor.
    bool available() const;
    Acceleration reading() const;
    void setOverride(Acceleration a) { override_ = a; }

  private:
    // Looking for a backend loads plugins: done on first use, not while starting up.
    void connectOnce() const;

    mutable QAccelerometer* sensor_ = nullptr;
    mutable bool available_ = false;
    std::optional<Acceleration> override_;
};

} // namespace trinca
