#pragma once

#include "calculators/CalculatorState.h"

#include <string>
#include <vector>

namespace trinca {

enum class EditKind {
    Plain, // parse and store
    Angle, // parse, store, keep between 0 and 90
    LC     // re-read STF, keep LC between 2 x STF and 10 x STF
};

struct InputSpec {
    std::string quantity; // "Rozamiento" -> element "InputRozamiento"
    float CalculatorState::*field;
    const char* defaultText; // nullptr: the first entry writes nothing into it
    bool restored;
    std::string caption;
};

struct EndEditSpec {
    std::string quantity; // "AnguloB" -> handler "FinEdicionValorAnguloB", element "InputAnguloB"
    float CalculatorState::*field;
    EditKind kind;
};

struct OpenSpec {
    std::string handler;
    std::string screen;
    std::string caption;
};

struct ResultLabelSpec {
    std::string element;
    std::string initialText;
};

// Everything by which one calculator class differs from the others.
struct CalculatorSpec {
    Calc id;
    std::string className;   // "AmarresADD"
    std::string code;        // method code stored in pantalla: "ADD_QN"
    std::string methodTitle; // what the menu and the title bar read
    std::string menuHandler; // the method menu's action: "AbrirPantallaADD"
    std::string menuTrace;   // its debug line: "Pantalla ADD"
    std::string prefix;      // illustrations: "iconos_cargas/" + prefix + "_NN"
    std::vector<InputSpec> inputs;
    float friction13;
    int illustrations;
    bool restoresLoadType;
    std::vector<EndEditSpec> endEdits;
    std::vector<OpenSpec> helps; // AbrirAyuda… and AbrirPantallaReducir
    std::string instruccionScreen;
    std::string fichaScreen;
    std::string volverFree;
    std::string volverPro;
    std::string backHandler; // the action of the screen's back button
    std::vector<ResultLabelSpec> results;
    std::string computeHandler;
    std::string printHandler; // empty: the method has no report
    std::vector<std::string> loadTypes;

    std::string screenName() const { return "Screen" + code; }
};

const std::vector<CalculatorSpec>& calculatorSpecs();
const CalculatorSpec& calculatorSpec(Calc id);
// The calculator whose method code this is, if any.
const CalculatorSpec* calculatorForCode(const std::string& code);

// The sixteen surface pairs of the friction table, in its order; index 13 names the concrete
// that goes with the class's coefficient.
std::vector<std::string> surfaceOptions(float friction13);
// The friction table's coefficient; nothing outside 0 to 15.
bool frictionFor(int index, float friction13, float& out);

} // namespace trinca
