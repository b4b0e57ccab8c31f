#pragma once

#include "platform/Platform.h"

#include <optional>

namespace trinca {

// Without a window: nothing is opened, shared or drawn; the core's records answer the queries.
class HeadlessPlatform final : public Platform {
  public:
    explicit HeadlessPlatform(BuildKind kind = BuildKind::Other) : kind_(kind) {}

    void openUrl(const std::string&) override {}
    void share(const std::vector<std::string>&) override {}
    void requestCapture(const std::string&, int) override {}
    Acceleration acceleration() override { return tilt_; }
    BuildKind buildKind() const override { return kind_; }
    bool accelerometerAvailable() const override { return hasAccelerometer_; }
    void quit() override {}
    // Without a window the user reads standard error.
    void tellUser(const std::string& message) override;

    std::int64_t wallClock() const override { return clock_ ? *clock_ : Platform::wallClock(); }

    void setAcceleration(Acceleration a) { tilt_ = a; }
    // A fixed wall clock for tests; nothing returns to the real one.
    void setWallClock(std::int64_t seconds) { clock_ = seconds; }
    void setAccelerometerAvailable(bool available) { hasAccelerometer_ = available; }

  private:
    BuildKind kind_;
    Acceleration tilt_{};
    bool hasAccelerometer_ = true;
    std::optional<std::int64_t> clock_;
};

// The kind this binary was built for.
BuildKind hostBuildKind();

} // namespace trinca
