#pragma once

#include "calculators/CalculatorState.h"
#include "calculators/MethodReportTexts.h"
#include "platform/PrintRecord.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// One value a print hands to its report, under its key in the preference store: an input stored
// before the calculation runs, a result after it, or a text the calculate action wrote. The
// record keeps the key's name, so a print kept under the keys converts one to one.
struct PrintKey {
    enum class Kind { Input, Result, Text };
    std::string name;
    Kind kind = Kind::Input;
    float CalculatorState::*field = nullptr; // what an input or a result stores

    static PrintKey input(std::string name, float CalculatorState::*field) {
        return {std::move(name), Kind::Input, field};
    }
    static PrintKey result(std::string name, float CalculatorState::*field) {
        return {std::move(name), Kind::Result, field};
    }
    static PrintKey text(std::string name) { return {std::move(name), Kind::Text, nullptr}; }
};

// The names of a report code's keys that follow the common pattern, the value's name and then
// the code ("masaADD", "resultadoAEB_valor"). A key of another form keeps its name as written.
struct PrintKeys {
    explicit PrintKeys(std::string_view code);
    std::string masa;           // "masaADD"
    std::string rozamiento;     // "rozamientoADD"
    std::string angulo;         // "anguloASED"
    std::string anguloA1;       // "anguloA1ADD"
    std::string anguloa2;       // "anguloa2ADD"
    std::string stf;            // "STFASED"
    std::string lcAmarre;       // "LCAmarreAEB"
    std::string resultado;      // "resultadoAEB": the text the calculate action wrote
    std::string resultadoValor; // "resultadoAEB_valor": the figure

    // The print's keys: the mass and the µ, which every report reads first, then those.
    std::vector<PrintKey> list(std::initializer_list<PrintKey> rest) const;
};

// The result as a driver says it, and the notes that explain each mark in it.
struct ReportWords {
    std::string words; // one line
    std::string notes; // one line per mark, each starting with its mark
};

// The blocks of a method's report that its own calculation fills, from the print's record alone.
struct MethodReportBlocks {
    std::string datos;      // the data, with its heading
    std::string despliegue; // the formula's development, with its heading
    std::string resultado;  // what follows the result's caption
    ReportWords spoken;     // the words of the stored results (the answer replaces them)
    // The notes that stay where the calculator said no number holds the load.
    std::string notesWhenImpossible{};
};

// A method's report, as its unit describes it: the keys its print writes, in the order the
// report reads them (and the record keeps them), and how the blocks are built from the record.
// The report screen is named after the report code ("Impresion" + code).
struct MethodReport {
    std::vector<PrintKey> keys;
    MethodReportBlocks (*blocks)(const PrintRecord&) = nullptr;
};

// What the units' reports are written with.
namespace report {

// A figure of the record as the report writes it, and a strength in daN written in newtons (the
// figure times 10, in single precision).
std::string figure(const PrintRecord& r, std::string_view key);
std::string newtons(const PrintRecord& r, std::string_view key);
// The figures under those keys, in their order.
template <std::size_t N>
std::array<std::string, N> figures(const PrintRecord& r, const std::string (&keys)[N]) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = figure(r, keys[i]);
    return out;
}

// The data's and the development's heading, then that text with its placeholders filled with
// the values in order.
std::string datos(std::string_view text, std::initializer_list<std::string_view> values);
std::string despliegue(std::string_view text, std::initializer_list<std::string_view> values);

// A stored result text, with its unit; "imposible" where no number of lashings reaches it (the
// stored text keeps its number, since files written before rely on it).
std::string storedResult(const PrintRecord& r, std::string_view key, const char* unit = "");
// A count stored as text, or NaN when the text is no number.
float storedCount(const PrintRecord& r, std::string_view key);

// A value that no lashing reaches: infinite, undefined or saturated.
bool impossible(float value);

// A capacity in daN as the driver reads it: rounded up, never below 0, grouped; "imposible"
// when no capacity can hold the load.
std::string capacityText(float daN);
// A count of lashings or pairs: rounded up, never below 0; "imposible" as for capacityText.
std::string countText(float count);

// The words of a count of top-over lashings of that STF (against longitudinal tipping, or else
// against sliding), with the mark that follows the count.
ReportWords topOverWords(float count, float stf, bool tipping, const std::string& mark);
// The words of a count of pairs of that LC.
ReportWords pairsWords(float count, float lc, InformeText none, InformeCount some);

} // namespace report

} // namespace trinca
