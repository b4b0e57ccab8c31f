// A keystroke in the sheet catalogue's search field against a `screen` query, in the same run
// and through the same script runner, so the ratio says what one keystroke costs in the core.
#include "TestApp.h"
#include "ui/ScriptRunner.h"

#include <benchmark/benchmark.h>
#include <sstream>

using trinca::test::TestApp;

namespace {

struct Catalogue {
    TestApp app;
    Catalogue() {
        app->userCall("AbrirMenuPrincipal");
        app->userCall("OpcionFichas");
    }
    void run(const std::string& line) {
        std::istringstream in(line);
        std::ostringstream out, err;
        if (trinca::runScript(app.app(), in, out, err, {}) != 0)
            std::abort();
    }
};

void screenQuery(benchmark::State& state) {
    Catalogue c;
    for (auto _ : state)
        c.run("screen\n");
}

// Two texts in turn, so that every keystroke changes the field and runs the search.
void keystroke(benchmark::State& state) {
    Catalogue c;
    const std::string lines[2] = {"edit textoBusqueda camión\n", "edit textoBusqueda cami\n"};
    int i = 0;
    for (auto _ : state)
        c.run(lines[i++ & 1]);
}

} // namespace

BENCHMARK(screenQuery);
BENCHMARK(keystroke);
BENCHMARK_MAIN();
