/*
 * Builds the calculator screens and the menus that lead to them from the table of CalculatorSpec
 * entries, and registers them in the catalogue. calculatorScreen lays out the form and binds its
 * handlers; on entry, "Cargar" fills the form from the session's state for that spec. An edit goes
 * through finEdicion: store() reads and limits the value, then stale results are cleared and
 * advice is renewed. Text that is no number leaves finEdicion as NotANumber after its advice is
 * placed. Handlers and builders keep references to the specs and their inputs, so the table must
 * stay in place, unresized, while screens exist.
 */
#include "calculators/CalculatorScreens.h"

#include "base/NumberText.h"
#include "base/ScreenNames.h"
#include "base/Settings.h"
#include "base/TextTable.h"
#include "calculators/AccelerometerInput.h"
#include "calculators/Advice.h"
#include "calculators/AnswerTexts.h"
#include "calculators/BlockingSection.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/EquipmentOffer.h"
#include "calculators/FieldInput.h"
#include "calculators/PrintAction.h"
#include "calculators/ResultAdvice.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace trinca {

namespace {

// Index 0 is the picture the screen starts with; cambioValorTipoCarga swaps it for the one of the
// chosen load type.
std::string illustration(const CalculatorSpec& spec, int index) {
    return "iconos_cargas/" + spec.prefix() + "_" + formatTwoDigits(index);
}

// The group for inputs marked unused: calculatorScreen stamps it on those fields and their helps,
// and gives it a title only when there is such an input.
constexpr const char* kUnusedFold = "noUsados";
constexpr const char* kDropboxTransporte = "DropboxTransporte";
constexpr const char* kTextTransporte = "TextTransporte";

// The result bar names the mode whenever it is not the road, so that a figure for the sea is
// never read as one for the road, or the other way round.
void showTransport(App& app, Transporte modo) {
    const bool road = modo == Transporte::Carretera;
    const auto names = calcList(CalcList::Transportes);
    // The enum value indexes the list of names, so that list has to keep the order of Transporte.
    // For the road the label is emptied as well as hidden.
    app.setText(kTextTransporte, road ? std::string()
                                      : fill(calcText(CalcText::TransporteBarra),
                                             {names[static_cast<std::size_t>(modo)]}));
    app.setVisible(kTextTransporte, !road);
}

// The mode is the user's preference, shared by every calculator; a change makes the shown
// results stale.
void cambioValorTransporte(App& app, const CalculatorSpec& spec) {
    // Checks the index before anything is written, so an invalid choice changes neither the
    // preference nor the state. The old state is copied first because clearStaleResults is given
    // it at the end.
    CalculatorState& st = stateOf(app.session(), spec.id);
    const CalculatorState before = st;
    const int index = app.selected(kDropboxTransporte);
    if (index < 0 || index >= static_cast<int>(Transporte::Count))
        return;
    const auto modo = static_cast<Transporte>(index);
    // Saved by name and not by index, so the stored preference does not hang on the order of the
    // list.
    app.prefs().setString(kPrefTransporte, std::string(nombreTransporte(modo)));
    st.transporte = modo;
    showTransport(app, modo);
    clearStaleResults(app, spec, before);
}

// The field a help explains: its own; the rated-force field where that one takes the LC; the
// first dimension for the dimensions. Empty when it explains no single field.
std::string helpField(const CalculatorSpec& spec, const OpenSpec& help,
                      const std::vector<const InputSpec*>& inputs) {
    // A handler that does not start with this prefix explains no field; what follows the prefix is
    // the topic.
    const std::string prefix = "AbrirAyuda";
    if (help.handler.rfind(prefix, 0) != 0)
        return {};
    const std::string topic = help.handler.substr(prefix.size());
    auto has = [&](Quantity q) {
        return std::any_of(inputs.begin(), inputs.end(),
                           [&](const InputSpec* in) { return in->quantity == q; });
    };
    // The direct match comes first, so an LC help goes to the LC field when the form has one, and
    // to the rated-force field only when it has not.
    if (const std::optional<Quantity> q = quantityNamed(topic); q && has(*q))
        return inputElement(*q);
    if (topic == "LC" && spec.stfFieldTakesLC && has(Quantity::STF))
        return inputElement(Quantity::STF);
    // Quantities from Largo onwards count as dimensions. The caller passes the inputs sorted by
    // quantity, so the first one in use in enum order is taken; a new Quantity placed after Largo
    // would count as a dimension too.
    if (topic.rfind("Dimensiones", 0) == 0)
        for (const InputSpec* in : inputs)
            if (in->quantity >= Quantity::Largo && !in->unused)
                return inputElement(in->quantity);
    return {};
}

// First entry writes the defaults; re-entry puts the user's values back. The lists notify their
// change actions as a user's choice would, so a restored surface rewrites the friction.
void loadCalculator(App& app, const CalculatorSpec& spec) {
    // Runs before the blocking section and the lashing offer are loaded, and both paths start with
    // the advice cleared and the transport mode taken from the preference, not from the earlier
    // visit.
    CalculatorState& st = stateOf(app.session(), spec.id);
    // The result labels start over on every entry, and the advice with them.
    st.avisos.clear();
    const Transporte modo = transporteElegido(app);
    // If the list notifies its change action here, that action stores the same mode again, so
    // nothing is altered by it.
    app.setSelected(kDropboxTransporte, static_cast<int>(modo));
    st.transporte = modo;
    showTransport(app, modo);
    app.log("seleccionSuperficie = " + formatInt(st.seleccionSuperficie));
    const bool tracesEachDefault = spec.tracesEachDefault;
    for (const auto& in : spec.inputs) {
        // The ASED screen traces its second angle only with the defaults.
        if (tracesEachDefault && in.field() == &CalculatorState::angulob)
            continue;
        app.log(optionName(in.quantity) + " = " + formatFloat(st.*in.field()));
    }

    if (!st.estasDeVuelta) {
        // What was typed on an earlier visit must not feed the advice on a fresh form: neither the
        // LC before limiting nor the other readings of "10.000"-style texts.
        st.lcTecleada.reset();
        st.lecturasMiles.clear();
        if (!tracesEachDefault)
            app.log("estasDeVuelta false");
        for (const auto& in : spec.inputs) {
            // An input without a default text keeps its stored value, and its field is not
            // written.
            if (!in.defaultText)
                continue;
            const std::string element = inputElement(in.quantity);
            if (tracesEachDefault)
                app.log(optionName(in.quantity) + "_else_antes = " + app.text(element));
            app.setText(element, in.defaultText);
            // The result is dereferenced unchecked, so a default text in the table must read as a
            // number.
            st.*in.field() = *parseNumber(in.defaultText);
            if (tracesEachDefault)
                app.log(optionName(in.quantity) + "_else_despues = " + app.text(element));
        }
        return;
    }

    if (!tracesEachDefault)
        app.log("estasDeVuelta true");
    // Restored before the fields: its change action may store a new friction, and the loop below
    // then writes that value into the field.
    app.setSelected("DropboxSuperficie", st.seleccionSuperficie);
    if (spec.restoresLoadType) {
        app.log("Selección tipo de carga: " + formatInt(app.selected("DropboxTipoCarga")));
        app.setSelected("DropboxTipoCarga", st.seleccionTipoCarga);
    }
    // Only inputs marked restored are written back; the state keeps the values of the others,
    // though their fields are not filled here.
    for (const auto& in : spec.inputs)
        if (in.restored)
            app.setText(inputElement(in.quantity), formatFloat(st.*in.field()));
}

// Turns the chosen surface into a friction value. When frictionFor has none for the index, the
// stored friction stays and is written to the field again, so field and state agree either way.
void cambioValorSuperficie(App& app, const CalculatorSpec& spec) {
    CalculatorState& st = stateOf(app.session(), spec.id);
    const CalculatorState before = st;
    int index = app.selected("DropboxSuperficie");
    app.log("Selección superficie: " + formatInt(index));
    st.seleccionSuperficie = index;
    float mu = 0.0f;
    if (frictionFor(index, spec.friction13, mu))
        st.rozamiento = mu;
    app.setText(inputElement(Quantity::Rozamiento), formatFloat(st.rozamiento));
    clearStaleResults(app, spec, before);
}

void cambioValorTipoCarga(App& app, const CalculatorSpec& spec) {
    CalculatorState& st = stateOf(app.session(), spec.id);
    int index = app.selected("DropboxTipoCarga");
    app.log("Selección tipo de carga: " + formatInt(index));
    // The index is stored as it comes; only the picture is guarded by the range, so an index
    // without an illustration keeps the present one. The shown results are not touched.
    st.seleccionTipoCarga = index;
    if (index >= 0 && index < spec.illustrations)
        app.setImage("ImageAmarre", illustration(spec, index));
}

// Keeps an angle within 0 to 90 degrees: 95 is stored and shown as 90, and -5 as 0. stored refers
// to the state itself; if the text does not read, the exception comes before the assignment and
// the old angle stays.
void finEdicionAngulo(App& app, const std::string& element, float& stored) {
    stored = readNumberField(app, element, stored);
    if (stored > 90.0f) {
        stored = 90.0f;
        app.setText(element, "90");
    }
    if (stored <= 0.0f) {
        stored = 0.0f;
        app.setText(element, "0");
    }
}

// LC ends between 2 x STF and 10 x STF, bounds included; STF is read again first because the
// bounds depend on it.
void finEdicionLC(App& app, CalculatorState& st) {
    // With an STF of 500 the bounds are 1000 and 5000: a typed 6000 ends as 5000, and a typed 800
    // as 1000.
    const std::string stf = inputElement(Quantity::STF);
    const std::string lcField = inputElement(Quantity::LC);
    st.stf = readNumberField(app, stf, st.stf);
    float lc = readNumberField(app, lcField, st.lc);
    // Taken before the limits apply, because the field's text is about to be overwritten; it ends
    // up in lcTecleada.
    const float typed = lc;
    if (lc >= st.stf * 10.0f)
        app.setText(lcField, formatFloat(st.stf * 10.0f));
    // The limit is written to the field and read back, so the stored LC is what the field shows,
    // with any rounding of formatFloat included.
    lc = readNumberField(app, lcField, st.lc);
    if (lc <= st.stf * 2.0f)
        app.setText(lcField, formatFloat(st.stf * 2.0f));
    st.lc = readNumberField(app, lcField, st.lc);
    st.lcTecleada = typed;
}

// Needs edit.edit to be set, as it is dereferenced unchecked; callers test it first. The LC case
// ignores field and element, since it works on the STF and LC fields together.
void store(App& app, const InputSpec& edit, CalculatorState& st, const std::string& element) {
    float CalculatorState::*field = edit.field();
    switch (*edit.edit) {
    case EditKind::Plain:
        st.*field = readNumberField(app, element, st.*field);
        break;
    case EditKind::Angle:
        finEdicionAngulo(app, element, st.*field);
        break;
    case EditKind::LC:
        finEdicionLC(app, st);
        break;
    }
}

// A mass or force typed as "10.000" is read as the Parts read it, and its other reading is kept
// for the advice to offer; any other text of the field forgets it.
void recordThousands(CalculatorState& st, std::string_view quantity, const FieldReading& r) {
    // Erasing first keeps at most one entry for a quantity, and drops the old one when the new
    // text has a single reading.
    std::erase_if(st.lecturasMiles, [&](const auto& l) { return l.first == quantity; });
    if (r.thousands)
        st.lecturasMiles.emplace_back(quantity, *r.thousands);
}

// Declared ahead because usarOtraLectura, which comes first, runs an edit through it.
void finEdicion(App& app, const CalculatorSpec& spec, const InputSpec& edit);

// The advice's one tap: the field takes its other reading, as if typed, and the calculation runs
// again.
void usarOtraLectura(App& app, const CalculatorSpec& spec) {
    CalculatorState& st = stateOf(app.session(), spec.id);
    if (st.lecturasMiles.empty())
        return;
    // Takes the oldest entry still held. The pair is a copy, since the edit below erases the entry
    // itself in recordThousands.
    const auto [quantity, value] = st.lecturasMiles.front();
    const std::optional<Quantity> q = quantityNamed(quantity);
    if (!q)
        return;
    // The field is filled before finEdicion runs, because the edit takes its value from the
    // field's text and not from an argument.
    app.setText(inputElement(*q), formatFloat(value));
    for (const auto& edit : spec.inputs)
        if (edit.quantity == *q && edit.edit)
            finEdicion(app, spec, edit);
    if (spec.compute)
        computeWithAdvice(app, spec);
}

// A text that does not read as a number keeps the stored value; the advice says so, as long as
// the screen shows that kept value.
void finEdicion(App& app, const CalculatorSpec& spec, const InputSpec& edit) {
    CalculatorState& st = stateOf(app.session(), spec.id);
    const std::string element = inputElement(edit.quantity);
    if (edit.tracesName)
        app.log(endEditHandler(edit.quantity));
    // The state from before the edit serves both outcomes. On failure it matters for LC:
    // finEdicionLC may already have stored a new STF when the LC text turns out not to read.
    const CalculatorState before = st;
    try {
        store(app, edit, st, element);
    } catch (const NotANumber& e) {
        adviseUnreadText(app, spec, before, e.element, e.typed, e.kept);
        throw;
    }
    // Reads the text again after store(), so an angle or LC that was limited is judged by the
    // rewritten text and not by what was typed.
    recordThousands(st, quantityName(edit.quantity),
                    readField(app.text(element), fieldQuantity(element)));
    clearStaleResults(app, spec, before);
    adviseReadText(app, spec, element);
    // By now st holds both the LC as typed, in lcTecleada, and the limited one in lc.
    if (edit.edit == EditKind::LC)
        replaceAdvice(app, spec, kLcAjustada, avisoLcAjustada(st));
    if (takesLashingRating(edit))
        followTypedForce(app, spec);
    if (edit.tracesValue) {
        app.log("Esto es lo que hay en el campo " + optionName(edit.quantity) + " = " +
                app.text(element));
        app.log("Y Esto es lo que hay en la variable " + optionName(edit.quantity) + " = " +
                formatFloat(st.*edit.field()));
    }
}

// The order in which elements are pushed is their order on the screen: lists and picture, used
// fields with their helps, blocking, general buttons, unused fields, and then the docked bar.
ScreenDef calculatorScreen(const CalculatorSpec& spec) {
    using namespace layout;
    ScreenDef def;
    def.name = spec.screenName();
    def.title = spec.methodTitle;
    def.owner = spec.className();
    def.back = spec.backHandler;

    auto& el = def.elements;
    el.push_back(dropdown("DropboxTipoCarga", calcText(CalcText::TipoCarga), spec.loadTypes,
                          "CambioValorTipoCarga"));
    el.push_back(image("ImageAmarre", illustration(spec, 0)));
    el.push_back(dropdown("DropboxSuperficie", calcText(CalcText::Superficies),
                          surfaceOptions(spec.friction13), "CambioValorSuperficie"));
    el.push_back(dropdown(kDropboxTransporte, calcText(CalcText::Transporte),
                          calcList(CalcList::Transportes), "CambioValorTransporte"));

    // Pointers are sorted, so the spec's own order is untouched. The sort is stable: inputs of
    // equal quantity keep their table order. helpField relies on this order to find the first
    // dimension.
    std::vector<const InputSpec*> inputs;
    for (const auto& in : spec.inputs)
        inputs.push_back(&in);
    std::stable_sort(inputs.begin(), inputs.end(), [](const InputSpec* a, const InputSpec* b) {
        return a->quantity < b->quantity;
    });
    std::vector<Element> loose; // helps that explain no single field
    // Puts a field's help buttons right after it and in the same fold, so a help never stays in
    // view while its field is folded away.
    auto addHelps = [&](const std::string& fieldName, const std::string& fold) {
        for (const auto& h : spec.helps) {
            if (helpField(spec, h, inputs) != fieldName)
                continue;
            Element b = button("Boton" + h.handler, h.caption, h.handler, Style::Secondary);
            b.helpFor = fieldName;
            b.fold = fold;
            el.push_back(std::move(b));
        }
    };
    // The fields the method computes with, then the ones it keeps without using them; the
    // driver's lashings are offered just before the rated forces.
    bool offered = !offersLashings(spec);
    // First pass for the inputs in use, second for the unused. The test below skips an input when
    // unused equals used, that is, when it belongs to the other pass.
    for (bool used : {true, false}) {
        for (const InputSpec* in : inputs) {
            if (in->unused == used)
                continue;
            // Happens once, ahead of the first rating field in use. offered starts as true for a
            // spec without lashings, so nothing is added there.
            if (!offered && used && takesLashingRating(*in)) {
                el.push_back(lashingOffer());
                offered = true;
            }
            std::string onEnd = in->edit ? endEditHandler(in->quantity) : std::string();
            Element f = field(inputElement(in->quantity), in->caption, onEnd);
            if (!used)
                f.fold = kUnusedFold;
            el.push_back(std::move(f));
            addHelps(inputElement(in->quantity), used ? std::string() : kUnusedFold);
        }
        // Placed at the end of the first pass, so the blocking section and the general buttons
        // stand between the used and the unused fields.
        if (used) {
            addBlockingSection(def, spec);
            // Gives a button to the helps that found no field. The blocking help is left out
            // because that section makes its own button.
            for (const auto& h : spec.helps)
                if (helpField(spec, h, inputs).empty() && h.handler != "AbrirAyudaBloqueo")
                    el.push_back(
                        button("Boton" + h.handler, h.caption, h.handler, Style::Secondary));
            el.push_back(button("BotonInstrucciones", calcText(CalcText::Instrucciones),
                                "AbrirPantallaInstruccion", Style::Secondary));
            el.push_back(button("BotonFichaTecnica", calcText(CalcText::FichaTecnica),
                                "AbrirPantallaFichaTecnica", Style::Secondary));
        }
    }
    if (std::any_of(spec.inputs.begin(), spec.inputs.end(),
                    [](const InputSpec& in) { return in.unused; }))
        def.folds[kUnusedFold] = calcText(CalcText::NoUsados);
    // Registers each help's screen, wherever its button was placed, and the blocking help along
    // with the others.
    for (const auto& h : spec.helps)
        def.handlers[h.handler] = opensScreen(h.screen);
    el.push_back(
        button("BotonVolver", calcText(CalcText::VolverMetodos), spec.backHandler, Style::Link));

    // The bar at the bottom: the action and what it gives stay in sight while the form scrolls.
    if (spec.compute) {
        Element calc = button("BotonCalcular", calcText(CalcText::Calcular), spec.computeHandler());
        calc.docked = true;
        el.push_back(std::move(calc));
        def.handlers[spec.computeHandler()] = [&spec](App& app) { computeWithAdvice(app, spec); };
    }
    if (spec.print.reportCode) {
        Element print = button("BotonImprimir", calcText(CalcText::Informe), spec.printHandler(),
                               Style::Secondary);
        print.docked = true;
        el.push_back(std::move(print));
        def.handlers[spec.printHandler()] = [&spec](App& app) { printCalculation(app, spec); };
    }
    // The answer heads the bar; the method's own labels follow under their caption.
    Element answer = label(kTextRespuesta, "", Style::Answer);
    // The answer, its caption and the other-reading button are created empty or hidden, since
    // there is no result when the screen is built.
    answer.docked = true;
    answer.visible = false;
    el.push_back(std::move(answer));
    Element caption =
        label(kTextCalculoMetodo, respuestaText(RespuestaText::CaptionCalculo), Style::Caption);
    caption.docked = true;
    caption.visible = false;
    el.push_back(std::move(caption));
    Element otra = button(kBotonOtraLectura, "", kUsarOtraLectura, Style::Secondary);
    otra.docked = true;
    otra.visible = false;
    el.push_back(std::move(otra));
    def.handlers[kUsarOtraLectura] = [&spec](App& app) { usarOtraLectura(app, spec); };
    // The method's own result labels start with their initial text and, unlike the answer, are not
    // hidden.
    for (const auto& r : spec.results) {
        Element result = label(r.element(), r.initialText, Style::Result);
        result.docked = true;
        el.push_back(std::move(result));
    }
    Element modo = label(kTextTransporte, "", Style::Paragraph);
    modo.docked = true;
    modo.visible = false;
    el.push_back(std::move(modo));
    Element aviso = label(kTextAviso, "", Style::Paragraph);
    aviso.docked = true;
    el.push_back(std::move(aviso));

    def.onLoad = {"Cargar"};
    addAngleCapture(def, spec);
    def.handlers["Cargar"] = [&spec](App& app) {
        // Read before the loading steps, so it tells how the screen was entered whatever those
        // steps do to the state.
        const bool firstEntry = !stateOf(app.session(), spec.id).estasDeVuelta;
        loadCalculator(app, spec);
        // Has to follow loadCalculator: the blocking description uses the mass, which that call
        // sets from the defaults on a first entry.
        loadBlockingSection(app, spec);
        if (offersLashings(spec))
            loadLashingOffer(app, spec, firstEntry);
    };
    if (offersLashings(spec))
        def.handlers[kCambioValorMisAmarres] = [&spec](App& app) {
            // Each quantity that chooseLashing returns goes through finEdicion just like a typed
            // one, so the limits, the clearing of stale results and the advice apply to it too.
            for (const Quantity q : chooseLashing(app, spec))
                for (const auto& edit : spec.inputs)
                    if (edit.quantity == q && edit.edit)
                        finEdicion(app, spec, edit);
        };
    def.handlers["CambioValorSuperficie"] = [&spec](App& app) { cambioValorSuperficie(app, spec); };
    def.handlers["CambioValorTransporte"] = [&spec](App& app) { cambioValorTransporte(app, spec); };
    def.handlers["CambioValorTipoCarga"] = [&spec](App& app) { cambioValorTipoCarga(app, spec); };
    // Inputs without an edit kind get no handler, matching the empty end-of-edit name given to
    // their fields above. edit refers to the element in spec.inputs, not to a loop copy.
    for (const auto& edit : spec.inputs)
        if (edit.edit)
            def.handlers[endEditHandler(edit.quantity)] = [&spec, &edit](App& app) {
                finEdicion(app, spec, edit);
            };
    def.handlers["AbrirPantallaInstruccion"] = opensScreen(spec.instructionScreen());
    def.handlers["AbrirPantallaFichaTecnica"] = opensScreen(spec.sheetScreen());
    // Both ways back are registered; spec.backHandler decides which name the back action and
    // BotonVolver use.
    def.handlers["VolverMenuAmarresFree"] = opensScreen(spec.volverFree);
    def.handlers["VolverMenuAmarresPro"] = opensScreen(spec.volverPro);
    if (!spec.exitScreen.empty())
        def.handlers["Salir"] = opensScreen(spec.exitScreen);
    return def;
}

// Builds the list of methods, one entry for each spec in table order, followed by fixed entries.
// The name is the only thing that differs between the screens made here.
ScreenDef methodMenu(const std::string& name) {
    using namespace layout;
    ScreenDef def;
    def.name = name;
    def.title = calcText(CalcText::MetodosTitulo);
    def.owner = "AmarresMenu";
    def.back = "VolverMenuPrincipal";
    def.elements.push_back(
        label("TextoMetodos", calcText(CalcText::MetodosTexto), Style::Paragraph));
    for (const auto& spec : calculatorSpecs()) {
        def.elements.push_back(entry("Boton" + spec.menuHandler(), spec.methodTitle,
                                     spec.menuHandler(), spec.menuDetail,
                                     "iconos_menu/" + spec.prefix()));
        def.handlers[spec.menuHandler()] = [&spec](App& app) {
            app.log(spec.menuTrace());
            // Set before loadScreen, so that whatever runs while the new screen loads finds its
            // code in the session.
            app.session().pantalla = spec.code;
            app.loadScreen(spec.screenName());
        };
    }
    // Blocking is no row of the table, so its entry, trace and session code are written out here.
    def.elements.push_back(entry("BotonBloqueo", calcText(CalcText::MetodosBloqueo),
                                 "AbrirPantallaBloqueo", calcText(CalcText::MetodosBloqueoDetalle),
                                 "iconos_menu/bloqueo"));
    def.handlers["AbrirPantallaBloqueo"] = [](App& app) {
        app.log("PDF_Bloqueo");
        app.session().pantalla = "BLQ";
        app.loadScreen(screens::kPdfBloqueo);
    };
    def.elements.push_back(button("BotonFormacion", calcText(CalcText::MetodosFormacion),
                                  "AbrirFormacion", Style::Link));
    def.handlers["AbrirFormacion"] = [](App& app) {
        // The address is put together at the tap and not when the menu is built.
        app.openUrl(Settings::sitioFabricante() + "/cursos/");
    };
    def.elements.push_back(button("BotonMenuPrincipal", calcText(CalcText::MetodosMenuPrincipal),
                                  "VolverMenuPrincipal", Style::Secondary));
    def.handlers["VolverMenuPrincipal"] = [](App& app) {
        app.log("Pantalla Menu");
        app.session().pantalla = "Menu";
        app.loadScreen(screens::kMenuPrincipal);
    };
    def.elements.push_back(
        button("BotonCerrar", calcText(CalcText::MetodosCerrar), "CerrarAplicacion", Style::Link));
    def.handlers["CerrarAplicacion"] = opensScreen(screens::kMenuPrincipal);
    return def;
}

} // namespace

// The catalogue is given a builder and not a finished screen. A spec with its own screen function
// replaces calculatorScreen entirely, including the handlers bound there.
void addCalculatorScreens(ScreenCatalog& catalog) {
    for (const CalculatorSpec& spec : calculatorSpecs())
        catalog.add(spec.screenName(),
                    [&spec] { return spec.screen ? spec.screen(spec) : calculatorScreen(spec); });
}

void addMethodMenuScreens(ScreenCatalog& catalog) {
    // The same menu under three names. name is captured by value, because the loop variable is
    // gone by the time a builder runs later.
    for (const char* name : {screens::kSeleccionAmarres, screens::kSeleccionAmarresFree,
                             screens::kSeleccionAmarresPro})
        catalog.add(name, [name] { return methodMenu(name); });
}

} // namespace trinca
