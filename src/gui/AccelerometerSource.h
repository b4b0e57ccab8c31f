#pragma once

#include "gui/AccelerometerReader.h"

#include <QObject>
#include <memory>
#include <optional>

namespace trinca {

// The accelerometer the core reads. Looking for a sensor backend loads QtSensors and its
// plugins: done on first use, not while starting up. A reading given by a script replaces the
// sensor from then on.
class AccelerometerSource : public QObject {
    Q_OBJECT
  public:
    explicit AccelerometerSource(QObject* parent = nullptr);
    ~AccelerometerSource() override;

    bool available() const;
    Acceleration reading() const;
    void setOverride(Acceleration a) { override_ = a; }

  private:
    void connectOnce() const;

    mutable std::unique_ptr<AccelerometerReader> reader_;
    mutable bool tried_ = false;
    std::optional<Acceleration> override_;
};

} // namespace trinca
