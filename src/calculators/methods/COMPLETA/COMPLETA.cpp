/*
 * Runs the whole-load check from the command line and builds the calculator's table entry.
 * calcularCompleta turns the arguments into texts and choices, starts the app and works the screen
 * as a user would: it opens the calculator, fills the fields and groups, calls the compute handler
 * and prints what the screen then shows. With --json, printJson instead reads the typed state
 * again and computes the balance anew, to give unrounded figures. Group values stay text until
 * they are entered on the screen.
 */
#include "base/JsonText.h"
#include "base/NumberText.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/ResultAdvice.h"
#include "calculators/methods/COMPLETA/CompletaReport.h"
#include "calculators/methods/COMPLETA/CompletaScreen.h"
#include "calculators/methods/COMPLETA/CompletaTexts.h"
#include "ui/App.h"

#include <cmath>
#include <map>
#include <ostream>
#include <stdexcept>

namespace trinca {

namespace {

CifraMetodo cifraCOMPLETA(const CalculatorState& s) {
    // The groups carry forces of their own, so no single strength belongs to this count and 0 is
    // passed in its place.
    return {Cifra::Amarres, stateAs<CompletaState>(s).resultado, 0.0f};
}

// Splits at each '/' and keeps empty pieces, so "2//60" gives three parts, the middle one empty,
// and an empty string gives one empty part. The caller's check on the number of parts therefore
// still matches positions to fields.
std::vector<std::string> partes(const std::string& v) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = v.find('/', start);
        // At the last part slash is npos, and the huge length that results makes substr take the
        // rest of the string.
        out.push_back(v.substr(start, slash - start));
        if (slash == std::string::npos)
            return out;
        start = slash + 1;
    }
}

// The index returned serves both as the position in a group's direction list and as the index into
// the checks array of calcularCompleta, so the order of the words must fit both. The option's name
// is used just for the error text.
int direccion(const std::string& word, const std::string& option) {
    static const char* const words[] = {"delante", "atras", "lados"};
    for (int i = 0; i < 3; ++i)
        if (word == words[i])
            return i;
    throw std::runtime_error(option + ": «" + word + "» no es delante, atras ni lados");
}

// A group as its option writes it: the kind's fields, '/'-separated, in the screen's order.
struct OpcionGrupo {
    // Position to select in the group's type list on the screen.
    int tipo;
    std::vector<const char*> campos; // the group's fields, in the option's order
};

// The map is static and const because calcularCompleta keeps pointers to its entries while it
// parses and later fills the screen.
const std::map<std::string, OpcionGrupo>& opcionesGrupo() {
    static const std::map<std::string, OpcionGrupo> m = {
        {"--cintas", {0, {"Numero", "STF", "Alfa"}}},
        {"--diagonales", {1, {"Numero", "LC", "Alfa", "Beta"}}},
        {"--muelle", {2, {"Pares", "LC", "Alfa", "Beta", "Direccion"}}},
        {"--bucle", {3, {"Pares", "LC", "Alfa", "Beta"}}},
        {"--rectos", {4, {"Numero", "LC", "Alfa", "Direccion"}}},
        {"--bloqueo", {kTipoBloqueo, {"BC", "Direccion"}}},
    };
    return m;
}

// The check as one JSON object: the inputs read, each direction's balance unrounded, the answer
// and the advice. Fields that do not read leave "sentidos" empty and "errores" says which.
void printJson(App& app, std::ostream& out) {
    const CompletaLectura lectura = leerCompleta(completaState(app));
    BalanceInputs in = lectura.in;
    // The means of transport comes from the calculator's state and must be set before
    // computeBalance, which takes its inputs from this copy.
    in.transporte = completaCalc(app).transporte;
    out << "{\"method\":\"COMPLETA\",\"transporte\":"
        << jsonString(std::string(nombreTransporte(in.transporte)))
        << ",\"inputs\":{\"masa\":" << jsonNumber(in.masa)
        << ",\"rozamiento\":" << jsonNumber(in.rozamiento) << ",\"alto\":" << jsonNumber(in.alto)
        << ",\"ancho\":" << jsonNumber(in.ancho) << ",\"largo\":" << jsonNumber(in.largo)
        << "},\"errores\":[";
    for (std::size_t i = 0; i < lectura.errores.size(); ++i)
        out << (i ? "," : "") << jsonString(lectura.errores[i].first);
    out << "],\"sentidos\":[";
    if (lectura.errores.empty()) {
        // Indexed by the same i as r.sentidos, so the names must keep the order of the balance's
        // directions.
        static const char* const nombres[] = {"adelante", "atras", "costado", "vuelcoCostado",
                                              "vuelcoLongitudinal"};
        const BalanceResult r = computeBalance(in);
        // The comma depends on this flag and not on i: if the first direction is skipped as
        // unchecked, i is already 1 at the first object written, and a comma there would break the
        // JSON.
        bool first = true;
        for (std::size_t i = 0; i < kSentidos; ++i) {
            const BalanceSentido& b = r.sentidos[i];
            if (!b.comprobado)
                continue;
            out << (first ? "" : ",") << "{\"sentido\":\"" << nombres[i]
                << "\",\"requerido\":" << jsonNumber(b.requerido)
                << ",\"aportado\":" << jsonNumber(b.aportado)
                << ",\"razon\":" << jsonNumber(b.razon)
                << ",\"cumple\":" << (b.cumple ? "true" : "false") << ",\"anadir\":"
                << (b.anadido.posible ? std::to_string(b.anadido.cantidad) : "null") << "}";
            first = false;
        }
    }
    // The answer and the advice are those the compute handler left in the app, so it must have run
    // before this function.
    out << "],\"respuesta\":" << jsonString(app.text(kTextRespuesta)) << ",\"avisos\":[";
    const Avisos& avisos = completaCalc(app).avisos;
    for (std::size_t i = 0; i < avisos.size(); ++i)
        out << (i ? "," : "") << "{\"codigo\":" << jsonString(avisos[i].codigo)
            << ",\"texto\":" << jsonString(avisos[i].texto) << "}";
    out << "]}\n";
}

} // namespace

// Works in two stages. Option names, the number of values in a group and the words of --contra are
// checked before startApp is called, so these errors throw without starting the app. Numbers in
// fields and groups are passed on as text, and a group's direction word is looked up when that
// group is filled in.
int calcularCompleta(const std::vector<std::string>& args, std::ostream& out,
                     const std::function<App&()>& startApp) {
    static const std::map<std::string, std::string> fields = {
        {"--masa", "InputMasa"},   {"--rozamiento", "InputRozamiento"},
        {"--alto", "InputAlto"},   {"--ancho", "InputAncho"},
        {"--largo", "InputLargo"}, {"--carga-util", "InputCargaUtil"}};
    std::vector<std::pair<std::string, std::string>> typed;
    std::vector<std::pair<const OpcionGrupo*, std::vector<std::string>>> grupos;
    // -1 means the option was not given; 0 would not do for the surface, where it is a valid
    // choice.
    int superficie = -1, carroceria = -1;
    bool alfombrilla = false, json = false;
    std::vector<int> contra;
    std::optional<Transporte> transporte;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--alfombrilla") {
            alfombrilla = true;
            continue;
        }
        if (a == "--json") {
            json = true;
            continue;
        }
        // The two flags are handled above because they stand alone; what reaches this point takes
        // the next argument as its value, and the ++i below consumes it.
        if (i + 1 >= args.size())
            throw std::runtime_error(a + " necesita un valor");
        const std::string& v = args[++i];
        if (auto f = fields.find(a); f != fields.end()) {
            typed.emplace_back(f->second, v);
        } else if (a == "--superficie") {
            const auto n = parseNumber(v);
            if (!n || *n != static_cast<float>(static_cast<int>(*n)) || *n < 0 || *n > 15)
                throw std::runtime_error("--superficie espera un número de 0 a 15");
            superficie = static_cast<int>(*n);
        } else if (a == "--transporte") {
            transporte = transportePorNombre(v);
            if (!transporte)
                throw std::runtime_error("--transporte no admite «" + v + "» (" +
                                         nombresTransporte() + ")");
        } else if (a == "--carroceria") {
            if (v != "L" && v != "XL")
                throw std::runtime_error("--carroceria espera L o XL");
            // These are positions in the body list, and the report prints the body for values
            // above 0.
            carroceria = v == "L" ? 1 : 2;
        } else if (a == "--contra") {
            {
                const std::string& w = v;
                std::string rest = w;
                std::size_t comma;
                // "delante,lados" adds 0 in the loop and leaves "lados", which adds 2 after it. A
                // trailing comma leaves an empty last word, which direccion refuses.
                while ((comma = rest.find(',')) != std::string::npos) {
                    contra.push_back(direccion(rest.substr(0, comma), a));
                    rest = rest.substr(comma + 1);
                }
                contra.push_back(direccion(rest, a));
            }
        } else if (auto g = opcionesGrupo().find(a); g != opcionesGrupo().end()) {
            std::vector<std::string> p = partes(v);
            // This check is what makes it valid to index campos with the position of a value when
            // the groups are entered.
            if (p.size() != g->second.campos.size())
                throw std::runtime_error(a + " espera " + std::to_string(g->second.campos.size()) +
                                         " valores separados por /");
            grupos.emplace_back(&g->second, p);
        } else {
            throw std::runtime_error("calcular COMPLETA no tiene la opción " + a);
        }
    }
    if (grupos.size() > kMaxGrupos)
        throw std::runtime_error("caben " + std::to_string(kMaxGrupos) + " grupos como mucho");

    App& app = startApp();
    app.start();
    // The means of transport goes in as a preference, and it is set before the calculator's screen
    // is opened.
    if (transporte)
        app.prefs().setString(kPrefTransporte, std::string(nombreTransporte(*transporte)));
    // The app may start on a screen that comes before the main menu; the calculation option is
    // called once that one has been left.
    if (app.current()->def->name == screens::kStartNueva)
        app.userCall("AbrirMenuPrincipal");
    app.userCall("OpcionCalculo");
    const CalculatorSpec& spec = calculatorSpec(Calc::COMPLETA);
    app.userCall(spec.menuHandler());
    if (superficie >= 0)
        app.userSelect("DropboxSuperficie", superficie);
    if (alfombrilla)
        app.userCheck("CheckAlfombrilla", true);
    if (carroceria > 0)
        app.userSelect("DropboxCarroceria", carroceria);
    // In the order of direccion's result: 0 front, 1 rear, 2 sides.
    static const char* const checks[] = {"CheckContraCabecera", "CheckContraTrasera",
                                         "CheckContraLaterales"};
    for (int d : contra)
        app.userCheck(checks[d], true);
    // Typing follows the selections, so a --rozamiento given together with --superficie is entered
    // after the surface.
    for (const auto& [element, text] : typed)
        app.userType(element, text);
    // The screen starts with one group: the options replace it.
    if (!grupos.empty())
        app.userCall("QuitarGrupo1");
    for (std::size_t gi = 0; gi < grupos.size(); ++gi) {
        const auto& [opcion, valores] = grupos[gi];
        app.userCall("AnadirGrupo");
        // Element names number the groups from 1, while elementoGrupo takes the index from 0.
        const std::string n = std::to_string(gi + 1);
        app.userSelect("DropboxGrupo" + n + "Tipo", opcion->tipo);
        for (std::size_t c = 0; c < valores.size(); ++c) {
            const std::string campo = opcion->campos[c];
            // The direction is a list on the screen and needs a position; the other fields take
            // the text as it was given.
            if (campo == "Direccion")
                app.userSelect("DropboxGrupo" + n + "Direccion", direccion(valores[c], "--grupo"));
            else
                app.userType(elementoGrupo(gi, opcion->campos[c]), valores[c]);
        }
    }
    // This call fills the texts read below, so it has to come after the last field.
    app.userCall(spec.computeHandler());
    if (json) {
        printJson(app, out);
        return 0;
    }
    out << app.text(kTextRespuesta) << '\n';
    for (const char* l : {"TextAdelante", "TextAtras", "TextCostado", "TextVuelcoCostado",
                          "TextVuelcoLongitudinal"})
        if (!app.text(l).empty())
            out << app.text(l) << '\n';
    if (!app.text(kTextAviso).empty())
        out << app.text(kTextAviso) << '\n';
    // The return value is 0 whether or not the load holds; the answer is in the text, and bad
    // arguments are reported by exceptions.
    return 0;
}

// The whole-load check: every direction at once, from a list of groups. Its screen and its
// one-shot calculation are its own (CompletaScreen.cpp, calcularCompleta above).
CalculatorSpec methodCOMPLETA() {
    using C = CompletaText;
    // calcularCompleta looks this entry up again for its menu and compute handlers. Its print part
    // names texts already composed, so the report needs no figures from here.
    return CalculatorSpec{
        .key = "COMPLETA",
        .code = "COMPLETA",
        .methodTitle = completaText(C::Titulo),
        .menuDetail = completaText(C::Detalle),
        .friction13 = 0.7f,
        .illustrations = 0,
        .helps = {{"AbrirAyudaCOMPLETA", "AyudaCOMPLETA", completaText(C::Ayuda)}},
        .volverFree = screens::kSeleccionAmarresPro,
        .volverPro = screens::kSeleccionAmarresPro,
        .backHandler = "VolverMenuAmarresPro",
        .newState = newState<CompletaState>,
        .cifra = cifraCOMPLETA,
        .screen = completaScreen,
        .calcular = calcularCompleta,
        .print = {.reportCode = kCodeCOMPLETA, .report = reportCOMPLETA()},
        .loadTypes = calcList(CalcList::TiposFriccion),
        .cliName = "COMPLETA",
        .cliOrder = 7,
        // Its screen opens no sheet of its own: the top-over sheets are the nearest.
        .sheetCode = "ASED",
        .sheetImages = 0,
        .instructionCode = "COMPLETA",
        .instructionPictures = {0},
        .lashing = Lashing::TopOver,
    };
}

} // namespace trinca
