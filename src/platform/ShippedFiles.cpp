/*
 * Works out where installed folders are from the place of the running executable; file system
 * errors become a fallback path, not an exception.
 */
#include "platform/ShippedFiles.h"

#include <system_error>

namespace trinca {

std::filesystem::path shippedFolder(const std::filesystem::path& executableDir,
                                    std::string_view sub) {
    if (executableDir.empty())
        return {};
    std::error_code ec;
    const std::filesystem::path beside = executableDir / TRINCA_SHIPPED_FROM_BINDIR / sub;
    std::filesystem::path canonical = std::filesystem::canonical(beside, ec);
    // canonical fails for a path that does not exist; lexically_normal then tidies the path as
    // text.
    if (ec || !std::filesystem::is_directory(canonical, ec))
        return beside.lexically_normal();
    return canonical;
}

std::filesystem::path runningExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

} // namespace trinca
