/*
 * Keeps the answer, the advice and the field errors of a calculator screen in step with its stored
 * state. A computation rewrites the state's advice list and then draws the labels from it, while
 * an edit that changes an input blanks the results. Typed text that does not read adds one piece
 * of advice and marks its field, and the screen's locals remember that mark so that a later
 * computation leaves it alone. Elements are looked up before they are written, so a screen may
 * lack some of them.
 */
#include "calculators/ResultAdvice.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/AdviceTexts.h"
#include "calculators/Answer.h"
#include "calculators/Blocking.h"
#include "calculators/BlockingAdvice.h"
#include "calculators/BlockingSection.h"
#include "calculators/CalculatorTable.h"
#include "calculators/Quantity.h"
#include "ui/App.h"

#include <algorithm>
#include <any>
#include <set>

namespace trinca {

namespace {

// The answer and its caption show only while there is an answer.
void showAnswer(App& app, const std::string& headline) {
    if (app.findElement(kTextRespuesta)) {
        app.setText(kTextRespuesta, headline);
        app.setVisible(kTextRespuesta, !headline.empty());
    }
    if (app.findElement(kTextCalculoMetodo))
        app.setVisible(kTextCalculoMetodo, !headline.empty());
}

// The unit after a mass or force, for the other reading of its field.
const char* unitOf(std::string_view quantity) {
    const std::optional<Quantity> q = quantityNamed(quantity);
    return q ? quantityUnit(*q) : "";
}

// The one tap the "10.000" advice offers, while it offers it.
void showOtherReading(App& app, const CalculatorState& st) {
    if (!app.findElement(kBotonOtraLectura))
        return;
    // Both conditions count: clearStaleResults empties the advice but not lecturasMiles, and the
    // button has to disappear then too.
    const bool offered = !st.lecturasMiles.empty() &&
                         std::any_of(st.avisos.begin(), st.avisos.end(),
                                     [](const Aviso& a) { return a.codigo == kPuntoMiles; });
    if (offered) {
        const auto& [quantity, value] = st.lecturasMiles.front();
        app.setText(kBotonOtraLectura,
                    fill(avisoText(AvisoText::UsarOtraLectura),
                         {formatGroupedInt(static_cast<std::int64_t>(value)), unitOf(quantity)}));
    }
    app.setVisible(kBotonOtraLectura, offered);
}

void show(App& app, const Avisos& avisos) {
    if (!app.findElement(kTextAviso))
        return;
    std::string text;
    for (const auto& a : avisos)
        text += (text.empty() ? "" : "\n") + a.texto;
    app.setText(kTextAviso, text);
}

bool inputsDiffer(const CalculatorSpec& spec, const CalculatorState& a, const CalculatorState& b) {
    // The floats are compared exactly, so the smallest change of value makes a result stale, and a
    // NaN counts as changed even against itself.
    for (const auto& in : spec.inputs)
        if (a.*in.field() != b.*in.field())
            return true;
    // The LC bounds read the STF field again, on screens where LC is not among the inputs too.
    // A result computed for another transport mode is stale too.
    return a.stf != b.stf || a.lc != b.lc || a.transporte != b.transporte || !mismoBloqueo(a, b);
}

} // namespace

namespace {

constexpr const char* kUnreadFields = "camposSinLeer";

// The set is created on first use. The reference points into the screen's locals, so what callers
// insert or erase stays there; a value of another type under this key would make any_cast throw.
std::set<std::string>& unreadFields(App& app) {
    auto& locals = app.screen().locals;
    auto it = locals.find(kUnreadFields);
    if (it == locals.end())
        it = locals.emplace(kUnreadFields, std::set<std::string>{}).first;
    return std::any_cast<std::set<std::string>&>(it->second);
}

// Each input the advice finds out of range says so under its own field too.
void markFieldData(App& app, const CalculatorSpec& spec, const CalculatorState& st) {
    const auto wrong = datosNoValidosPorCampo(spec, st);
    const auto& unread = unreadFields(app);
    for (const auto& in : spec.inputs) {
        const std::string element = inputElement(in.quantity);
        // A field whose text did not read keeps that error, since the stored value checked here is
        // not what the user typed.
        if (unread.count(element) || !app.findElement(element))
            continue;
        // Starting from an empty text removes the error of a field that is back in range. If
        // several findings name one field, the last one shows.
        std::string error;
        for (const auto& w : wrong)
            if (w.cantidad == in.quantity)
                error = w.texto;
        app.setError(element, error);
    }
}

} // namespace

void computeWithAdvice(App& app, const CalculatorSpec& spec) {
    spec.compute(app);
    CalculatorState& st = stateOf(app.session(), spec.id);
    // The list is assigned anew after compute has written the state, so advice from an earlier run
    // does not pile up.
    st.avisos = spec.advice ? spec.advice(st) : Avisos{};
    avisosBloqueo(spec, st, st.avisos);
    showBlocking(app, spec);
    show(app, st.avisos);
    // The answer draws on the advice as well as the results, so it comes after the list is filled.
    showAnswer(app, respuesta(spec, st).titular());
    showOtherReading(app, st);
    markFieldData(app, spec, st);
}

void markFieldText(App& app, const std::string& element, const std::optional<std::string>& error) {
    if (!app.findElement(element))
        return;
    auto& unread = unreadFields(app);
    if (error)
        unread.insert(element);
    else
        unread.erase(element);
    app.setError(element, error.value_or(""));
}

bool clearStaleResults(App& app, const CalculatorSpec& spec, const CalculatorState& before) {
    // `before` must be a copy taken ahead of the edit; a reference to this same state would be
    // compared with itself.
    CalculatorState& st = stateOf(app.session(), spec.id);
    if (!inputsDiffer(spec, before, st))
        return false;
    for (const auto& r : spec.results)
        if (app.findElement(r.element()))
            app.setText(r.element(), r.initialText);
    st.avisos.clear();
    show(app, st.avisos);
    showAnswer(app, "");
    showOtherReading(app, st);
    return true;
}

void replaceAdvice(App& app, const CalculatorSpec& spec, const std::string& code,
                   const std::optional<Aviso>& aviso) {
    Avisos& avisos = stateOf(app.session(), spec.id).avisos;
    // Every entry with the code goes, so repeated calls leave one at most, provided that the new
    // advice carries the same code.
    std::erase_if(avisos, [&](const Aviso& a) { return a.codigo == code; });
    if (aviso)
        avisos.insert(avisos.begin(), *aviso);
    show(app, avisos);
}

void adviseUnreadText(App& app, const CalculatorSpec& spec, const CalculatorState& before,
                      const std::string& element, const std::string& typed, float kept) {
    // This comes first because it may empty the whole advice list, which would take the new advice
    // with it.
    clearStaleResults(app, spec, before);
    // Dropping five characters removes "Input", so "InputMasa" gives "Masa"; a name shorter than
    // five would make substr throw.
    const Aviso aviso = avisoTextoNoValido(typed, kept, element.substr(5));
    replaceAdvice(app, spec, kTextoNoValido, aviso);
    markFieldText(app, element, aviso.texto);
}

void adviseReadText(App& app, const CalculatorSpec& spec, const std::string& element) {
    replaceAdvice(app, spec, kTextoNoValido, std::nullopt);
    markFieldText(app, element, std::nullopt);
}

void clearAdvice(App& app, const CalculatorSpec& spec) {
    stateOf(app.session(), spec.id).avisos.clear();
    show(app, {});
    showAnswer(app, "");
}

} // namespace trinca
