#pragma once

#include "platform/History.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace trinca {

// `verificar FICHERO.pdf [--data CARPETA]`: says whether the file is a print the history of that
// data folder recorded, and whether its chain is intact; returns the exit status
// (PdfVerdict::Status). `openHistory` opens the history of an existing data folder. Throws
// std::runtime_error, in the user's words, for wrong words.
int runVerificar(const std::vector<std::string>& args, std::filesystem::path dataFolder,
                 const std::function<History&(const std::filesystem::path&)>& openHistory,
                 std::ostream& out);

} // namespace trinca
