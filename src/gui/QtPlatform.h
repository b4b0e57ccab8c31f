#pragma once

#include "platform/Platform.h"

#include <functional>

namespace trinca {

class AccelerometerSource;

// The platform on Qt. Requests that need the window (capture, share, quit) go to whoever the
// window sets as receiver; with `external` off nothing leaves the application (scripts).
class QtPlatform final : public Platform {
  public:
    QtPlatform(BuildKind kind, bool external, AccelerometerSource& accelerometer)
        : kind_(kind), external_(external), accelerometer_(accelerometer) {}

    void openUrl(const std::string& url) override;
    void share(const std::vector<std::string>& paths) override;
    void requestCapture(const std::string& path, int scale) override;
    Acceleration acceleration() override;
    BuildKind buildKind() const override { return kind_; }
    bool accelerometerAvailable() const override;
    void quit() override;
    void tellUser(const std::string& message) override;
    // A session script stands for the device: its tilt commands are the accelerometer.
    void setScriptedTilt(bool scripted) { scriptedTilt_ = scripted; }

    bool external() const { return external_; }

    std::function<void(const std::vector<std::string>&)> onShare;
    std::function<void(const std::string&, int)> onCapture;
    std::function<void()> onQuit;
    std::function<void(const std::string&)> onTellUser;

  private:
    BuildKind kind_;
    bool external_;
    AccelerometerSource& accelerometer_;
    bool scriptedTilt_ = false;
};

} // namespace trinca
