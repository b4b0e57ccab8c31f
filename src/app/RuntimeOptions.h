#pragma once

#include "platform/HeadlessPlatform.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace trinca {

// How a front end starts the application.
struct RuntimeOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path documentsFolder;
    // The shipped pictures the report's sketch draws; empty: those beside the program.
    std::filesystem::path picturesFolder;
    BuildKind buildKind = hostBuildKind();
    bool verbose = false;
    // A store in memory and no log file: a one-shot calculation leaves nothing behind.
    bool ephemeral = false;
};

// Takes the option at args[i] if it is one that every front end shares (--data, --documents,
// --build-kind, --verbose), with its value, and leaves i on the last word it used. False when
// args[i] is none of them; throws std::runtime_error, in the user's words, for a missing or
// wrong value.
bool takeRuntimeOption(const std::vector<std::string>& args, std::size_t& i, RuntimeOptions& o);

// The arguments of the `script` command: one script file ("-" is standard input) and the shared
// options, over the front end's defaults. Throws std::runtime_error, in the user's words, for an
// unknown word or a missing file.
struct ScriptArguments {
    std::string file;
    RuntimeOptions options;
};
ScriptArguments parseScriptArguments(const std::vector<std::string>& args, RuntimeOptions defaults);

} // namespace trinca
