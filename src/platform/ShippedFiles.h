#pragma once

#include <filesystem>
#include <string_view>

namespace trinca {

// Where a folder of the files that ship with the application (images, documents) is. An
// installed program finds it under its own prefix (PREFIX/bin/trinca → PREFIX/share/trinca/SUB),
// wherever that prefix was installed or unpacked; a program run where it was built, without such
// a folder beside it, gets `fallback`.
std::filesystem::path shippedFolder(const std::filesystem::path& executableDir,
                                    std::string_view sub, const std::filesystem::path& fallback);

// The folder that holds the running executable, or an empty path when the system does not say.
std::filesystem::path runningExecutableDir();

} // namespace trinca
