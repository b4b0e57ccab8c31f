/*
 * Runs the application over a recording platform and picks its default folders.
 */
#include "app/HeadlessRuntime.h"

#include "platform/ShippedFiles.h"

#include <cstdlib>

namespace trinca {

// The core keeps using platform_, which is declared first and so is built before it and destroyed
// after it.
HeadlessRuntime::HeadlessRuntime(RuntimeOptions options)
    : platform_(options.buildKind), core_(options, platform_) {}

std::filesystem::path HeadlessRuntime::defaultDataFolder() {
    // A variable that is set but empty counts as missing.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "trinca";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/trinca";
    return std::filesystem::temp_directory_path() / "trinca";
}

std::filesystem::path HeadlessRuntime::defaultDocumentsFolder() {
    return shippedFolder(runningExecutableDir(), "documentos");
}

} // namespace trinca
