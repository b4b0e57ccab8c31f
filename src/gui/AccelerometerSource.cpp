#include "gui/AccelerometerSource.h"

#include <QAccelerometer>

namespace trinca {

namespace {
// QtSensors reports m/s² with gravity pointing out of the screen when lying flat; the core
// reads g with the opposite sign, as the phone runtimes it was made for do.
constexpr double kStandardGravity = 9.80665;
} // namespace

AccelerometerSource::AccelerometerSource(QObject* parent) : QObject(parent) {}

void AccelerometerSource::connectOnce() const {
    if (sensor_)
        return;
    auto* self = const_cast<AccelerometerSource*>(this);
    sensor_ = new QAccelerometer(self);
    sensor_->setAccelerationMode(QAccelerometer::Combined);
    available_ = sensor_->connectToBackend() && sensor_->start();
}

bool AccelerometerSource::available() const {
    connectOnce();
    return available_;
}

Acceleration AccelerometerSource::reading() const {
    if (override_)
        return *override_;
    connectOnce();
    if (!available_ || !sensor_->reading())
        return {};
    const QAccelerometerReading* r = sensor_->reading();
    return {static_cast<float>(-r->x() / kStandardGravity),
            static_cast<float>(-r->y() / kStandardGravity),
            static_cast<float>(-r->z() / kStandardGravity)};
}

} // namespace trinca
