#pragma once

#include "base/Equipment.h"
#include "base/ScreenNames.h"
#include "calculators/Answer.h"
#include "calculators/Blocking.h"
#include "calculators/CalculatorState.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/MethodReport.h"
#include "calculators/Quantity.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

class App;
struct ScreenDef;

enum class EditKind {
    Plain, // parse and store
    Angle, // parse, store, keep between 0 and 90
    LC     // re-read STF, keep LC between 2 x STF and 10 x STF
};

// One field of a calculator screen. `input(Quantity)` gives the preset every screen shares (its
// default, caption and end-of-editing rule); a row states only what differs from it.
struct InputSpec {
    Quantity quantity{};
    const char* defaultText = nullptr; // nullptr: the first entry writes nothing into it
    bool restored = true;              // re-entry puts the user's value back
    std::string caption{};
    std::optional<EditKind> edit{}; // the end-of-editing action; none: the field has none
    bool unused = false;      // kept on the screen, folded, though the formula does not use it
    bool tracesName = false;  // the end of editing traces its action's name first
    bool tracesValue = false; // ... and the field's text and the stored value after it
    // The rating of the driver's own lashing that fills the field when one is chosen; none: no
    // lashing fills it. A method whose rated-force field takes the LC takes it there instead of
    // the STF (`stfFieldTakesLC`).
    std::optional<LashingRating> lashingRating{};

    float CalculatorState::*field() const { return quantityField(quantity); }

    InputSpec byDefault(const char* text) const;
    InputSpec captioned(CalcText text) const;
    // Neither a default nor a restored value: the screen keeps whatever the field shows.
    InputSpec notKept() const;
    InputSpec unusedHere() const;
    InputSpec withoutEndEdit() const;
    InputSpec tracingName() const;
    InputSpec tracingValue() const;
};

// The preset of a quantity: mass 1000 kg, µ 0.45, angles 70°, STF 500 daN, LC 2500 daN,
// dimensions 1 m, each with its caption and end-of-editing rule; the STF and the LC take the
// ratings of the driver's lashing chosen beside them.
InputSpec input(Quantity q);

// The help topics that are not one field's quantity.
enum class HelpTopic { Transporte, Bloqueo, DimensionesASEV, DimensionesASEVL };
// The action that opens a help topic: "AbrirAyudaBloqueo".
std::string helpHandler(HelpTopic topic);

struct OpenSpec {
    std::string handler;
    std::string screen;
    std::string caption;
};

// The result labels of the calculator screens, each named "TextResultado" and its suffix.
enum class ResultLabel {
    Resultado,
    ResultadoLong,
    ResultadoSin,
    ResultadoASEVL,
    ResultadoASED,
    ResultadoAS
};
std::string resultElement(ResultLabel label);

struct ResultLabelSpec {
    ResultLabel label;
    std::string initialText;

    std::string element() const { return resultElement(label); }
};

// A field of the class as the `state` query names it.
struct StateFieldSpec {
    const char* name;
    StateMember member;
};

// What a result counts.
enum class ResultUnit {
    Lashings, // lashings, straps or wires
    Pairs,    // pairs of loop lashings
    DaN       // the lashing capacity one lashing needs
};

// A result of the method, as the `state` query and the one-shot calculation's JSON name it, read
// from the class after its compute action.
struct ResultValueSpec {
    const char* name;
    ResultUnit unit;
    float CalculatorState::*field;
};

struct PrintSpec {
    const char* reportCode = nullptr; // stored under "impresion"; nullptr: no report
    bool storesOrigin = false; // the method code under the origin key, for a shared report code
    // The keys the print writes and the report's blocks; the print action stores the inputs
    // before the compute action runs, the results after it.
    MethodReport report{};
};

// The report screen of a report code, which its print action opens: "ImpresionADD".
std::string reportScreenName(std::string_view reportCode);

// The actions that fill an angle field from the device's tilt.
enum class TiltAction { FijarValor, FijarValorB, FijarValorBeta, FijarValorAEB, FijarValorBAEB };
// Its name: "FijarValorB_AEB".
std::string tiltHandler(TiltAction action);

// An angle field filled from the device's tilt.
struct TiltCaptureSpec {
    TiltAction action;
    Quantity quantity;       // the angle it fills
    bool tracesName = false; // the action's name is its debug line
    bool button = true;      // false: an action of the same effect without a button of its own

    std::string handler() const { return tiltHandler(action); }

    std::string element() const { return inputElement(quantity); }
    float CalculatorState::*field() const { return quantityField(quantity); }
};

// How the lashing holds the load, which is where most help texts differ.
enum class Lashing {
    TopOver, // presses the load onto the floor
    Loop,    // a loop around the load, both strands down to the vehicle
    Direct   // from the load's lashing point to the vehicle's
};

// Which tipping the calculation checks besides sliding.
enum class Tipping { None, SidewaysAndForward, Forward };

struct Reglas; // calculators/AdviceRules.h

// Everything by which one calculator class differs from the others: one method's unit
// (calculators/methods/XYZ) builds it; the registry (CalculatorTable.cpp) lists the units.
struct CalculatorSpec {
    Calc id{};
    // "ADD": names the method's actions, its menu entry and its load pictures.
    std::string key{};
    // The first method's class is "Amarres", without its key.
    bool plainClassName = false;
    std::string code{};        // method code stored in pantalla: "ADD_QN"
    std::string methodTitle{}; // what the menu and the title bar read
    std::string menuDetail{};  // the menu's line under the title: what the method is for
    std::vector<InputSpec> inputs{};
    // A row states only what differs from these.
    float friction13 = 0.7f; // the µ of the friction table's index 13
    int illustrations = 8;
    bool restoresLoadType{};
    bool tracesEachDefault = false; // the first entry traces every default it writes
    std::vector<OpenSpec> helps{};  // AbrirAyuda… and AbrirPantallaReducir
    std::string volverFree = screens::kSeleccionAmarresFree;
    std::string volverPro = screens::kSeleccionAmarresPro;
    std::string backHandler = "VolverMenuAmarresPro"; // the action of the screen's back button
    std::string exitScreen{};                         // non-empty: the action "Salir" opens it
    std::vector<ResultLabelSpec> results{};
    // The method's state, its own type (`newState<XYZState>`); nullptr: the common one.
    std::unique_ptr<MethodState> (*newState)() = nullptr;
    // The formula on the state's inputs, into the state's record of the calculation: the angles
    // it used go back into the inputs. The calculate action runs it once, and the labels, the
    // advice and the print read what it recorded.
    void (*evaluate)(CalculatorState&) = nullptr;
    void (*compute)(App&) = nullptr;
    // The advice on the last computation, from the class's stored values and record.
    Avisos (*advice)(const CalculatorState&) = nullptr;
    // The inputs the advice checks, field by field; nullptr: none.
    const Reglas* rules = nullptr;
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
    PrintSpec print{};
    std::vector<std::string> loadTypes{};
    // Beyond the ones every class has and the results.
    std::vector<StateFieldSpec> stateFields{};
    // The results, in the JSON's order (ComputeFrame.h's `methodResults`).
    std::vector<ResultValueSpec> resultValues{};
    std::vector<TiltCaptureSpec> tiltCaptures{};

    // The one-shot calculation: its method name and its place in the list of methods.
    std::string cliName{};
    int cliOrder = 0;

    // Technical sheets "ficha_" + sheetCode + "_NN", sheetImages of them built in.
    std::string sheetCode{};
    int sheetImages = 8;
    // Instruction pictures "micro/micro_" + instructionCode + "_NN": the picture of each load
    // type, by its index.
    std::string instructionCode{};
    std::vector<int> instructionPictures{};

    // What the help texts tell apart.
    Lashing lashing = Lashing::TopOver;
    Tipping tipping = Tipping::None;
    bool countsPairs = false;     // the result is pairs of lashings
    bool stfFieldTakesLC = false; // the rated-force field takes the LC, not the STF

    // The walls (and directions) whose blocking the method credits, its own direction first;
    // empty: the screen has no "Bloqueo" section.
    std::vector<Pared> bloqueo{};

    // Every name of the method's screens, actions and classes, derived from its key and code.
    std::string screenName() const { return "Screen" + code; }
    // Help, instruction and sheet owners take the class's suffix: its key, or nothing.
    std::string classSuffix() const { return plainClassName ? std::string() : key; }
    std::string className() const { return "Amarres" + classSuffix(); } // "AmarresADD"
    std::string menuHandler() const { return "AbrirPantalla" + key; }   // the menu's action
    std::string menuTrace() const { return "Pantalla " + key; }         // its debug line
    std::string computeHandler() const { return "CalcularAmarres" + key; }
    // "ImpresionADD", the print action and the report screen it opens; empty: no report.
    std::string printHandler() const {
        return print.reportCode ? reportScreenName(print.reportCode) : std::string();
    }
    std::string prefix() const { return key; } // illustrations: "iconos_cargas/KEY_NN"
    std::string sheetOwner() const { return "FichasTecnicas" + classSuffix(); }
    // The instruction and technical-sheet screens the calculator opens, named after its class.
    std::string instructionScreen() const { return "ScreenInstruccion" + classSuffix(); }
    std::string sheetScreen() const { return sheetOwner(); }
    // The instruction picture of a load type by its index ("micro/micro_ADD_03"); "" outside
    // the class's range.
    std::string instructionPicture(int loadType) const;
    bool hasEndEdit(Quantity q) const;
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
