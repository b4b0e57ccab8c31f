#pragma once

// What a method's unit tells the calculate action every method shares (ComputeFrame.h): its
// formula on the state's inputs, when the result is impossible, its results (named as the
// `state` query and the JSON name them) and what the action writes from the record — the trace
// lines and the result labels in their order, and the stored result text.

#include "base/TextTable.h"
#include "calculators/CalculatorState.h"
#include "calculators/CalculatorTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace trinca {

// One line of the trace: the text and the value after it (none: the text alone).
struct TraceLine {
    std::string text;
    std::variant<std::monostate, float, std::int32_t> value{};

    std::string line() const;
};

// A result label: its text with the count, or the other one when no count holds the load (a
// saturated value, or `impossible`).
struct LabelWrite {
    // The two texts by their ids in a table of texts (the unit's own).
    template <class Id>
    LabelWrite(ResultLabel l, Id t, Id tImpossible, float v, bool imp = false)
        : label(l), text(catalogueText(t)), textImpossible(catalogueText(tImpossible)), value(v),
          impossible(imp) {}

    ResultLabel label;
    std::string text;
    std::string textImpossible;
    float value;
    bool impossible;
};

using ComputeStep = std::variant<TraceLine, LabelWrite>;

// What the calculate action writes from the record, in order, and the stored result text last
// (an empty key: none).
struct ComputeOutput {
    std::vector<ComputeStep> steps;
    std::string prefKey{};
    std::string prefText{};
};

// A result of the method: its name, its unit, the state's field that keeps it and the record's
// value it takes. The action stores it just before the label of its stage (the labels counted
// from 0; past the last one: after it), so that a missing label, which stops the action, leaves
// it and the later ones as they were.
template <class State, class Record> struct MethodResult {
    const char* name;
    ResultUnit unit;
    float State::*field;
    float Record::*fromRecord;
    int stage = 0;
};

// A method's calculation; its unit defines one, constant, and the row names it.
template <class S, class R> struct MethodCalculation {
    using State = S;
    using Record = R;
    Calc id;
    Record (*formula)(const State&);
    bool (*impossible)(const Record&);
    std::span<const MethodResult<State, Record>> results;
    ComputeOutput (*output)(const State&, const Record&);
};

// The method's results as the row lists them for the `state` query and the JSON.
template <class S, class R>
std::vector<ResultValueSpec> methodResults(const MethodCalculation<S, R>& c) {
    std::vector<ResultValueSpec> out;
    for (const auto& v : c.results)
        out.push_back({v.name, v.unit, ownField(v.field)});
    return out;
}

} // namespace trinca
