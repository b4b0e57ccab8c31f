/*
 * Holds the table of calculators and the presets its rows are built from. The first call that
 * reaches the registry runs each built-in unit's row function; later lookups, by id or by method
 * code, scan that one deque from the front, and added calculators go to its end. Input presets are
 * adapted by chained calls, and help entries get their handler names from the topic's name. The
 * friction functions take the class's own coefficient for index 13.
 */
#include "calculators/CalculatorTable.h"

#include "base/NumberText.h"
#include "base/ScreenNames.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/MethodParts.h"

#include <stdexcept>
#include <utility>

namespace trinca {

// The rows of the built-in methods, each from its unit in calculators/methods/UNIT.
#define TRINCA_METHOD(UNIT) CalculatorSpec method##UNIT();
#include "calculators/methods/Methods.def"
#undef TRINCA_METHOD

namespace {

using T = CalcText;
using L = CalcList;

struct BuiltIn {
    Calc id;
    CalculatorSpec (*row)();
};

constexpr BuiltIn kMethods[] = {
#define TRINCA_METHOD(UNIT) {Calc::UNIT, method##UNIT},
#include "calculators/methods/Methods.def"
#undef TRINCA_METHOD
};

// The list gives each row its id.
std::deque<CalculatorSpec> buildSpecs() {
    std::deque<CalculatorSpec> v;
    for (const BuiltIn& method : kMethods) {
        v.push_back(method.row());
        // Set after the row is built, so an id the unit wrote itself is overwritten.
        v.back().id = method.id;
    }
    return v;
}

// Built on the first call, not at program start, so the order of static initialisation does not
// matter. A deque is needed because push_back leaves references to earlier rows valid, which a
// vector does not guarantee.
std::deque<CalculatorSpec>& registry() {
    static std::deque<CalculatorSpec> specs = buildSpecs();
    return specs;
}

} // namespace

namespace {

std::string_view topicName(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::Transporte:
        return "Transporte";
    case HelpTopic::Bloqueo:
        return "Bloqueo";
    case HelpTopic::DimensionesASEV:
        return "DimensionesASEV";
    case HelpTopic::DimensionesASEVL:
        return "DimensionesASEVL";
    }
    return {};
}

// The topic serves twice: it ends the handler's name and it selects the caption. A topic missing
// from the list still gets its entry, under the general caption. AnguloB and Angulob are separate
// keys because the comparison is exact.
OpenSpec helpOn(const std::string& topic, const std::string& screen) {
    static const std::vector<std::pair<std::string, CalcText>> captions = {
        {"Transporte", T::AyudaTransporte},
        {"Bloqueo", T::AyudaBloqueo},
        {"Rozamiento", T::AyudaRozamiento},
        {"Masa", T::AyudaMasa},
        {"Angulo", T::AyudaAngulo},
        {"AnguloB", T::AyudaAnguloB},
        {"Angulob", T::AyudaAnguloB},
        {"STF", T::AyudaSTF},
        {"LC", T::AyudaLC},
        {"DimensionesASEV", T::AyudaDimensiones},
        {"DimensionesASEVL", T::AyudaDimensiones},
    };
    CalcText caption = T::Ayuda;
    for (const auto& [t, c] : captions)
        if (t == topic)
            caption = c;
    return {"AbrirAyuda" + topic, screen, calcText(caption)};
}

} // namespace

std::string tiltHandler(TiltAction action) {
    switch (action) {
    case TiltAction::FijarValor:
        return "FijarValor";
    case TiltAction::FijarValorB:
        return "FijarValorB";
    case TiltAction::FijarValorBeta:
        return "FijarValorBeta";
    case TiltAction::FijarValorAEB:
        return "FijarValor_AEB";
    case TiltAction::FijarValorBAEB:
        return "FijarValorB_AEB";
    }
    return {};
}

std::string helpHandler(HelpTopic topic) {
    return "AbrirAyuda" + std::string(topicName(topic));
}

OpenSpec help(HelpTopic topic, const std::string& screen) {
    return helpOn(std::string(topicName(topic)), screen);
}

OpenSpec help(Quantity q, const std::string& screen) {
    return helpOn(std::string(quantityName(q)), screen);
}

OpenSpec reducir() {
    return {"AbrirPantallaReducir", screens::kAyudaReducir, calcText(T::AyudaReducir)};
}

std::vector<int> firstPictures(int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(i);
    return v;
}

std::vector<StateFieldSpec> pairFields() {
    using S = CalculatorState;
    return {{"angulob", &S::angulob}, {"stf", &S::stf}, {"ancho", &S::ancho}, {"alto", &S::alto}};
}

std::string resultElement(ResultLabel label) {
    switch (label) {
    case ResultLabel::Resultado:
        return "TextResultado";
    case ResultLabel::ResultadoLong:
        return "TextResultadoLong";
    case ResultLabel::ResultadoSin:
        return "TextResultadoSin";
    case ResultLabel::ResultadoASEVL:
        return "TextResultadoASEVL";
    case ResultLabel::ResultadoASED:
        return "TextResultadoASED";
    case ResultLabel::ResultadoAS:
        return "TextResultadoAS";
    }
    return {};
}

// Starts from plain parsing and lets a case override it, as the angles and the LC do. The
// modifiers return copies, so whatever a case sets on `in` has to come before its return line.
InputSpec input(Quantity q) {
    InputSpec in;
    in.quantity = q;
    in.edit = EditKind::Plain;
    switch (q) {
    case Quantity::Rozamiento:
        return in.byDefault("0.45").captioned(T::CaptionRozamiento);
    case Quantity::Masa:
        return in.byDefault("1000").captioned(T::CaptionMasa);
    case Quantity::Angulo:
        in.edit = EditKind::Angle;
        return in.byDefault("70").captioned(T::CaptionAngulo);
    case Quantity::AnguloB:
    case Quantity::Angulob:
        in.edit = EditKind::Angle;
        return in.byDefault("70").captioned(T::CaptionAnguloB);
    case Quantity::STF:
        in.lashingRating = LashingRating::STF;
        return in.byDefault("500").captioned(T::CaptionSTF);
    case Quantity::LC:
        in.edit = EditKind::LC;
        in.lashingRating = LashingRating::LC;
        return in.byDefault("2500").captioned(T::CaptionLC);
    case Quantity::Largo:
        return in.byDefault("1").captioned(T::CaptionLargo);
    case Quantity::Ancho:
        return in.byDefault("1").captioned(T::CaptionAncho);
    case Quantity::Alto:
        return in.byDefault("1").captioned(T::CaptionAlto);
    }
    return in;
}

// Like the modifiers after it, works on a copy, so calls chain and the receiver stays as it was.
// The text is kept as a pointer and must outlive the row, as a string literal does.
InputSpec InputSpec::byDefault(const char* text) const {
    InputSpec in = *this;
    in.defaultText = text;
    return in;
}

InputSpec InputSpec::captioned(CalcText text) const {
    InputSpec in = *this;
    in.caption = calcText(text);
    return in;
}

// Clears both the default of the first entry and the restoring on later ones; the caption and the
// end-of-editing rule stay.
InputSpec InputSpec::notKept() const {
    InputSpec in = *this;
    in.defaultText = nullptr;
    in.restored = false;
    return in;
}

InputSpec InputSpec::unusedHere() const {
    InputSpec in = *this;
    in.unused = true;
    return in;
}

InputSpec InputSpec::withoutEndEdit() const {
    InputSpec in = *this;
    in.edit.reset();
    return in;
}

InputSpec InputSpec::tracingName() const {
    InputSpec in = *this;
    in.tracesName = true;
    return in;
}

InputSpec InputSpec::tracingValue() const {
    InputSpec in = *this;
    in.tracesValue = true;
    return in;
}

bool CalculatorSpec::hasEndEdit(Quantity q) const {
    for (const auto& in : inputs)
        if (in.quantity == q && in.edit)
            return true;
    return false;
}

std::string reportScreenName(std::string_view reportCode) {
    return "Impresion" + std::string(reportCode);
}

const std::deque<CalculatorSpec>& calculatorSpecs() {
    return registry();
}

// The id is taken as given, unlike a built-in row's. calculatorSpec returns the first match, so a
// row left at the default id of zero would be shadowed by the built-in method with that id.
void addCalculator(CalculatorSpec spec) {
    registry().push_back(std::move(spec));
}

const CalculatorSpec& calculatorSpec(Calc id) {
    for (const auto& s : calculatorSpecs())
        if (s.id == id)
            return s;
    throw std::logic_error("unknown calculator");
}

// The load type is a position in instructionPictures, not the picture's number: with pictures {0,
// 1, 3}, load type 2 gives the name ending in "_03" and load type 3 gives an empty string.
std::string CalculatorSpec::instructionPicture(int loadType) const {
    if (loadType < 0 || loadType >= static_cast<int>(instructionPictures.size()))
        return "";
    return "micro/micro_" + instructionCode + "_" +
           formatTwoDigits(instructionPictures[static_cast<std::size_t>(loadType)]);
}

const CalculatorSpec* calculatorForCode(const std::string& code) {
    for (const auto& s : calculatorSpecs())
        if (s.code == code)
            return &s;
    return nullptr;
}

// The negated test picks the rough concrete text from 0.6 upwards, and for a NaN too: the default
// 0.7 takes it, 0.5 keeps the list's own entry. The list needs at least 14 entries for index 13 to
// exist.
std::vector<std::string> surfaceOptions(float friction13) {
    std::vector<std::string> options = calcList(L::Superficies);
    // Index 13 names the concrete that goes with the class's coefficient.
    if (!(friction13 < 0.6f))
        options[13] = calcText(T::SuperficieRugosa);
    return options;
}

// The table's 0.0 at index 13 only holds the place, since the class's coefficient is returned
// there: index 14 gives 0.6, index 13 with 0.7 gives 0.7. `out` keeps its old value when the index
// is refused.
bool frictionFor(int index, float friction13, float& out) {
    static const float table[16] = {0.45f, 0.4f,  0.3f,  0.3f, 0.3f, 0.25f, 0.2f, 0.2f,
                                    0.15f, 0.15f, 0.45f, 0.3f, 0.2f, 0.0f,  0.6f, 0.8f};
    if (index < 0 || index > 15)
        return false;
    out = index == 13 ? friction13 : table[index];
    return true;
}

} // namespace trinca
