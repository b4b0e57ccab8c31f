/*
 * Builds, loads and describes the part of a calculator's form where blocking of the load is
 * entered. addBlockingSection puts the elements and handlers into the screen definition, and
 * loadBlockingSection later fills them from the CalculatorState kept for that spec. The handlers
 * write to that state through change(), which also updates which fields show, clears stale results
 * and rewrites the description. blockingDescription works from the spec and the state alone and
 * uses the stored mass, so the mass has to be loaded before this section is. A spec with an empty
 * bloqueo list gets no elements here, and its load step returns at once.
 */
#include "calculators/BlockingSection.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/BlockingTexts.h"
#include "calculators/CalculatorTable.h"
#include "calculators/FieldInput.h"
#include "calculators/ResultAdvice.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace trinca {

namespace {

using B = BloqueoText;

// Both the key in def.folds and the fold name stamped on the section's elements; the two must
// match for the group to have its title.
constexpr const char* kFold = "bloqueo";
constexpr const char* kDropboxBloqueo = "DropboxBloqueo";
constexpr const char* kDropboxCarroceria = "DropboxCarroceria";
constexpr const char* kInputCargaUtil = "InputCargaUtil";
constexpr const char* kInputFuerza = "InputFuerzaBloqueo";
constexpr const char* kTextBloqueo = "TextBloqueo";

// Ties a wall to its check box, caption and state flag, so that layout, visibility, reading and
// defaults can run over one table.
struct Casilla {
    Pared pared;
    const char* element;
    B caption;
    // A pointer to member: the row names the flag, and st.*c.field picks it out of whichever
    // calculator's state is at hand.
    bool CalculatorState::*field;
};

// The boxes appear on the screen in this order, whatever the order of spec.bloqueo.
constexpr Casilla kCasillas[] = {
    {Pared::Cabecera, "CheckContraDelante", B::ContraDelante, &CalculatorState::contraDelante},
    {Pared::Trasera, "CheckContraAtras", B::ContraAtras, &CalculatorState::contraAtras},
    {Pared::Lateral, "CheckContraLados", B::ContraLados, &CalculatorState::contraLados},
};

bool offers(const CalculatorSpec& spec, Pared p) {
    return std::find(spec.bloqueo.begin(), spec.bloqueo.end(), p) != spec.bloqueo.end();
}

// Whatever is neither Cabecera nor Trasera is named as Lateral, here and in haciaText; a further
// Pared value would need its own case in both.
B paredText(Pared p) {
    return p == Pared::Cabecera ? B::Cabecera : p == Pared::Trasera ? B::Trasera : B::Lateral;
}

B haciaText(Pared p) {
    return p == Pared::Cabecera  ? B::HaciaDelante
           : p == Pared::Trasera ? B::HaciaAtras
                                 : B::HaciaLados;
}

// Rounds down, so that a force is not shown higher than it was computed: 1234.9 is written as
// 1234, with grouping.
std::string daN(float v) {
    return formatGroupedInt(static_cast<std::int64_t>(std::floor(v)));
}

// Rounds to the nearest whole percent instead of cutting, since a float product can land just
// under the intended number: 0.125 gives 12.5 and is written as 13.
std::string percent(float fraction) {
    return formatInt(static_cast<std::int32_t>(std::lround(fraction * 100.0f)));
}

// Only the fields of the chosen kind show; the walls' boxes serve both kinds.
void showFields(App& app, const CalculatorSpec& spec, const CalculatorState& st) {
    const auto tipo = bloqueoDe(st).tipo;
    const bool pared = tipo == TipoBloqueo::Pared;
    app.setVisible(kDropboxCarroceria, pared);
    app.setVisible(kInputCargaUtil, pared);
    app.setVisible(kInputFuerza, tipo == TipoBloqueo::Conocido);
    // Walls the spec does not offer have no box on the screen, so they are skipped.
    for (const Casilla& c : kCasillas)
        if (offers(spec, c.pared))
            app.setVisible(c.element, tipo != TipoBloqueo::Ninguno);
}

// A change of the section makes the shown results stale, as any input's change does.
template <class F> void change(App& app, const CalculatorSpec& spec, F&& f) {
    CalculatorState& st = stateOf(app.session(), spec.id);
    // A copy, taken before f writes through the reference st; clearStaleResults has to be given
    // the old values.
    const CalculatorState before = st;
    f(st);
    showFields(app, spec, st);
    clearStaleResults(app, spec, before);
    showBlocking(app, spec);
}

// Reads the number before change() is entered, so a text that does not read leaves the stored
// value as it was. NotANumber is thrown on to the caller once the advice is placed.
void finEdicion(App& app, const CalculatorSpec& spec, const char* element,
                float CalculatorState::*field) {
    CalculatorState& st = stateOf(app.session(), spec.id);
    float value = 0.0f;
    try {
        value = readNumberField(app, element, st.*field);
    } catch (const NotANumber& e) {
        adviseUnreadText(app, spec, st, e.element, e.typed, e.kept);
        throw;
    }
    adviseReadText(app, spec, element);
    change(app, spec, [&](CalculatorState& s) { s.*field = value; });
}

} // namespace

// Collects the lines for the chosen kind and joins them. A missing force or payload gives a
// message instead of figures; Ninguno gives an empty text, which showBlocking turns into a hidden
// label.
std::string blockingDescription(const CalculatorSpec& spec, const CalculatorState& st) {
    const Bloqueo b = bloqueoDe(st);
    std::string out;
    // The newline goes before each line but the first, so the text neither starts nor ends with a
    // blank line.
    auto line = [&](const std::string& s) { out += (out.empty() ? "" : "\n") + s; };
    switch (b.tipo) {
    case TipoBloqueo::Ninguno:
    case TipoBloqueo::Count:
        return {};
    case TipoBloqueo::Conocido: {
        // Tested as "not usable", so that NaN, infinity, zero and a negative force all end in the
        // same message.
        if (!(std::isfinite(b.fuerza) && b.fuerza > 0.0f)) {
            line(bloqueoText(B::ConocidaVacia));
            break;
        }
        std::string hacia;
        // Names only the directions in which the force gives a credit above zero. If Cabecera and
        // Lateral do, hacia holds their two direction texts with a comma between them.
        for (Pared p : spec.bloqueo)
            if (bloqueoEnSentido(b, p, st.masa).bc > 0.0f)
                hacia += (hacia.empty() ? "" : ", ") + bloqueoText(haciaText(p));
        line(hacia.empty() ? bloqueoText(B::ParedNoApoyada)
                           : fill(bloqueoText(B::Conocida), {daN(b.fuerza), hacia}));
        break;
    }
    case TipoBloqueo::Pared: {
        // Without a usable payload no wall is looked at, so neither wall lines nor the certificate
        // line follow.
        if (!(std::isfinite(b.cargaUtil) && b.cargaUtil > 0.0f)) {
            line(bloqueoText(B::SinCargaUtil));
            break;
        }
        for (Pared p : spec.bloqueo) {
            const std::string nombre = bloqueoText(paredText(p));
            const BloqueoSentido s = bloqueoEnSentido(b, p, st.masa);
            if (!s.pared)
                continue; // not ticked: the load does not stand against it

            const CapacidadPared& c = *s.pared;
            // cifra tells which figure set the wall's credit and so what the line quotes: a share,
            // where a fraccion of 0.4 reads 40, or the body code when its cap decided.
            switch (c.cifra) {
            case CifraPared::Masa:
                line(fill(bloqueoText(B::ParedMasa),
                          {nombre, daN(c.bc), percent(c.regla.fraccion)}));
                break;
            case CifraPared::Tope:
                line(fill(bloqueoText(B::ParedTope),
                          {nombre, daN(c.bc), std::string(nombreCarroceria(b.carroceria))}));
                break;
            case CifraPared::CargaUtil:
                line(fill(bloqueoText(B::ParedCargaUtil),
                          {nombre, daN(c.bc), percent(c.regla.fraccion)}));
                break;
            }
            if (p == Pared::Lateral && b.carroceria == Carroceria::L)
                line(bloqueoText(B::LonasL));
        }
        // out is still empty here when the loop skipped the walls for want of a result; otherwise
        // the certificate line closes the list.
        line(out.empty() ? bloqueoText(B::ParedNoApoyada) : bloqueoText(B::Certificado));
        break;
    }
    }
    // Also follows the messages about a missing force, payload or wall; Ninguno has already
    // returned, so the line never stands alone.
    if (spec.tipping != Tipping::None && !out.empty())
        line(bloqueoText(B::Tipping));
    return out;
}

void showBlocking(App& app, const CalculatorSpec& spec) {
    // The label is absent where addBlockingSection added nothing, and then there is nothing to
    // write.
    if (!app.findElement(kTextBloqueo))
        return;
    const std::string text = blockingDescription(spec, stateOf(app.session(), spec.id));
    app.setText(kTextBloqueo, text);
    app.setVisible(kTextBloqueo, !text.empty());
}

void addBlockingSection(ScreenDef& def, const CalculatorSpec& spec) {
    using namespace layout;
    if (spec.bloqueo.empty())
        return;
    auto& el = def.elements;
    // Stamps the fold on each element as it is added, so that none of the section ends up outside
    // its group.
    auto add = [&](Element e) {
        e.fold = kFold;
        el.push_back(std::move(e));
    };
    add(dropdown(kDropboxBloqueo, bloqueoText(B::Tipo), bloqueoList(BloqueoList::Tipos),
                 "CambioValorBloqueo"));
    add(dropdown(kDropboxCarroceria, bloqueoText(B::Carroceria),
                 bloqueoList(BloqueoList::Carrocerias), "CambioValorCarroceria"));
    add(field(kInputCargaUtil, bloqueoText(B::CargaUtil), "FinEdicionValorCargaUtil"));
    add(field(kInputFuerza, bloqueoText(B::Fuerza), "FinEdicionValorFuerzaBloqueo"));
    for (const Casilla& c : kCasillas)
        if (offers(spec, c.pared))
            add(checkbox(c.element, bloqueoText(c.caption), "CambioValorContra"));
    add(label(kTextBloqueo, "", Style::Paragraph));
    const std::string ayuda = helpHandler(HelpTopic::Bloqueo);
    // Only the button is made here; calculatorScreen registers the help handlers from spec.helps.
    add(button("Boton" + ayuda, bloqueoText(B::Ayuda), ayuda, Style::Secondary));
    def.folds[kFold] = bloqueoText(B::Seccion);

    // The handlers hold spec by reference, so the spec must outlive the screen definition.
    def.handlers["CambioValorBloqueo"] = [&spec](App& app) {
        const int i = app.selected(kDropboxBloqueo);
        // Only 0 to Count - 1 is stored, so the saved index can be turned back into the enum; any
        // other leaves the state alone.
        if (i < 0 || i >= static_cast<int>(TipoBloqueo::Count))
            return;
        change(app, spec, [i](CalculatorState& st) { st.tipoBloqueo = i; });
    };
    def.handlers["CambioValorCarroceria"] = [&spec](App& app) {
        const int i = app.selected(kDropboxCarroceria);
        if (i < 0 || i >= static_cast<int>(Carroceria::Count))
            return;
        change(app, spec, [i](CalculatorState& st) { st.carroceria = i; });
    };
    // One action serves the boxes: it reads again each one the spec offers, without asking which
    // changed. The flag of a wall without a box is left alone.
    def.handlers["CambioValorContra"] = [&spec](App& app) {
        change(app, spec, [&](CalculatorState& st) {
            for (const Casilla& c : kCasillas)
                if (offers(spec, c.pared))
                    st.*c.field = app.checked(c.element);
        });
    };
    def.handlers["FinEdicionValorCargaUtil"] = [&spec](App& app) {
        finEdicion(app, spec, kInputCargaUtil, &CalculatorState::cargaUtil);
    };
    def.handlers["FinEdicionValorFuerzaBloqueo"] = [&spec](App& app) {
        finEdicion(app, spec, kInputFuerza, &CalculatorState::fuerzaBloqueo);
    };
}

void loadBlockingSection(App& app, const CalculatorSpec& spec) {
    if (spec.bloqueo.empty())
        return;
    CalculatorState& st = stateOf(app.session(), spec.id);
    if (!st.estasDeVuelta) {
        // The method's own direction is the wall most loads stand against.
        st.tipoBloqueo = 0;
        st.carroceria = 0;
        st.cargaUtil = 0.0f;
        st.fuerzaBloqueo = 0.0f;
        // With bloqueo holding Lateral and then Cabecera, only contraLados becomes true. front()
        // relies on the empty list having returned above.
        for (const Casilla& c : kCasillas)
            st.*c.field = c.pared == spec.bloqueo.front();
    }
    app.setSelected(kDropboxBloqueo, st.tipoBloqueo);
    app.setSelected(kDropboxCarroceria, st.carroceria);
    // Zero stands for "nothing typed" and is shown as an empty field.
    app.setText(kInputCargaUtil, st.cargaUtil > 0.0f ? formatFloat(st.cargaUtil) : "");
    app.setText(kInputFuerza, st.fuerzaBloqueo > 0.0f ? formatFloat(st.fuerzaBloqueo) : "");
    // Each box's change action reads every box: the stored choice is copied first.
    bool kept[std::size(kCasillas)];
    // Suppose front and sides are both stored as true. Ticking the front box runs the action while
    // the side box is still clear, which stores false for the sides; kept still holds true, and
    // ticking that box then stores it again.
    for (std::size_t i = 0; i < std::size(kCasillas); ++i)
        kept[i] = st.*kCasillas[i].field;
    for (std::size_t i = 0; i < std::size(kCasillas); ++i)
        if (offers(spec, kCasillas[i].pared))
            app.setChecked(kCasillas[i].element, kept[i]);
    // Called directly as well, so that the fields and the text are right even if no change action
    // ran above.
    showFields(app, spec, st);
    showBlocking(app, spec);
}

} // namespace trinca
