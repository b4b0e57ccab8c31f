#pragma once

#include <filesystem>
#include <string_view>

namespace trinca {

// Where a folder of the files that ship with the application (images, documents) is: under the
// program's own prefix (PREFIX/bin/trinca → PREFIX/share/trinca/SUB), wherever that prefix was
// installed or unpacked, and nowhere else. The build tree is laid out alike for its programs.
// When the folder is not there, the path where it was looked for (empty for an empty
// `executableDir`), so that the log says where the files were missing.
std::filesystem::path shippedFolder(const std::filesystem::path& executableDir,
                                    std::string_view sub);

// The folder that holds the running executable, or an empty path when the system does not say.
std::filesystem::path runningExecutableDir();

} // namespace trinca
