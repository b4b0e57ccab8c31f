#pragma once

#include <iosfwd>

namespace trinca {

class MainWindow;
class QtRuntime;

// Runs a session script through the window, as `trinca --script` does: each action by real key
// presses and clicks, the window drawn and its captures started after every command, and the
// tilt, onscreen and snapshot commands answered by the window. Returns the script's status.
int runWindowScript(MainWindow& window, QtRuntime& runtime, std::istream& in, std::ostream& out,
                    std::ostream& err);

} // namespace trinca
