// The node twin of trinca-cli: the same WebAssembly core as the web page, run as
// `node trinca-cli.mjs script FILE|- --data DIR [--documents DIR]` over the real file system.
#include "WebRuntime.h"
#include "app/Calcular.h"
#include "app/CommandLineTexts.h"
#include "app/Composition.h"
#include "app/RuntimeOptions.h"
#include "base/TextTable.h"
#include "platform/Version.h"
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
)";

int usage(const std::string& message) {
    std::cerr << "trinca-cli: " << message << "\n"
              << fill(commandLineText(CommandLineText::Pruebe), {"trinca-cli"}) << "\n";
    return 2;
}

int runScriptCommand(const std::vector<std::string>& args) {
    RuntimeOptions defaults;
    defaults.documentsFolder = TRINCA_DOCUMENTS_DIR;
    defaults.buildKind = BuildKind::Other;
    auto [file, common] = parseScriptArguments(args, std::move(defaults));
    if (common.dataFolder.empty())
        throw std::runtime_error("falta --data");
    const std::filesystem::path data = common.dataFolder;

    std::ifstream stream;
    if (file != "-") {
        stream.open(file);
        if (!stream)
            throw std::runtime_error(fill(commandLineText(CommandLineText::NoSePuedeLeer), {file}));
    }
    std::istream& in = file == "-" ? std::cin : stream;

    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    EM_ASM({ Module.trincaStorage.open(UTF8ToString($0)); }, data.string().c_str());
    WebRuntimeOptions options;
    options.dataFolder = data;
    options.documents = std::make_unique<DirectoryDocumentsFolder>(common.documentsFolder);
    options.buildKind = common.buildKind;
    options.logFile = true;
    options.echoLog = common.verbose;
    WebRuntime runtime(std::move(options));
    runtime.app().start();
    ScriptHooks hooks = applicationScriptHooks();
    hooks.tilt = [&](Acceleration a) { runtime.platform().setAcceleration(a); };
    return runScript(runtime.app(), in, std::cout, std::cerr, hooks);
}

// As trinca-cli calcular: storage in memory only and no log file.
int runCalcularCommand(const std::vector<std::string>& args) {
    std::unique_ptr<WebRuntime> runtime;
    return runCalcular(args, std::cout, [&]() -> App& {
        EM_ASM({ Module.trincaStorage.open(null); });
        WebRuntimeOptions options;
        options.documents = std::make_unique<DirectoryDocumentsFolder>(TRINCA_DOCUMENTS_DIR);
        runtime = std::make_unique<WebRuntime>(std::move(options));
        return runtime->app();
    });
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usage(commandLineText(CommandLineText::FaltaOrden));
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "ayuda") {
        std::cout << kHelp;
        return 0;
    }
    if (args[0] == "--version") {
        std::cout << kVersionLine << "\n";
        return 0;
    }
    try {
        if (args[0] == "script")
            return runScriptCommand({args.begin() + 1, args.end()});
        if (args[0] == "calcular")
            return runCalcularCommand({args.begin() + 1, args.end()});
        return usage(fill(commandLineText(CommandLineText::OrdenDesconocida), {args[0]}));
    } catch (const std::exception& e) {
        return usage(e.what());
    }
}
