#include "app/RuntimeOptions.h"

#include "app/CommandLineTexts.h"
#include "base/TextTable.h"

#include <stdexcept>
#include <utility>

namespace trinca {

namespace {

// A folder named after an option: the option's own value was left out ("--data --verbose"), or
// "-" was meant as standard input. Either way, no folder the user meant. A folder whose name
// starts with "-" is still reached as "./-…".
void refuseOptionLike(const std::string& option, const std::string& folder) {
    if (!folder.empty() && folder[0] == '-')
        throw std::runtime_error(
            fill(commandLineText(CommandLineText::CarpetaComoOpcion), {option, folder}));
}

// The data folder is written, and its stale files removed: never the current folder by an empty
// name, nor the root of the file system however it is written.
std::filesystem::path dataFolder(const std::string& folder) {
    refuseOptionLike("--data", folder);
    if (folder.empty())
        throw std::runtime_error(commandLineText(CommandLineText::DataVacia));
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(folder, ec);
    if (ec)
        full = std::filesystem::absolute(folder, ec).lexically_normal();
    if (!ec && full == full.root_path())
        throw std::runtime_error(fill(commandLineText(CommandLineText::DataRaiz), {folder}));
    return folder;
}

} // namespace

bool takeRuntimeOption(const std::vector<std::string>& args, std::size_t& i, RuntimeOptions& o) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string {
        if (i + 1 >= args.size())
            throw std::runtime_error(fill(commandLineText(CommandLineText::NecesitaValor), {a}));
        return args[++i];
    };
    if (a == "--data") {
        o.dataFolder = dataFolder(value());
    } else if (a == "--documents") {
        o.documentsFolder = value();
        refuseOptionLike(a, o.documentsFolder.string());
    } else if (a == "--verbose") {
        o.verbose = true;
    } else if (a == "--build-kind") {
        const std::string k = value();
        if (k == "windows")
            o.buildKind = BuildKind::Windows;
        else if (k == "macos")
            o.buildKind = BuildKind::MacOS;
        else if (k == "other")
            o.buildKind = BuildKind::Other;
        else
            throw std::runtime_error(
                fill(commandLineText(CommandLineText::BuildKindNoAdmite), {k}));
    } else {
        return false;
    }
    return true;
}

ScriptArguments parseScriptArguments(const std::vector<std::string>& args,
                                     RuntimeOptions defaults) {
    ScriptArguments parsed{{}, std::move(defaults)};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (takeRuntimeOption(args, i, parsed.options))
            continue;
        if (parsed.file.empty() && (a == "-" || a.rfind("--", 0) != 0))
            parsed.file = a;
        else
            throw std::runtime_error(
                fill(commandLineText(CommandLineText::OpcionDesconocida), {a}));
    }
    if (parsed.file.empty())
        throw std::runtime_error(commandLineText(CommandLineText::FaltaGuion));
    return parsed;
}

} // namespace trinca
