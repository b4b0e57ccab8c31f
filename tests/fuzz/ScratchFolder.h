#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace trinca::fuzz {

// A scratch folder of this process, removed when it ends.
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(std::string_view tag) {
        namespace fs = std::filesystem;
        // Syncs are cheap in memory, and an input may sync a few times. libFuzzer may end the
        // process without running destructors, so tests/fuzz/run.sh names a folder it removes.
        const char* given = std::getenv("TRINCA_FUZZ_SCRATCH");
        const fs::path base = given                    ? fs::path(given)
                              : fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                                       : fs::temp_directory_path();
        path = base / ("trinca-fuzz-" + std::string(tag) + "-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

} // namespace trinca::fuzz
