#include "platform/ShippedFiles.h"

#include <system_error>

namespace trinca {

std::filesystem::path shippedFolder(const std::filesystem::path& executableDir,
                                    std::string_view sub, const std::filesystem::path& fallback) {
    if (executableDir.empty())
        return fallback;
    std::error_code ec;
    const std::filesystem::path beside = executableDir / TRINCA_SHIPPED_FROM_BINDIR / sub;
    if (!std::filesystem::is_directory(beside, ec))
        return fallback;
    std::filesystem::path canonical = std::filesystem::canonical(beside, ec);
    return ec ? beside.lexically_normal() : canonical;
}

std::filesystem::path runningExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

} // namespace trinca
