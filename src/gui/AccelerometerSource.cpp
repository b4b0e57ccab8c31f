/*
 * Loads the sensors' library on first use, keeps the reader it opens and takes readings from it,
 * unless an override has been set.
 */
#include "gui/AccelerometerSource.h"

#include "gui/Modules.h"

namespace trinca {

AccelerometerSource::AccelerometerSource(QObject* parent) : QObject(parent) {}

AccelerometerSource::~AccelerometerSource() = default;

void AccelerometerSource::connectOnce() const {
    if (tried_)
        return;
    // Set before the attempt, so a library that fails to load is not tried again on each call.
    tried_ = true;
    using Open = AccelerometerReader* (*)();
    if (auto open = reinterpret_cast<Open>(moduleEntry(
            TRINCA_SENSORS_MODULE_NAME, kAccelerometerEntry, "no se pueden leer los sensores")))
        reader_.reset(open());
}

bool AccelerometerSource::available() const {
    connectOnce();
    return reader_ && reader_->available();
}

Acceleration AccelerometerSource::reading() const {
    if (override_)
        return *override_;
    connectOnce();
    return reader_ ? reader_->reading() : Acceleration{};
}

} // namespace trinca
