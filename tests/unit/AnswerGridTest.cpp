/*
 * Runs seven calculator methods over grids of typed values and compares what each place showing
 * the answer says. Each case goes two ways: through the screens of a TestApp, where it is typed,
 * computed, printed and closed again, and through runCalcular in a fresh ephemeral runtime whose
 * JSON is parsed back. Small text readers pull the figures out of the labels, so the checks work
 * on what a user reads. The steps must keep their order, because one app and its screens are
 * reused for a whole grid. A closing test covers the report's note on friction.
 */
#include "TestApp.h"
#include "app/Calcular.h"
#include "app/HeadlessRuntime.h"
#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/CalculatorTable.h"
#include "platform/History.h"
#include "ui/App.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace trinca {
namespace {

// The whole numbers a label or text states, thousands apart or not: "3 297" is 3297.
std::vector<double> numbers(const std::string& text) {
    // A comma ends a number as a letter does, so "0,45" gives 0 and 45.
    std::vector<double> out;
    std::string digits;
    // Does nothing while no digit is pending, which lets runs of separators pass and keeps stod
    // away from an empty string.
    auto flush = [&] {
        if (!digits.empty())
            out.push_back(std::stod(digits));
        digits.clear();
    };
    // The gap U+00A0 is two bytes in UTF-8, hence the compare over 2 and the look at text[i + 2].
    // It joins digits when one stands on each side, while a gap before a unit ends the number. One
    // byte is skipped in the branch and the other by the loop header.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!digits.empty() && text.compare(i, 2, "\u00A0") == 0 && i + 2 < text.size() &&
                   text[i + 2] >= '0' && text[i + 2] <= '9') {
            ++i; // a thousands gap inside the number
        } else {
            flush();
        }
    }
    // A number at the very end of the text has no separator after it to close it.
    flush();
    return out;
}

bool hasCode(const Avisos& avisos, const char* code) {
    return std::any_of(avisos.begin(), avisos.end(),
                       [&](const Aviso& a) { return a.codigo == code; });
}

// The answer in the one-shot calculation's JSON, read the plain way: its fields are flat.
struct JsonAnswer {
    // Empty when the JSON says null, as it must for an impossible or invalid case.
    std::optional<double> valor;
    std::string texto;
    bool imposible = false;
};

JsonAnswer jsonAnswer(const std::string& json) {
    // Static, so the pattern is compiled once for all the cases. It expects the fields side by
    // side in this order, with valor either null or digits without a sign; a change in the JSON's
    // layout shows up as a failure below.
    static const std::regex re(
        "\"respuesta\":\\{\"valor\":(null|[0-9]+),\"unidad\":\"[^\"]*\",\"texto\":\"([^\"]*)\","
        "\"imposible\":(true|false),");
    std::smatch m;
    JsonAnswer a;
    // A missing answer is recorded as a failure and an empty one returned, so the caller's checks
    // still run.
    if (!std::regex_search(json, m, re)) {
        ADD_FAILURE() << "no answer in " << json;
        return a;
    }
    if (m[1] != "null")
        a.valor = std::stod(m[1]);
    a.texto = m[2];
    a.imposible = m[3] == "true";
    return a;
}

// Each case is a list of field and text pairs. A field name serves twice: after "Input" as the
// screen's element and, in lower case after "--", as the option of the one-shot calculation.
struct Grid {
    const char* method; // the one-shot calculation's name
    Calc id;
    std::vector<std::vector<std::pair<const char*, const char*>>> cases;
};

// Every combination of the given values of each field.
std::vector<std::vector<std::pair<const char*, const char*>>>
product(const std::vector<std::pair<const char*, std::vector<const char*>>>& fields) {
    // Starts from one empty case, since each field extends the cases so far and an empty list
    // would stay empty. Two values of one field and three of the next give 1, then 2, then 6
    // cases.
    std::vector<std::vector<std::pair<const char*, const char*>>> out{{}};
    for (const auto& [name, values] : fields) {
        std::vector<std::vector<std::pair<const char*, const char*>>> next;
        for (const auto& c : out)
            for (const char* v : values) {
                auto d = c;
                d.emplace_back(name, v);
                next.push_back(std::move(d));
            }
        out = std::move(next);
    }
    return out;
}

// Texts as a user types them, with a decimal comma. Friction 0 and 0,0001 and the angles 0 and 90
// are where results turn impossible or huge.
const std::vector<const char*> kMu = {"0", "0,0001", "0,2", "0,45", "1,2"};
const std::vector<const char*> kAlfa = {"0", "8", "35", "70", "90"};
const std::vector<const char*> kBeta = {"0", "20", "60", "90"};
const std::vector<const char*> kMasa = {"300", "4000", "30000"};

std::vector<Grid> grids() {
    // The sizes multiply: ADD has 5 × 3 × 5 × 4 = 300 cases, and each needs its own runtime for
    // the JSON, so one more value in a shared list adds many runs. Fields must be spelled as on
    // their screen: APR has Angulob where ADD has AnguloB.
    return {
        {"ASED", Calc::ASED,
         product({{"Rozamiento", kMu}, {"Masa", kMasa}, {"Angulo", kAlfa}, {"STF", {"0", "400"}}})},
        {"AS", Calc::AS,
         product({{"Rozamiento", {"0", "0,3", "0,8"}},
                  {"Masa", kMasa},
                  {"Angulo", {"10", "80"}},
                  {"Alto", {"0,5", "2,5"}},
                  {"Ancho", {"0", "1,2"}},
                  {"Largo", {"0", "3"}}})},
        {"ASEVL", Calc::ASEVL,
         product({{"Masa", kMasa},
                  {"Angulo", kAlfa},
                  {"Alto", {"0,5", "3"}},
                  {"Largo", {"0", "0,8", "4"}}})},
        {"ADD", Calc::ADD,
         product({{"Rozamiento", kMu}, {"Masa", kMasa}, {"Angulo", kAlfa}, {"AnguloB", kBeta}})},
        {"ADR", Calc::ADR, product({{"Rozamiento", kMu}, {"Masa", kMasa}, {"Angulo", kAlfa}})},
        {"AEB", Calc::AEB,
         product({{"Rozamiento", kMu},
                  {"Masa", {"300", "30000"}},
                  {"Angulo", kAlfa},
                  {"AnguloB", kBeta},
                  {"STF", {"0", "2000"}}})},
        {"APR", Calc::APR,
         product({{"Rozamiento", kMu},
                  {"Masa", {"300", "30000"}},
                  {"Angulo", kAlfa},
                  {"Angulob", kBeta},
                  {"STF", {"0", "2000"}}})},
    };
}

// The one-shot calculation as trinca-cli runs it: storage that lasts for it alone.
std::string calcularJson(const std::vector<std::string>& args) {
    std::ostringstream out;
    // Declared outside the callback because the App reference returned there must stay valid until
    // runCalcular is done; the runtime goes away with this function.
    std::unique_ptr<HeadlessRuntime> runtime;
    runCalcular(args, out, [&]() -> App& {
        RuntimeOptions options;
        options.ephemeral = true;
        options.documentsFolder = HeadlessRuntime::defaultDocumentsFolder();
        runtime = std::make_unique<HeadlessRuntime>(options);
        return runtime->app();
    });
    return out.str();
}

const CalculatorSpec& specFor(Calc id) {
    return calculatorSpec(id);
}

std::string describe(const Grid& g, const std::vector<std::pair<const char*, const char*>>& c) {
    std::string s = g.method;
    for (const auto& [name, value] : c)
        s += std::string(" ") + name + "=" + value;
    return s;
}

// Over a grid of each method, the answer is the same on the headline, the report's words line,
// the history row and the JSON; it never falls below a figure the labels or the advice give, and
// it states no number where a label says "imposible".
TEST(AnswerGrid, EveryConsumerReadsOneAnswerThatHonoursTheAdvice) {
    for (const Grid& g : grids()) {
        const CalculatorSpec& spec = specFor(g.id);
        // One app serves the whole grid, so each case types every field of the grid again. Fields
        // outside the grid are given neither here nor to the one-shot calculation, so the two must
        // start those from the same values.
        test::TestApp t;
        t.toCalculator(spec.menuHandler());
        for (const auto& c : g.cases) {
            SCOPED_TRACE(describe(g, c));
            std::vector<std::string> args = {g.method};
            for (const auto& [name, value] : c) {
                t->userType(std::string("Input") + name, value);
                std::string option = std::string("--") + name;
                // tolower needs a value in the unsigned char range, hence the parameter type.
                std::transform(option.begin(), option.end(), option.begin(),
                               [](unsigned char ch) { return std::tolower(ch); });
                args.push_back(option);
                args.push_back(value);
            }
            t->userCall(spec.computeHandler());
            const CalculatorState st = stateOf(t->session(), g.id);

            bool labelImposible = false;
            // The least the answer may state: the largest closing figure of the result labels,
            // raised further by the advice.
            double floor = 0.0;
            for (const auto& r : spec.results) {
                const std::string label = t.text(r.element());
                if (label.find("imposible") != std::string::npos)
                    labelImposible = true;
                // The figure comes last: "PRECISARÁ 4 TRINCAS DE UNA LC DE 3138 (daN)*".
                if (const auto n = numbers(label); !n.empty())
                    floor = std::max(floor, n.back());
            }
            // A top-over label may show a computed 1 while the advice asks for two lashings, so
            // the advice lifts the floor to 2.
            const bool topOver = spec.lashing == Lashing::TopOver;
            if (topOver && hasCode(st.avisos, kMinimoDos))
                floor = std::max(floor, 2.0);
            // The sideways figure can exceed the label's: 10000 kg with µ 0.2, α 35° and β 20°
            // needs 4688 daN sideways and 3726 forward.
            if (hasCode(st.avisos, kCostado))
                floor = std::max(floor, lcCostadoEN(st));

            // Read before printing, which moves on to the report.
            const std::string headline = t.text("TextRespuesta");
            args.push_back("--json");
            const JsonAnswer a = jsonAnswer(calcularJson(args));

            t->userCall(spec.printHandler());
            const std::string words = t.text("resultadoEnPalabras");
            const std::string result = t.text("resultado");
            std::string row;
            // The row just printed is the one with the highest id, whatever order list() uses.
            // Starting at -1 lets an id of 0 count.
            std::int64_t newest = -1;
            for (const HistoryEntry& e : t->history().list())
                if (e.id > newest) {
                    newest = e.id;
                    row = e.summary;
                }
            // Closes the report before either continue below, so that the next case finds the
            // calculator's fields to type into.
            t->invoke("Cerrar");

            const bool invalid = hasCode(st.avisos, kDatos);
            EXPECT_EQ(a.imposible, labelImposible);
            EXPECT_TRUE(headline.ends_with(a.texto)) << headline << " | " << a.texto;
            EXPECT_TRUE(words.starts_with(a.texto)) << words;
            EXPECT_TRUE(row.starts_with(a.texto)) << row;
            // Tested before invalid, because one input can raise both: a capacity of 0 is invalid
            // data and also makes the result impossible, and the headline then says impossible.
            if (labelImposible) {
                EXPECT_FALSE(a.valor);
                EXPECT_TRUE(headline.starts_with("✖ Imposible")) << headline;
                EXPECT_TRUE(numbers(result).empty()) << result;
                continue;
            }
            if (invalid) {
                EXPECT_FALSE(a.valor);
                EXPECT_TRUE(headline.starts_with("⚠ Revise")) << headline;
                continue;
            }
            // ASSERT, as the checks below dereference the value; a failure ends the whole test at
            // this case.
            ASSERT_TRUE(a.valor);
            EXPECT_GE(*a.valor, floor);
            if (topOver) {
                EXPECT_GE(*a.valor, 2.0);
            }
            // Zero is exempt from showing its figure; a larger answer must appear in the words
            // with its thousands grouped.
            if (*a.valor > 0) {
                EXPECT_NE(a.texto.find(formatGroupedInt(static_cast<std::int64_t>(*a.valor))),
                          std::string::npos)
                    << a.texto;
            }
        }
    }
}

} // namespace
} // namespace trinca

namespace trinca {
namespace {

// The report's header names a µ typed by hand, and only then.
TEST(AnswerReport, HeaderNamesAFrictionTypedByHand) {
    // The first report is printed with the friction untouched and must not carry the note; the
    // second follows a typed 0,3. The newlines in the searched text make the note a whole line of
    // the header.
    test::TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userCall("ImpresionADD");
    EXPECT_EQ(t.text("cabecera").find("introducido a mano"), std::string::npos);
    t->advanceTime(2'100'000);
    t->userCall("Cerrar");
    t->userType("InputRozamiento", "0,3");
    t->userCall("ImpresionADD");
    EXPECT_NE(t.text("cabecera").find("\nRozamiento: µ 0,3, introducido a mano\n"),
              std::string::npos)
        << t.text("cabecera");
}

} // namespace
} // namespace trinca
