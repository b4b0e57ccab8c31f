#pragma once

#include <filesystem>
#include <string>

namespace trinca {

// Where a session script's user actions go. The headless front end hands them straight to the
// application's user entry points; a front end with widgets sends real input to its widgets, so
// that the scripts also check how the widgets are wired. Throws InputError for what no user
// could do, with the same words as the application's entry points.
class InputDriver {
  public:
    virtual ~InputDriver() = default;

    virtual void call(const std::string& handler) = 0;
    virtual void type(const std::string& name, const std::string& text) = 0;
    virtual void edit(const std::string& name, const std::string& text) = 0;
    virtual void select(const std::string& name, int index) = 0;
    virtual void check(const std::string& name, bool on) = 0;
    virtual void row(const std::string& name, int oneBased) = 0;
    virtual void back() = 0;
    // Attaches the picture in the file to the current screen's photo button, as the camera or
    // a file chooser would.
    virtual void photo(const std::filesystem::path& file) = 0;
    // Draws the test stroke (testSignatureStroke) on the current screen's signature pad.
    virtual void sign() = 0;
};

} // namespace trinca
