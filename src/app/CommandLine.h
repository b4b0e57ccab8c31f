#pragma once

#include <fstream>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace trinca {

// The script a command runs: the named file, or standard input for "-". Throws
// std::runtime_error, in the user's words, when the file cannot be read.
std::istream& openScript(const std::string& file, std::ifstream& stream);

// What trinca-cli and its web twin do with their words: help and version, then the `script`,
// `calcular` and `verificar` commands with the words after them. A wrong word, or a command's
// std::exception, is told on standard error with the way to ask for help, and ends with 2.
using Command = std::function<int(const std::vector<std::string>&)>;
int runCommandLine(const std::vector<std::string>& args, const std::string& help,
                   const Command& script, const Command& calcular, const Command& verificar);

} // namespace trinca
