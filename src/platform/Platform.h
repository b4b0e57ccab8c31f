#pragma once

#include "platform/ReportDocument.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace trinca {

enum class BuildKind { Windows, MacOS, Other };

struct Acceleration {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// What the application asks of the system beyond its own screens. Each front end supplies one;
// the core records every request itself, so both answer the same queries.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual void openUrl(const std::string& url) = 0;
    // Sends one share request with these files. Throws when a file cannot be added; the request
    // is sent all the same.
    virtual void share(const std::vector<std::string>& paths) = 0;
    // Captures the screen to a PNG file once the current frame has been drawn.
    virtual void requestCapture(const std::string& path, int scale) = 0;
    // Prints the report to a PDF file at the path, replacing it whole; a front end without
    // paper output only records the request.
    virtual void requestPdf(const std::string& path, const ReportDocument& report) {
        (void)path;
        (void)report;
    }
    // The wall clock, seconds since the epoch: what a report's date says.
    virtual std::int64_t wallClock() const { return static_cast<std::int64_t>(std::time(nullptr)); }
    virtual Acceleration acceleration() = 0;
    // Whether the device can tell where it is; without it nothing offers the position.
    virtual bool canLocate() const { return false; }
    // Asks the device for its position, with the user's permission; the front end hands the
    // answer to App::positionFound or App::positionFailed when it comes.
    virtual void requestPosition() {}
    // Whether the device has an accelerometer at all; without one the angle capture is off.
    virtual bool accelerometerAvailable() const { return true; }
    virtual BuildKind buildKind() const = 0;
    virtual void quit() = 0;
    // A short message the user should read, for something that went wrong outside any screen
    // (a choice that could not be saved). Showing it must not wait for the user.
    virtual void tellUser(const std::string& message) = 0;
};

} // namespace trinca
