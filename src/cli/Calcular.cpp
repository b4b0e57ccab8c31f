/*
 * Runs one calculation from command-line words by driving the calculator screen of an app without
 * a window. The words are checked and collected first, and only then is the runtime built, the
 * screen reached through its handlers, the fields typed and the compute handler called. The answer
 * is either the result labels, one per line, or one JSON line made from the session's state for
 * that method. Usage errors leave as std::runtime_error, before anything is written to the output.
 */
#include "cli/Calcular.h"

#include "app/HeadlessRuntime.h"
#include "app/ScreenNames.h"
#include "calculators/CalculatorTable.h"
#include "calculators/FormulaADR.h"
#include "calculators/FormulaASED.h"
#include "calculators/FormulaASEVL.h"
#include "calculators/NumberText.h"

#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace trinca {

namespace {

struct Method {
    const char* name;
    Calc id;
};

// The names users type are not always the enum's: "ASED" is Calc::Amarres and "AS" is
// Calc::AmarresASEV. The JSON prints the typed name, and calcularMethods lists them in this order.
const Method kMethods[] = {{"ASED", Calc::Amarres},       {"AS", Calc::AmarresASEV},
                           {"ASEVL", Calc::AmarresASEVL}, {"ADD", Calc::AmarresADD},
                           {"ADR", Calc::AmarresADR},     {"AEB", Calc::AmarresAEB},
                           {"APR", Calc::AmarresAPR}};

// The option and JSON name of an input: "AnguloB" -> "angulob".
std::string optionName(const InputSpec& in) {
    std::string q = in.quantity;
    // std::tolower is undefined for negative values, hence the step through unsigned char.
    for (auto& c : q)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return q;
}

// The input of the screen that an option names; the second angle is spelt per class.
const InputSpec* inputFor(const CalculatorSpec& spec, const std::string& option) {
    // The pointer returned points into spec.inputs, so it is valid only as long as the spec is.
    for (const auto& in : spec.inputs)
        if ("--" + optionName(in) == option)
            return &in;
    return nullptr;
}

// Quotes and escapes text for JSON. The output is put together by hand, so strings have to pass
// through here to keep a quote or a line break from ending them early.
std::string jsonString(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and would pass the test
        // for control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch; // UTF-8 passes through: JSON text is UTF-8
            }
        }
    }
    return out + "\"";
}

// JSON has no infinities or NaN; they are the strings "inf", "-inf" and "nan", so that a reader
// still tells a saturated count (+inf) from a meaningless one (NaN).
std::string jsonNumber(float value) {
    if (std::isnan(value))
        return "\"nan\"";
    if (std::isinf(value))
        return value > 0 ? "\"inf\"" : "\"-inf\"";
    return formatFloat(value);
}

using NamedValues = std::vector<std::pair<std::string, float>>;

// The unrounded results of the last computation. ASED, ASEVL and ADR keep theirs in the handler
// only, so they are worked out again from the stored inputs, which the angle fallback has
// already settled: the same operations on the same values give the same bits.
NamedValues resultsOf(Calc id, const CalculatorState& st) {
    // The names given here are the keys of the JSON "results" object. AEB, APR, ADD and AS read
    // what the state already holds; the other three call their formula again.
    switch (id) {
    case Calc::Amarres: {
        const auto r = computeASED({st.rozamiento, st.masa, st.angulo, st.stf});
        return {{"resultado", r.resultado}};
    }
    case Calc::AmarresAEB:
    case Calc::AmarresAPR:
        return {{"resultado", st.resultado}};
    case Calc::AmarresADD:
        return {{"resultado", st.resultado}, {"resultado_recomendado", st.resultado_recomendado}};
    case Calc::AmarresASEV:
        return {
            {"asevt1_resultado", st.asevt1_resultado}, {"asevt2_resultado", st.asevt2_resultado},
            {"asevl_resultado", st.asevl_resultado},   {"asev_resultado", st.asev_resultado},
            {"asedl_resultado", st.asedl_resultado},   {"asedt_resultado", st.asedt_resultado},
            {"ased_resultado", st.ased_resultado},     {"as_resultado", st.as_resultado}};
    case Calc::AmarresASEVL: {
        const auto r = computeASEVL({st.masa, st.angulo, st.stf, st.alto, st.largo});
        return {{"resultado", r.resultado}};
    }
    case Calc::AmarresADR: {
        const auto r = computeADR({st.rozamiento, st.masa, st.angulo});
        return {
            {"bloqueo_longitudinal", r.r1}, {"bloqueo_transversal", r.r2}, {"sin_bloqueo", r.r3}};
    }
    }
    // Reached by an id with no case above, which then prints an empty "results" object.
    return {};
}

std::string jsonObject(const NamedValues& values) {
    std::string out = "{";
    // The opening brace alone has size 1, so a comma goes in only once a pair has been written.
    for (const auto& [name, value] : values)
        out += (out.size() > 1 ? "," : "") + jsonString(name) + ":" + jsonNumber(value);
    return out + "}";
}

// Must run after the compute handler: the inputs, results and labels are read from what that
// handler left in the session and on the screen.
void printJson(App& app, const Method& method, const CalculatorSpec& spec, std::ostream& out) {
    const CalculatorState& st = app.session()[method.id];
    NamedValues inputs;
    // Each spec entry carries a pointer to its member of the state, so a new input in the table
    // appears here with no change to this function.
    for (const auto& in : spec.inputs)
        inputs.emplace_back(optionName(in), st.*in.field);
    std::string labels = "[";
    for (const auto& r : spec.results)
        labels += (labels.size() > 1 ? "," : "") + jsonString(app.text(r.element));
    labels += "]";
    out << "{\"method\":" << jsonString(method.name) << ",\"inputs\":" << jsonObject(inputs)
        << ",\"results\":" << jsonObject(resultsOf(method.id, st)) << ",\"labels\":" << labels
        << "}\n";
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

    // -1 means the option was not given, and the screen's own choice then stays.
    int superficie = -1;
    bool json = false;
    // A repeated option overwrites the earlier one: "--masa 100 --masa 200" types 200.
    std::map<std::string, std::string> typed; // element -> text
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before the check for a following value, because --json takes none and may be the
        // last word.
        if (a == "--json") {
            json = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw std::runtime_error(a + " necesita un valor");
        // Steps over the value, so that the loop's own increment lands on the next option.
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
        // Parsed only to refuse bad text before an app is built. The screen is given the text as
        // typed, not this number.
        if (!parseNumber(v))
            throw std::runtime_error(a + " espera un número: «" + v + "»");
        typed["Input" + in->quantity] = v;
    }

    // Nothing before this point touches the app, so a bad option fails without starting one.
    RuntimeOptions options;
    options.ephemeral = true;
    options.documentsFolder = HeadlessRuntime::defaultDocumentsFolder();
    HeadlessRuntime runtime(options);
    App& app = runtime.app();
    app.start();
    // The app can open on this screen instead of the main menu, and it has to be left through its
    // own handler before a calculation is chosen.
    if (app.current()->def->name == screens::kStartNueva)
        app.userCall("AbrirMenuPrincipal");
    app.userCall("OpcionCalculo");
    app.userCall(spec.menuHandler);
    // The surface goes first so that a --rozamiento typed below has the last word over the
    // friction the surface pair gives.
    if (superficie >= 0)
        app.userSelect("DropboxSuperficie", superficie);
    // Fields are typed in the spec's order, whatever the order on the command line. Those not
    // given are left alone and keep the screen's initial value.
    for (const auto& in : spec.inputs) {
        auto it = typed.find("Input" + in.quantity);
        if (it != typed.end())
            app.userType(it->first, it->second);
    }
    // A screen without the button has no calculation to run, so it is refused before its compute
    // handler is called.
    if (!app.findElement("BotonCalcular"))
        throw std::runtime_error("el método " + std::string(method->name) + " todavía no calcula");
    app.userCall(spec.computeHandler);
    if (json) {
        printJson(app, *method, spec, out);
        return 0;
    }
    // These are the texts the screen shows, with whatever rounding and wording it applies; the
    // unrounded values come only with --json.
    for (const auto& r : spec.results)
        out << app.text(r.element) << '\n';
    return 0;
}

} // namespace trinca
