#include "app/RuntimeOptions.h"

#include "app/CommandLineTexts.h"
#include "base/TextTable.h"

#include <stdexcept>
#include <utility>

namespace trinca {

bool takeRuntimeOption(const std::vector<std::string>& args, std::size_t& i, RuntimeOptions& o) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string {
        if (i + 1 >= args.size())
            throw std::runtime_error(fill(commandLineText(CommandLineText::NecesitaValor), {a}));
        return args[++i];
    };
    if (a == "--data") {
        o.dataFolder = value();
    } else if (a == "--documents") {
        o.documentsFolder = value();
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
