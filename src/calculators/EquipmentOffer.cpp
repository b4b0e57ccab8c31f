/*
 * Fills a calculator's rated-force fields from the stored lashings and keeps a dropdown in step
 * with what those fields read. Entry 0 of the dropdown is the typed value and entry i + 1 is
 * lashing i of the list, so indexes shift by one in both directions. The list is loaded from the
 * preferences on each use, not kept between calls. Entering the screen and typing compare the
 * field texts with the ratings, while choosing an entry writes them.
 */
#include "calculators/EquipmentOffer.h"

#include "base/Equipment.h"
#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/EquipmentTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <algorithm>
#include <optional>

namespace trinca {

namespace {

// The method's fields a lashing fills, in the order of the screen (the STF before the LC).
std::vector<const InputSpec*> ratedInputs(const CalculatorSpec& spec) {
    // The pointers lead into spec.inputs, so the spec must outlive the returned vector.
    std::vector<const InputSpec*> out;
    for (const auto& in : spec.inputs)
        if (in.lashingRating)
            out.push_back(&in);
    // The order comes from comparing Quantity values, so reordering them would change the order in
    // which chooseLashing fills and returns the fields.
    std::stable_sort(out.begin(), out.end(), [](const InputSpec* a, const InputSpec* b) {
        return a->quantity < b->quantity;
    });
    return out;
}

// The rating a field takes: its preset's, the LC where the rated-force field takes the LC.
LashingRating ratingOf(const CalculatorSpec& spec, const InputSpec& in) {
    // The input must have a lashingRating, as those from ratedInputs do, since the optional is
    // dereferenced unchecked when stfFieldTakesLC is off.
    return spec.stfFieldTakesLC ? LashingRating::LC : *in.lashingRating;
}

float ratingFor(const CalculatorSpec& spec, const InputSpec& in, const OwnLashing& l) {
    return rating(l, ratingOf(spec, in));
}

std::string offerText(const CalculatorSpec& spec, const OwnLashing& l) {
    const auto inputs = ratedInputs(spec);
    if (inputs.size() > 1)
        return fill(equipoText(EquipoText::OfertaAmbas),
                    {l.name, formatAmount(l.stf), formatAmount(l.lc)});
    // Needs at least one rated field; front() on an empty vector is undefined.
    const InputSpec& in = *inputs.front();
    const bool stf = ratingOf(spec, in) == LashingRating::STF;
    return fill(equipoText(stf ? EquipoText::OfertaSTF : EquipoText::OfertaLC),
                {l.name, formatAmount(ratingFor(spec, in, l))});
}

// Whether the fields, as they read now, hold the lashing's ratings.
bool matches(App& app, const CalculatorSpec& spec, const OwnLashing& l) {
    const auto inputs = ratedInputs(spec);
    return std::all_of(inputs.begin(), inputs.end(), [&](const InputSpec* in) {
        // A text that is no number leaves typed.value empty, and an empty optional never equals a
        // float, so such a field does not match. The comparison is exact, with no tolerance.
        const auto typed = readField(app.text(inputElement(in->quantity)), FieldQuantity::Force);
        return typed.value == ratingFor(spec, *in, l);
    });
}

// The returned function refers to app and must not outlive it.
LogLine logTo(App& app) {
    return [&app](std::string_view line) { app.log(line); };
}

// The offer's entries: the typed value, then the list; `shown` is the entry to show as chosen
// (0 when none of the list's).
void showOffer(App& app, const CalculatorSpec& spec, const std::vector<OwnLashing>& list,
               int shown) {
    std::vector<std::string> options{equipoText(EquipoText::OfertaTecleado)};
    for (const auto& l : list)
        options.push_back(offerText(spec, l));
    app.setOptions(kDropboxMisAmarres, std::move(options), shown);
    app.setVisible(kDropboxMisAmarres, !list.empty());
}

// Gives the dropdown entry, not the list index: the lashing at index 2 gives 3, and one that is
// absent gives 0, the typed value.
int indexOf(const std::vector<OwnLashing>& list, const std::optional<OwnLashing>& l) {
    if (!l)
        return 0;
    const auto it = std::find(list.begin(), list.end(), *l);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
}

} // namespace

bool takesLashingRating(const InputSpec& in) {
    return in.lashingRating.has_value();
}

bool offersLashings(const CalculatorSpec& spec) {
    return !ratedInputs(spec).empty();
}

Element lashingOffer() {
    Element e = layout::dropdown(kDropboxMisAmarres, equipoText(EquipoText::Oferta), {},
                                 kCambioValorMisAmarres);
    e.visible = false;
    return e;
}

void loadLashingOffer(App& app, const CalculatorSpec& spec, bool firstEntry) {
    const auto list = loadEquipment(app.prefs(), logTo(app));
    const auto chosen = chosenLashing(app.prefs(), logTo(app));
    if (firstEntry && chosen) {
        CalculatorState& st = stateOf(app.session(), spec.id);
        for (const InputSpec* in : ratedInputs(spec)) {
            const float v = ratingFor(spec, *in, *chosen);
            app.setText(inputElement(in->quantity), formatFloat(v));
            // The state takes the rating along with the text, so the calculation and the screen
            // start from the same value.
            st.*in->field() = v;
        }
        app.log("amarre elegido = " + chosen->name);
    }
    // Comes after the fields are filled, because matches reads their texts.
    showOffer(app, spec, list, chosen && matches(app, spec, *chosen) ? indexOf(list, chosen) : 0);
}

std::vector<Quantity> chooseLashing(App& app, const CalculatorSpec& spec) {
    const auto list = loadEquipment(app.prefs(), logTo(app));
    const int index = app.selected(kDropboxMisAmarres);
    // With three lashings stored, entries 1 to 3 are valid; 4 or a negative index counts as the
    // typed value.
    if (index <= 0 || index > static_cast<int>(list.size())) {
        app.prefs().setString(kPrefAmarreElegido, "");
        return {};
    }
    const OwnLashing& l = list[static_cast<std::size_t>(index - 1)];
    app.prefs().setString(kPrefAmarreElegido, l.name);
    app.log("amarre elegido = " + l.name);
    std::vector<Quantity> filled;
    for (const InputSpec* in : ratedInputs(spec)) {
        // Only the text changes here, unlike in loadLashingOffer, which also sets the state; the
        // returned quantities tell the caller which fields to finish.
        app.setText(inputElement(in->quantity), formatFloat(ratingFor(spec, *in, l)));
        filled.push_back(in->quantity);
    }
    return filled;
}

void followTypedForce(App& app, const CalculatorSpec& spec) {
    Element* offer = app.findElement(kDropboxMisAmarres);
    if (!offer || offer->selected <= 0)
        return;
    const auto list = loadEquipment(app.prefs(), logTo(app));
    const auto i = static_cast<std::size_t>(offer->selected - 1);
    // Just the shown entry goes back to 0. The remembered name in kPrefAmarreElegido stays, so
    // typing a force does not forget the last choice.
    if (i >= list.size() || !matches(app, spec, list[i]))
        app.setOptions(kDropboxMisAmarres, offer->options, 0);
}

} // namespace trinca
