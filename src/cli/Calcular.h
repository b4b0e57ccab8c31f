#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace trinca {

// `trinca-cli calcular METHOD [options]`: drives the method's calculator screen as a user would
// and prints its result labels. Returns the exit status; throws on a usage error.
int runCalcular(const std::vector<std::string>& args, std::ostream& out);
// The method names it accepts, blank-separated.
std::string calcularMethods();

} // namespace trinca
