/*
 * Runs one calculator from command words by driving the application's own screens, so the figures
 * come from the handlers a user's presses would call. runCalcular finds the method in the
 * specification table, reads and cross-checks the options, and only then asks startApp for an
 * application. It goes through the menus, fills in the fields and calls the compute handler, which
 * leaves its results in the session's calculator state and in the result labels. The output comes
 * last: those labels as plain lines, or one JSON object put together by printJson and its helpers.
 */
#include "app/Calcular.h"

#include "app/CommandLineTexts.h"
#include "base/JsonText.h"
#include "base/NumberText.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "base/Transporte.h"
#include "calculators/Advice.h"
#include "calculators/Answer.h"
#include "calculators/Blocking.h"
#include "calculators/CalculatorTable.h"
#include "calculators/FieldInput.h"
#include "ui/App.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace trinca {

namespace {

// The calculators in the order the one-shot calculation lists them.
std::vector<const CalculatorSpec*> methods() {
    // A specification with an empty cliName is not offered here. The sort is stable, so methods
    // that share a cliOrder keep the order of the table, and the names in the usage messages
    // follow it too.
    std::vector<const CalculatorSpec*> v;
    for (const CalculatorSpec& spec : calculatorSpecs())
        if (!spec.cliName.empty())
            v.push_back(&spec);
    std::stable_sort(v.begin(), v.end(), [](const CalculatorSpec* a, const CalculatorSpec* b) {
        return a->cliOrder < b->cliOrder;
    });
    return v;
}

// The input of the screen that an option names; the second angle is spelt per class.
const InputSpec* inputFor(const CalculatorSpec& spec, const std::string& option) {
    // The pointer leads into the specification's own list, so it lives as long as the
    // specification. Null means that the method has no such option, which runCalcular reports as a
    // usage error.
    for (const auto& in : spec.inputs)
        if ("--" + optionName(in.quantity) == option)
            return &in;
    return nullptr;
}

// JSON has no infinities or NaN; they are the strings "inf", "-inf" and "nan", so that a reader
// still tells a saturated count (+inf) from a meaningless one (NaN). A double here is a whole
// number of daN.
std::string jsonNumber(double value) {
    if (std::isnan(value))
        return "\"nan\"";
    if (std::isinf(value))
        return value > 0 ? "\"inf\"" : "\"-inf\"";
    return enteroGrande(value);
}
// The float form beside it (base/JsonText.h), so that both overloads are found here.
using trinca::jsonNumber;

using NamedValues = std::vector<std::pair<std::string, float>>;

// The unrounded results of the last computation, as the compute action kept them.
NamedValues resultsOf(const CalculatorSpec& spec, const CalculatorState& st) {
    // The values keep the order of the specification, which becomes the order of the keys in the
    // JSON.
    NamedValues values;
    for (const auto& r : spec.resultValues)
        values.emplace_back(r.name, st.*r.field);
    return values;
}

// The opening brace is one character, so a size above 1 means that a pair is already there and a
// comma is due. An empty list gives {}.
std::string jsonObject(const NamedValues& values) {
    std::string out = "{";
    for (const auto& [name, value] : values)
        out += (out.size() > 1 ? "," : "") + jsonString(name) + ":" + jsonNumber(value);
    return out + "}";
}

// The blocking credited in each direction the method offers, only when there is any: with none
// the object is the same as before blocking existed.
std::string jsonBloqueo(const CalculatorSpec& spec, const CalculatorState& st) {
    // The text begins with its own comma because printJson appends it right after the avisos
    // array; an empty string therefore leaves the object well formed.
    const Bloqueo b = bloqueoDe(st);
    if (spec.bloqueo.empty() || b.tipo == TipoBloqueo::Ninguno)
        return {};
    std::string out = ",\"bloqueo\":{\"tipo\":";
    if (b.tipo == TipoBloqueo::Pared)
        out +=
            "\"pared\",\"carroceria\":" + jsonString(std::string(nombreCarroceria(b.carroceria))) +
            ",\"cargaUtil\":" + jsonNumber(b.cargaUtil);
    else
        out += "\"conocido\",\"fuerza\":" + jsonNumber(b.fuerza);
    static const std::pair<Pared, const char*> kNombres[] = {
        {Pared::Cabecera, "delante"}, {Pared::Trasera, "atras"}, {Pared::Lateral, "lados"}};
    // Directions that the method does not list get no key at all, rather than a zero that would
    // read as a computed figure.
    for (const auto& [p, nombre] : kNombres)
        if (std::find(spec.bloqueo.begin(), spec.bloqueo.end(), p) != spec.bloqueo.end())
            out += ",\"" + std::string(nombre) + "\":" + jsonNumber(bcEnSentido(st, p));
    return out + "}";
}

void printJson(App& app, const CalculatorSpec& spec, std::ostream& out) {
    // The compute handler must have run before this, since the state read here is what it left in
    // the session. The labels are the texts on the screen, while the results are the stored
    // values, so the two may differ in rounding.
    const CalculatorState& st = stateOf(app.session(), spec.id);
    NamedValues inputs;
    for (const auto& in : spec.inputs)
        inputs.emplace_back(optionName(in.quantity), st.*in.field());
    std::string labels = "[";
    for (const auto& r : spec.results)
        labels += (labels.size() > 1 ? "," : "") + jsonString(app.text(r.element()));
    labels += "]";
    std::string avisos = "[";
    for (const auto& a : st.avisos)
        avisos += (avisos.size() > 1 ? "," : "") + std::string("{\"codigo\":") +
                  jsonString(a.codigo) + ",\"texto\":" + jsonString(a.texto) + "}";
    avisos += "]";
    out << "{\"method\":" << jsonString(spec.cliName)
        << ",\"transporte\":" << jsonString(std::string(nombreTransporte(st.transporte)))
        << ",\"inputs\":" << jsonObject(inputs)
        << ",\"results\":" << jsonObject(resultsOf(spec, st)) << ",\"labels\":" << labels
        << ",\"avisos\":" << avisos << jsonBloqueo(spec, st);
    const Respuesta r = respuesta(spec, st);
    // The key appears only for methods that supply this function; for those it is there even
    // without a figure, as null. Being a double, lc takes the whole-number form of jsonNumber,
    // unlike the float results above.
    if (spec.sidewaysCapacity) {
        // No figure where no number holds the load, and none that is not a number.
        const double lc = spec.sidewaysCapacity(st);
        out << ",\"lcCostadoEN\":"
            << (r.imposible || !std::isfinite(lc) ? std::string("null") : jsonNumber(lc));
    }
    std::string codigos = "[";
    for (const auto& c : r.codigos)
        codigos += (codigos.size() > 1 ? "," : "") + jsonString(c);
    codigos += "]";
    // The key valor is written even when the answer holds no figure, as null, so a reader can rely
    // on finding it.
    out << ",\"respuesta\":{\"valor\":" << (r.valor ? std::to_string(*r.valor) : "null")
        << ",\"unidad\":" << jsonString(r.unidad) << ",\"texto\":" << jsonString(r.texto)
        << ",\"imposible\":" << (r.imposible ? "true" : "false") << ",\"codigos\":" << codigos
        << "}";
    out << "}\n";
}

} // namespace

std::string calcularMethods() {
    std::string s;
    // The first name gets no blank before it, so the list can go into a message as it is.
    for (const CalculatorSpec* m : methods())
        s += (s.empty() ? "" : " ") + m->cliName;
    return s;
}

int runCalcular(const std::vector<std::string>& args, std::ostream& out,
                const std::function<App&()>& startApp) {
    // This comes first because the method name is read from args[0] below.
    if (args.empty())
        throw std::runtime_error(
            fill(commandLineText(CommandLineText::FaltaMetodo), {calcularMethods()}));
    const CalculatorSpec* method = nullptr;
    for (const CalculatorSpec* m : methods())
        if (args[0] == m->cliName)
            method = m;
    if (!method)
        throw std::runtime_error(fill(commandLineText(CommandLineText::MetodoDesconocido),
                                      {args[0], calcularMethods()}));
    const CalculatorSpec& spec = *method;
    // A method with a calculation of its own takes over here, with the words after its name; none
    // of the option parsing or screen driving below applies to it.
    if (spec.calcular)
        return spec.calcular({args.begin() + 1, args.end()}, out, startApp);

    // Minus one stands for an option not given, because 0 is itself a valid position in the
    // surface list.
    int superficie = -1;
    bool json = false;
    std::optional<Transporte> transporte;
    // Keyed by element, so an option given twice keeps its last value: 10 and then 20 leaves 20.
    std::map<std::string, std::string> typed; // element -> text
    // The blocking section: a known force, or a body's walls; the walls ticked, if given.
    std::optional<std::string> fuerzaBloqueo, cargaUtil, contra;
    std::optional<Carroceria> carroceria;
    // Apart from --json, each option takes two words. The missing-value check comes before the
    // option is recognised, so an unknown word at the very end is reported as lacking its value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw std::runtime_error(fill(commandLineText(CommandLineText::NecesitaValor), {a}));
        // The reference a is bound to the word and not to the index, so it still names the option
        // after i moves on to the value.
        const std::string& v = args[++i];
        if (a == "--transporte") {
            transporte = transportePorNombre(v);
            if (!transporte)
                throw std::runtime_error(
                    fill(commandLineText(CommandLineText::TransporteDesconocido),
                         {v, nombresTransporte()}));
            continue;
        }
        if (a == "--bloqueo" || a == "--carga-util") {
            // The number is read only to check it. The text is kept as written, because it is
            // typed into the screen later, as a user would do.
            if (!readField(v, FieldQuantity::Force).value)
                throw std::runtime_error(
                    fill(commandLineText(CommandLineText::EsperaNumero), {a, v}));
            (a == "--bloqueo" ? fuerzaBloqueo : cargaUtil) = v;
            continue;
        }
        if (a == "--carroceria") {
            carroceria = carroceriaPorNombre(v);
            if (!carroceria)
                throw std::runtime_error(
                    fill(commandLineText(CommandLineText::CarroceriaDesconocida), {v}));
            continue;
        }
        if (a == "--contra") {
            // This result is thrown away: the parse only tests the words, so that a wrong one is
            // reported at once. The text is kept for the second parse below and for its error
            // message.
            Bloqueo paredes;
            if (!leerParedes(v, paredes))
                throw std::runtime_error(
                    fill(commandLineText(CommandLineText::ContraDesconocida), {v}));
            contra = v;
            continue;
        }
        if (a == "--superficie") {
            auto n = parseNumber(v);
            if (!n || *n != static_cast<float>(static_cast<int>(*n)) || *n < 0 || *n > 15)
                throw std::runtime_error(commandLineText(CommandLineText::SuperficieFueraDeRango));
            superficie = static_cast<int>(*n);
            continue;
        }
        const InputSpec* in = inputFor(spec, a);
        if (!in)
            throw std::runtime_error(
                fill(commandLineText(CommandLineText::SinOpcion), {spec.cliName, a}));
        // The text is checked against the quantity of the very element it will be typed into.
        if (!readField(v, fieldQuantity(inputElement(in->quantity))).value)
            throw std::runtime_error(fill(commandLineText(CommandLineText::EsperaNumero), {a, v}));
        typed[inputElement(in->quantity)] = v;
    }

    // One of the two wall options is enough to make this true, and the second check below then
    // demands both. A body without a payload but with a known force is reported as double
    // blocking, because that check comes first.
    const bool pared = carroceria || cargaUtil;
    if (pared && fuerzaBloqueo)
        throw std::runtime_error(commandLineText(CommandLineText::BloqueoDoble));
    if (pared && !(carroceria && cargaUtil))
        throw std::runtime_error(commandLineText(CommandLineText::ParedIncompleta));
    if (contra && !pared && !fuerzaBloqueo)
        throw std::runtime_error(commandLineText(CommandLineText::ContraSinBloqueo));
    if ((pared || fuerzaBloqueo) && spec.bloqueo.empty())
        throw std::runtime_error(
            fill(commandLineText(CommandLineText::SinBloqueo), {spec.cliName}));
    Bloqueo paredes;
    if (contra) {
        // The words passed this same parse in the loop, so the result needs no second look.
        leerParedes(*contra, paredes);
        const std::pair<bool, Pared> pedidas[] = {{paredes.delante, Pared::Cabecera},
                                                  {paredes.atras, Pared::Trasera},
                                                  {paredes.lados, Pared::Lateral}};
        // Only the walls asked for are compared with those the method counts. If paredes has
        // delante and lados set and the method lists just Cabecera, the lateral wall makes this
        // throw.
        for (const auto& [pedida, p] : pedidas)
            if (pedida &&
                std::find(spec.bloqueo.begin(), spec.bloqueo.end(), p) == spec.bloqueo.end())
                throw std::runtime_error(fill(commandLineText(CommandLineText::ContraNoCuenta),
                                              {spec.cliName, *contra}));
    }

    // The argument checks are all above this point, so a wrong word is reported before an
    // application or its storage exists.
    App& app = startApp();
    app.start();
    // The mode is the user's remembered choice; this calculation's storage lasts for it alone.
    if (transporte)
        app.prefs().setString(kPrefTransporte, std::string(nombreTransporte(*transporte)));
    // Unless nomostrar is 1, start-up stops at the welcome screen. Its continue handler leads to
    // the main menu, which is the screen that knows OpcionCalculo.
    if (app.current()->def->name == screens::kStartNueva)
        app.userCall("AbrirMenuPrincipal");
    app.userCall("OpcionCalculo");
    app.userCall(spec.menuHandler());
    if (superficie >= 0)
        app.userSelect("DropboxSuperficie", superficie);
    // The fields are filled in the specification's order, whatever the order of the words. An
    // input that was not given is left as the screen has it.
    for (const auto& in : spec.inputs) {
        auto it = typed.find(inputElement(in.quantity));
        if (it != typed.end())
            app.userType(it->first, it->second);
    }
    if (pared || fuerzaBloqueo) {
        // The kind is chosen before the fields that belong to it are filled. The enumerator's
        // value serves as the position in the list, so the order of TipoBloqueo and that of the
        // list must agree; the same holds for Carroceria below.
        app.userSelect("DropboxBloqueo",
                       static_cast<int>(pared ? TipoBloqueo::Pared : TipoBloqueo::Conocido));
        if (pared) {
            app.userSelect("DropboxCarroceria", static_cast<int>(*carroceria));
            app.userType("InputCargaUtil", *cargaUtil);
        } else {
            app.userType("InputFuerzaBloqueo", *fuerzaBloqueo);
        }
        if (contra) {
            const std::pair<const char*, bool> casillas[] = {
                {"CheckContraDelante", paredes.delante},
                {"CheckContraAtras", paredes.atras},
                {"CheckContraLados", paredes.lados}};
            // Each box present is set either way, so --contra replaces the ticks the screen had
            // instead of adding to them: with only delante set, the other two are cleared. A box
            // the screen does not show is passed over.
            for (const auto& [casilla, marcada] : casillas)
                if (app.findElement(casilla))
                    app.userCheck(casilla, marcada);
        }
    }
    // Tested before computing, so a screen without this button ends in a usage message and prints
    // no result.
    if (!app.findElement("BotonCalcular"))
        throw std::runtime_error(fill(commandLineText(CommandLineText::NoCalcula), {spec.cliName}));
    // This fills the state and the labels that both forms of output read, so it has to come before
    // them.
    app.userCall(spec.computeHandler());
    if (json) {
        printJson(app, spec, out);
        return 0;
    }
    for (const auto& r : spec.results)
        out << app.text(r.element()) << '\n';
    return 0;
}

} // namespace trinca
