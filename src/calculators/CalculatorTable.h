#pragma once

#include "base/CalculatorState.h"
#include "base/ReportKeys.h"
#include "calculators/Answer.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace trinca {

class App;
struct ScreenDef;

enum class EditKind {
    Plain, // parse and store
    Angle, // parse, store, keep between 0 and 90
    LC     // re-read STF, keep LC between 2 x STF and 10 x STF
};

struct InputSpec {
    std::string quantity; // "Rozamiento" -> element "InputRozamiento", option "--rozamiento"
    float CalculatorState::*field;
    const char* defaultText; // nullptr: the first entry writes nothing into it
    bool restored;
    std::string caption;
};

struct EndEditSpec {
    std::string quantity; // "AnguloB" -> handler "FinEdicionValorAnguloB", element "InputAnguloB"
    float CalculatorState::*field;
    EditKind kind;
    bool tracesName = false;  // the debug line "FinEdicionValor" + quantity first
    bool tracesValue = false; // the field's text and the stored value after it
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

// A field of the class as the `state` query names it.
struct StateFieldSpec {
    const char* name;
    StateMember member;
};

// A value of the one-shot calculation's JSON, read from the class after its compute action.
struct NamedResultSpec {
    const char* name;
    float CalculatorState::*field;
};

// What the print action hands to the report: the inputs before the compute action runs, the
// results after it.
struct StoredValueSpec {
    const char* key;
    float CalculatorState::*field;
};

struct PrintSpec {
    const char* reportCode = nullptr; // stored under "impresion"; nullptr: no report
    const char* screen = nullptr;
    ReportLayout layout = ReportLayout::AS;
    bool storesOrigin = false; // the method code under the origin key, for a shared report code
    std::vector<StoredValueSpec> inputs{};
    std::vector<StoredValueSpec> results{};
};

// An angle field filled from the device's tilt.
struct TiltCaptureSpec {
    const char* handler;
    const char* element;
    float CalculatorState::*field;
    const char* trace = nullptr; // nullptr: no debug line
    bool button = true;          // false: an action of the same effect without a button of its own
};

// How the lashing holds the load, which is where most help texts differ.
enum class Lashing {
    TopOver, // presses the load onto the floor
    Loop,    // a loop around the load, both strands down to the vehicle
    Direct   // from the load's lashing point to the vehicle's
};

// Which tipping the calculation checks besides sliding.
enum class Tipping { None, SidewaysAndForward, Forward };

// Everything by which one calculator class differs from the others.
struct CalculatorSpec {
    Calc id{};
    std::string className{};   // "AmarresADD"
    std::string code{};        // method code stored in pantalla: "ADD_QN"
    std::string methodTitle{}; // what the menu and the title bar read
    std::string menuDetail{};  // the menu's line under the title: what the method is for
    std::string menuHandler{}; // the method menu's action: "AbrirPantallaADD"
    std::string menuTrace{};   // its debug line: "Pantalla ADD"
    std::string prefix{};      // illustrations: "iconos_cargas/" + prefix + "_NN"
    std::vector<InputSpec> inputs{};
    // Fields the screen keeps though this method's formula does not use them, by quantity.
    std::vector<std::string> unusedInputs{};
    float friction13{};
    int illustrations{};
    bool restoresLoadType{};
    bool tracesEachDefault = false; // the first entry traces every default it writes
    std::vector<EndEditSpec> endEdits{};
    std::vector<OpenSpec> helps{}; // AbrirAyuda… and AbrirPantallaReducir
    std::string volverFree{};
    std::string volverPro{};
    std::string backHandler{}; // the action of the screen's back button
    std::string exitScreen{};  // non-empty: the action "Salir" opens it
    std::vector<ResultLabelSpec> results{};
    void (*compute)(App&) = nullptr;
    // The advice on the last computation, from the class's stored values.
    Avisos (*advice)(const CalculatorState&) = nullptr;
    // The lashing capacity a sideways check of the standard asks for, where the method's own
    // formula checks forward only: the one-shot calculation's JSON carries it.
    double (*sidewaysCapacity)(const CalculatorState&) = nullptr;
    // The method's own figure from the class's stored results, which its answer starts from.
    CifraMetodo (*cifra)(const CalculatorState&) = nullptr;
    // A screen of the method's own instead of the shared calculator form, and the one-shot
    // calculation that drives it (options of its own, after the method's name).
    ScreenDef (*screen)(const CalculatorSpec&) = nullptr;
    int (*calcular)(const std::vector<std::string>& args, std::ostream& out,
                    const std::function<App&()>& startApp) = nullptr;
    std::string computeHandler{};
    std::string printHandler{}; // empty: the method has no report
    PrintSpec print{};
    std::vector<std::string> loadTypes{};
    std::vector<StateFieldSpec> stateFields{}; // beyond the ones every class has
    std::vector<TiltCaptureSpec> tiltCaptures{};

    // The one-shot calculation: its method name, its place in the list of methods, its results.
    std::string cliName{};
    int cliOrder = 0;
    std::vector<NamedResultSpec> cliResults{};

    // Technical sheets "ficha_" + sheetCode + "_NN", sheetImages of them built in.
    std::string sheetCode{};
    int sheetImages = 0;
    // Instruction pictures "micro/micro_" + instructionCode + "_NN": the picture of each load
    // type, by its index.
    std::string instructionCode{};
    std::vector<int> instructionPictures{};

    // What the help texts tell apart.
    Lashing lashing = Lashing::TopOver;
    Tipping tipping = Tipping::None;
    bool countsPairs = false;     // the result is pairs of lashings
    bool stfFieldTakesLC = false; // the rated-force field takes the LC, not the STF

    std::string screenName() const { return "Screen" + code; }
    // "Amarres" + suffix names the class; help, instruction and sheet owners take the suffix.
    std::string classSuffix() const { return className.substr(7); }
    std::string sheetOwner() const { return "FichasTecnicas" + classSuffix(); }
    // The instruction and technical-sheet screens the calculator opens, named after its class.
    std::string instructionScreen() const { return "ScreenInstruccion" + classSuffix(); }
    std::string sheetScreen() const { return sheetOwner(); }
};

// Every calculator, in the order of the method menu. References stay valid for the whole run.
const std::deque<CalculatorSpec>& calculatorSpecs();
const CalculatorSpec& calculatorSpec(Calc id);
// The calculator whose method code this is, if any.
const CalculatorSpec* calculatorForCode(const std::string& code);
// Appends a calculator after the built-in ones. Only before the screen catalogue is first used:
// it registers its screens once, from the rows as they are then.
void addCalculator(CalculatorSpec spec);

// The sixteen surface pairs of the friction table, in its order; index 13 names the concrete
// that goes with the class's coefficient.
std::vector<std::string> surfaceOptions(float friction13);
// The friction table's coefficient; nothing outside 0 to 15.
bool frictionFor(int index, float friction13, float& out);

} // namespace trinca
