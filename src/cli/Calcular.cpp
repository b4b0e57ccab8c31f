#include "cli/Calcular.h"

#include "app/HeadlessRuntime.h"
#include "app/ScreenNames.h"
#include "calculators/CalculatorTable.h"
#include "calculators/NumberText.h"

#include <map>
#include <ostream>
#include <stdexcept>

namespace trinca {

namespace {

struct Method {
    const char* name;
    Calc id;
};

const Method kMethods[] = {{"ASED", Calc::Amarres},       {"AS", Calc::AmarresASEV},
                           {"ASEVL", Calc::AmarresASEVL}, {"ADD", Calc::AmarresADD},
                           {"ADR", Calc::AmarresADR},     {"AEB", Calc::AmarresAEB},
                           {"APR", Calc::AmarresAPR}};

// The input of the screen that an option names; the second angle is spelt per class.
const InputSpec* inputFor(const CalculatorSpec& spec, const std::string& option) {
    for (const auto& in : spec.inputs) {
        std::string q = in.quantity;
        for (auto& c : q)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ("--" + q == option)
            return &in;
    }
    return nullptr;
}

} // namespace

std::string calcularMethods() {
    std::string s;
    for (const auto& m : kMethods)
        s += (s.empty() ? "" : " ") + std::string(m.name);
    return s;
}

int runCalcular(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty())
        throw std::runtime_error("falta el método (" + calcularMethods() + ")");
    const Method* method = nullptr;
    for (const auto& m : kMethods)
        if (args[0] == m.name)
            method = &m;
    if (!method)
        throw std::runtime_error("método desconocido: " + args[0] + " (" + calcularMethods() + ")");
    const CalculatorSpec& spec = calculatorSpec(method->id);

    int superficie = -1;
    std::map<std::string, std::string> typed; // element -> text
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size())
            throw std::runtime_error(a + " necesita un valor");
        const std::string& v = args[++i];
        if (a == "--superficie") {
            auto n = parseNumber(v);
            if (!n || *n != static_cast<float>(static_cast<int>(*n)) || *n < 0 || *n > 15)
                throw std::runtime_error("--superficie espera un número de 0 a 15");
            superficie = static_cast<int>(*n);
            continue;
        }
        const InputSpec* in = inputFor(spec, a);
        if (!in)
            throw std::runtime_error("el método " + std::string(method->name) +
                                     " no tiene la opción " + a);
        if (!parseNumber(v))
            throw std::runtime_error(a + " espera un número: «" + v + "»");
        typed["Input" + in->quantity] = v;
    }

    RuntimeOptions options;
    options.ephemeral = true;
    options.documentsFolder = HeadlessRuntime::defaultDocumentsFolder();
    HeadlessRuntime runtime(options);
    App& app = runtime.app();
    app.start();
    if (app.current()->def->name == screens::kStartNueva)
        app.userCall("AbrirMenuPrincipal");
    app.userCall("OpcionCalculo");
    app.userCall(spec.menuHandler);
    if (superficie >= 0)
        app.userSelect("DropboxSuperficie", superficie);
    for (const auto& in : spec.inputs) {
        auto it = typed.find("Input" + in.quantity);
        if (it != typed.end())
            app.userType(it->first, it->second);
    }
    if (!app.findElement("BotonCalcular"))
        throw std::runtime_error("el método " + std::string(method->name) + " todavía no calcula");
    app.userCall(spec.computeHandler);
    for (const auto& r : spec.results)
        out << app.text(r.element) << '\n';
    return 0;
}

} // namespace trinca
