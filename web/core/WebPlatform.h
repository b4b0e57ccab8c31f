#pragma once

#include "platform/Platform.h"
#include "platform/ReportDocument.h"

namespace trinca {

// The system seen from a web page: addresses, share requests, captures and quitting go to the
// host's JavaScript (Module.trincaHost); the accelerometer reads what the page last measured.
// Without a host (the node twin) nothing leaves the core, which records every request itself.
class WebPlatform final : public Platform {
  public:
    explicit WebPlatform(BuildKind kind = BuildKind::Other) : kind_(kind) {}

    void openUrl(const std::string& url) override;
    void share(const std::vector<std::string>& paths) override;
    void requestCapture(const std::string& path, int scale) override;
    // The page keeps the report; sharing its PDF opens the browser's print dialog with it.
    void requestPdf(const std::string& path, const ReportDocument& report) override;
    Acceleration acceleration() override { return acceleration_; }
    bool accelerometerAvailable() const override { return accelerometer_; }
    bool canLocate() const override;
    void requestPosition() override;
    BuildKind buildKind() const override { return kind_; }
    void quit() override;
    // A page shows it for a moment; without a page it goes to standard error, as headless.
    void tellUser(const std::string& message) override;

    void setAcceleration(Acceleration a) { acceleration_ = a; }
    void setAccelerometerAvailable(bool available) { accelerometer_ = available; }

  private:
    BuildKind kind_;
    Acceleration acceleration_{};
    bool accelerometer_ = true;
};

} // namespace trinca
