// Any bytes as the preference file found at start-up: opening never crashes or hangs, and the
// store that comes out reads and writes.
#include "platform/SqlitePreferenceStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A scratch folder of this process, removed when it ends.
struct Scratch {
    fs::path path;
    Scratch() {
        // Syncs are cheap in memory, and an input may sync a few times. libFuzzer may end the
        // process without running destructors, so tests/fuzz/run.sh names a folder it removes.
        const char* given = std::getenv("TRINCA_FUZZ_SCRATCH");
        const fs::path base = given                    ? fs::path(given)
                              : fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                                       : fs::temp_directory_path();
        path = base / ("trinca-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& folder() {
    static const Scratch scratch;
    return scratch.path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& e : fs::directory_iterator(folder()))
        fs::remove_all(e.path());
    const fs::path file = folder() / "preferencias.sqlite";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    auto store = trinca::openPreferenceStore(file, [](std::string_view) {});
    (void)store->getInt("nomostrar");
    (void)store->getFloat("add_masa");
    (void)store->getString("pdf");
    (void)store->find("impresion");
    store->setString("pdf", "FQN-ME-016-QNA-VI.pdf");
    store->setFloat("add_masa", 1000.0f);
    if (store->getString("pdf") != "FQN-ME-016-QNA-VI.pdf" ||
        store->getFloat("add_masa") != 1000.0f)
        std::abort();
    return 0;
}
