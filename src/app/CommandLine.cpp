/*
 * Sends the first word of a command line to help, version or one of the three commands the caller
 * supplies, and turns a failure into a message and status 2.
 */
#include "app/CommandLine.h"

#include "app/CommandLineTexts.h"
#include "base/TextTable.h"
#include "platform/Version.h"

#include <iostream>
#include <stdexcept>

namespace trinca {

// The result refers either to std::cin or to the caller's own stream, so that stream must outlive
// the reading.
std::istream& openScript(const std::string& file, std::ifstream& stream) {
    if (file == "-")
        return std::cin;
    stream.open(file);
    if (!stream)
        throw std::runtime_error(fill(commandLineText(CommandLineText::NoSePuedeLeer), {file}));
    return stream;
}

namespace {
int usage(const std::string& message) {
    std::cerr << "trinca-cli: " << message << "\n"
              << fill(commandLineText(CommandLineText::Pruebe), {"trinca-cli"}) << "\n";
    return 2;
}
} // namespace

int runCommandLine(const std::vector<std::string>& args, const std::string& help,
                   const Command& script, const Command& calcular, const Command& verificar) {
    if (args.empty())
        return usage(commandLineText(CommandLineText::FaltaOrden));
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "ayuda") {
        std::cout << help;
        return 0;
    }
    if (args[0] == "--version") {
        std::cout << kVersionLine << "\n";
        return 0;
    }
    try {
        // The command word is dropped: script a.txt passes on just a.txt. The commands run inside
        // this try, so what they throw ends in usage too.
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (args[0] == "script")
            return script(rest);
        if (args[0] == "calcular")
            return calcular(rest);
        if (args[0] == "verificar")
            return verificar(rest);
        return usage(fill(commandLineText(CommandLineText::OrdenDesconocida), {args[0]}));
    } catch (const std::exception& e) {
        return usage(e.what());
    }
}

} // namespace trinca
