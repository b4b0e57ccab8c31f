#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace trinca {

// `trinca-cli calcular METHOD [options]`: drives the method's calculator screen as a user would
// and prints its result labels. Returns the exit status; throws on a usage error.
int runCalcular(const std::vector<std::string>& args, std::ostream& out);

class App;

// The same over an application that `startApp` makes once the arguments are sound (any
// runtime's, over storage that lasts for this calculation only).
int runCalcular(const std::vector<std::string>& args, std::ostream& out,
                const std::function<App&()>& startApp);
// The method names it accepts, blank-separated.
std::string calcularMethods();

} // namespace trinca
