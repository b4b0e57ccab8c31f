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
const fs::path& folder() {
    static const fs::path dir = [] {
        // Syncs are cheap in memory, and each input syncs a few times.
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("trinca-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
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
