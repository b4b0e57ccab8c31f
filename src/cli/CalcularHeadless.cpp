#include "app/Calcular.h"
#include "app/HeadlessRuntime.h"

#include <memory>

namespace trinca {

int runCalcular(const std::vector<std::string>& args, std::ostream& out) {
    std::unique_ptr<HeadlessRuntime> runtime;
    return runCalcular(args, out, [&]() -> App& {
        // A store in memory and no log file: a one-shot calculation leaves nothing behind.
        RuntimeOptions options;
        options.ephemeral = true;
        options.documentsFolder = HeadlessRuntime::defaultDocumentsFolder();
        runtime = std::make_unique<HeadlessRuntime>(options);
        return runtime->app();
    });
}

} // namespace trinca
