#pragma once

#include "platform/Platform.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trinca {

class App;
class InputDriver;
struct Session;

// What differs between the front ends that run a session script.
struct ScriptHooks {
    // Writes a picture of the window to a file of the data folder and says whether it could;
    // empty where there is no window (a script error then).
    std::function<bool(const std::string& file)> snapshot;
    // The accelerometer reads these values from now on.
    std::function<void(Acceleration)> tilt;
    // Where user actions go; nothing sends them straight to the application.
    InputDriver* input = nullptr;
    // Runs after every command, e.g. to let a window draw what changed.
    std::function<void()> afterCommand;
    // The `state CLASS FIELD` query: the value as text, or nothing for no such class or field.
    std::function<std::optional<std::string>(const Session&, std::string_view, std::string_view)>
        state;
    // The `verify FILE` query: what checking that PDF of the data folder against the history
    // says, on one line.
    std::function<std::string(App&, const std::string& file)> verify;
    // Whether the element is in sight without scrolling; empty where there is no window, and
    // then every visible element counts as in sight.
    std::function<bool(const std::string& name)> onscreen;
};

class ScriptCommands;

// A session script fed one line at a time, for a front end whose user input arrives between
// lines (a browser page driven from outside).
class ScriptSession {
  public:
    ScriptSession(App& app, std::ostream& out, ScriptHooks hooks);
    ~ScriptSession();

    // Runs line `number` of the script; after a script error, written to err as
    // "error: line N: WHAT", returns false.
    bool runLine(int number, std::string line, std::ostream& err);

  private:
    ScriptHooks hooks_;
    std::unique_ptr<ScriptCommands> runner_;
};

// Runs a session script against a started application. Queries print one line each on out;
// a script error prints "error: line N: WHAT" on err. Returns the exit status (0, or 2).
int runScript(App& app, std::istream& in, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks);

// A text as a query prints it: "\" as "\\", a line break as "\n".
std::string escapeText(const std::string& text);

} // namespace trinca
