// The node twin of trinca-cli: the same WebAssembly core as the web page, run as
// `node trinca-cli.mjs script FILE|- --data DIR [--documents DIR]` over the real file system.
#include "WebRuntime.h"
#include "app/Calcular.h"
#include "app/CommandLine.h"
#include "app/Composition.h"
#include "app/RuntimeOptions.h"
#include "app/Verificar.h"
#include "ui/ScriptRunner.h"

#include <emscripten.h>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace trinca;

namespace {

const char* const kHelp = R"(Uso:
  node trinca-cli.mjs script FICHERO|- --data CARPETA [--documents CARPETA]
                              [--build-kind windows|macos|other] [--verbose]
      Ejecuta un guion de acciones de usuario con el núcleo en WebAssembly y escribe lo mismo
      que «trinca-cli script».

  node trinca-cli.mjs calcular MÉTODO [opciones de «trinca-cli calcular»]
      Calcula como «trinca-cli calcular», con el núcleo en WebAssembly.

  node trinca-cli.mjs verificar FICHERO.pdf --data CARPETA
      Verifica el PDF con el historial de la carpeta, como «trinca-cli verificar» (los mismos
      códigos de salida).
)";

// The steps depend on each other: the storage is opened before the runtime is built, because the
// WebRuntime constructor already reads the storage's notes, and the application is started before
// the script's actions reach it.
int runScriptCommand(const std::vector<std::string>& args) {
    RuntimeOptions defaults;
    defaults.documentsFolder = TRINCA_DOCUMENTS_DIR;
    defaults.buildKind = BuildKind::Other;
    auto [file, common] = parseScriptArguments(args, std::move(defaults));
    // Checked before the script is opened or a folder created, so a call without a data folder
    // leaves nothing behind.
    if (common.dataFolder.empty())
        throw std::runtime_error("falta --data");
    const std::filesystem::path data = common.dataFolder;

    // Declared here because `in` may refer to it: it has to stay alive until runScript returns.
    std::ifstream stream;
    std::istream& in = openScript(file, stream);

    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    EM_ASM({ Module.trincaStorage.open(UTF8ToString($0)); }, data.string().c_str());
    WebRuntimeOptions options;
    options.dataFolder = data;
    options.documents = std::make_unique<DirectoryDocumentsFolder>(common.documentsFolder);
    options.pictures = std::make_unique<DirectoryDocumentsFolder>(TRINCA_PICTURES_DIR);
    options.buildKind = common.buildKind;
    // Besides writing the log into the data folder, this makes the WebRuntime constructor remove
    // stale temporaries there.
    options.logFile = true;
    options.echoLog = common.verbose;
    WebRuntime runtime(std::move(options));
    runtime.app().start();
    ScriptHooks hooks = applicationScriptHooks();
    // The script's tilt goes into the platform, whose acceleration() returns the last value set;
    // the capture by reference holds because runtime outlives the runScript call.
    hooks.tilt = [&](Acceleration a) { runtime.platform().setAcceleration(a); };
    return runScript(runtime.app(), in, std::cout, std::cerr, hooks);
}

// As trinca-cli calcular: storage in memory only and no log file.
int runCalcularCommand(const std::vector<std::string>& args) {
    // Owned out here and filled by the lambda: the App& it returns points into this runtime, which
    // must last until runCalcular is done.
    std::unique_ptr<WebRuntime> runtime;
    return runCalcular(args, std::cout, [&]() -> App& {
        EM_ASM({ Module.trincaStorage.open(null); });
        WebRuntimeOptions options;
        options.documents = std::make_unique<DirectoryDocumentsFolder>(TRINCA_DOCUMENTS_DIR);
        runtime = std::make_unique<WebRuntime>(std::move(options));
        return runtime->app();
    });
}

// As trinca-cli verificar, over the twin's store in the data folder.
int runVerificarCommand(const std::vector<std::string>& args) {
    std::unique_ptr<WebRuntime> runtime;
    return runVerificar(
        args, {},
        [&](const std::filesystem::path& data) -> History& {
            // The folder is known only once runVerificar passes it in, so the storage is opened
            // here, still ahead of the runtime whose history reads it.
            EM_ASM({ Module.trincaStorage.open(UTF8ToString($0)); }, data.string().c_str());
            WebRuntimeOptions options;
            options.dataFolder = data;
            options.documents = std::make_unique<DirectoryDocumentsFolder>(TRINCA_DOCUMENTS_DIR);
            runtime = std::make_unique<WebRuntime>(std::move(options));
            return runtime->app().history();
        },
        std::cout);
}

} // namespace

int main(int argc, char** argv) {
    // argv + 1 skips the program's name, so a run with no arguments (argc 1) passes an empty list;
    // the result becomes the exit code.
    return runCommandLine({argv + 1, argv + argc}, kHelp, runScriptCommand, runCalcularCommand,
                          runVerificarCommand);
}
