// Any bytes as the preference file found at start-up: opening never crashes or hangs, and the
// store that comes out reads and writes.
#include "ScratchFolder.h"
#include "platform/SqlitePreferenceStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
const fs::path& folder() {
    static const trinca::fuzz::ScratchFolder scratch("store");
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
