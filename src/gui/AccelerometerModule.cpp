// The entry point of the sensors' library, which the application loads on first use: the
// accelerometer through QtSensors.
#include "gui/AccelerometerReader.h"

#include <QAccelerometer>

namespace {

// QtSensors reports m/s² with gravity pointing out of the screen when lying flat; the core
// reads g with the opposite sign, as the phone runtimes it was made for do.
constexpr double kStandardGravity = 9.80665;

class QtAccelerometer : public trinca::AccelerometerReader {
  public:
    QtAccelerometer() {
        sensor_.setAccelerationMode(QAccelerometer::Combined);
        available_ = sensor_.connectToBackend() && sensor_.start();
    }
    bool available() const override { return available_; }
    trinca::Acceleration reading() const override {
        const QAccelerometerReading* r = sensor_.reading();
        if (!available_ || !r)
            return {};
        return {static_cast<float>(-r->x() / kStandardGravity),
                static_cast<float>(-r->y() / kStandardGravity),
                static_cast<float>(-r->z() / kStandardGravity)};
    }

  private:
    QAccelerometer sensor_;
    bool available_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT trinca::AccelerometerReader* trinca_open_accelerometer() {
    return new QtAccelerometer;
}
