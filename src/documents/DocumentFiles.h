#pragma once

#include "platform/FileNames.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trinca {

class App;

// Copies a document of the read-only documents folder, byte for byte, to the data folder under
// the same name and answers the copy's path. When the document cannot be read nothing is
// written, an earlier copy stays as it was, the failure is logged and the answer is empty. A
// failed write throws, leaving any earlier copy whole.
std::optional<std::filesystem::path> copyOutDocument(App& app, const std::string& file);

// One share request with the one file; a failure to add it is passed on once the request has
// been sent.
void shareDocumentCopy(App& app, const std::filesystem::path& copy);

} // namespace trinca
