#include "app/RuntimeOptions.h"

#include "app/CommandLineTexts.h"
#include "base/TextTable.h"

#include <stdexcept>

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

} // namespace trinca
