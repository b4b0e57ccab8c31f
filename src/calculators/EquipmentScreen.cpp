/*
 * Builds the screen where lashings are added, changed and removed, and handles its actions. One
 * form serves new and existing entries: the screen local kEditando holds the index of the entry
 * being changed, and its absence means a new one. The form is filled through showForm, which sets
 * that local along with the fields, and saving or deleting reads it back. Handlers load the list
 * afresh from the preferences, so an index kept by a row or by the local is checked against the
 * current size before use.
 */
#include "calculators/EquipmentScreen.h"

#include "base/Equipment.h"
#include "base/NumberText.h"
#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/EquipmentTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <charconv>
#include <optional>

namespace trinca {

namespace {

using namespace layout;
using T = EquipoText;

constexpr const char* kLista = "listaAmarres";
constexpr const char* kSinAmarres = "TextoSinAmarres";
constexpr const char* kEstado = "TextoEstadoAmarres";
constexpr const char* kFormulario = "TituloFormularioAmarre";
constexpr const char* kNombre = "InputNombreAmarre";
constexpr const char* kTipo = "DropboxTipoAmarre";
constexpr const char* kLC = "InputLCAmarre";
constexpr const char* kSTF = "InputSTFAmarre";
constexpr const char* kGuardar = "BotonGuardarAmarre";
constexpr const char* kBorrar = "BotonBorrarAmarre";
constexpr const char* kNoCambiar = "BotonNoCambiarAmarre";
constexpr const char* kEditando = "amarreEditado"; // screen local: the index being changed

LogLine logTo(App& app) {
    return [&app](std::string_view line) { app.log(line); };
}

// Empty when the form is for a new entry. The type asked for must stay the std::size_t that
// showForm stores.
std::optional<std::size_t> editing(App& app) {
    const auto* i = app.screen().local<std::size_t>(kEditando);
    return i ? std::optional<std::size_t>(*i) : std::nullopt;
}

void showList(App& app, const std::vector<OwnLashing>& list) {
    app.clearRows(kLista);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const OwnLashing& l = list[i];
        Row row;
        row.title = l.name;
        row.detail = fill(equipoText(T::Fila),
                          {lashingKindName(l.kind), formatAmount(l.lc), formatAmount(l.stf)});
        row.text = row.title + " · " + row.detail;
        row.action = "CambiarAmarre";
        // The row carries its position in the list as text, which cambiar parses back, so rows
        // must be drawn in the stored order.
        row.value = std::to_string(i);
        app.addRow(kLista, std::move(row));
    }
    // The rows and the text for an empty list take turns: one of them shows at a time.
    app.setVisible(kLista, !list.empty());
    app.setVisible(kSinAmarres, list.empty());
}

void clearErrors(App& app) {
    // These are the fields problemText can point to; one added there must be added here too, or
    // its old error would stay on screen.
    for (const char* f : {kNombre, kLC, kSTF})
        app.setError(f, "");
}

// The form for a new entry, or for changing the entry at `index`.
void showForm(App& app, const std::optional<OwnLashing>& entry, std::optional<std::size_t> index) {
    // The entry and the index must be given together or not at all: the entry decides what the
    // form shows, and the index decides what guardar replaces. An entry without its index would
    // look like a change but be saved as an addition.
    if (index)
        app.screen().locals[kEditando] = *index;
    else
        app.screen().locals.erase(kEditando);
    app.setText(kFormulario, entry ? fill(equipoText(T::FormularioCambiar), {entry->name})
                                   : equipoText(T::FormularioNuevo));
    app.setText(kNombre, entry ? entry->name : std::string());
    // The options are passed again unchanged just to set the selection, which is the kind's
    // number.
    app.setOptions(kTipo, app.element(kTipo).options, entry ? static_cast<int>(entry->kind) : 0);
    // guardar reads these texts back as numbers through readField, so they must stay in a form it
    // can parse.
    app.setText(kLC, entry ? formatFloat(entry->lc) : std::string());
    app.setText(kSTF, entry ? formatFloat(entry->stf) : std::string());
    app.setText(kGuardar, equipoText(entry ? T::Guardar : T::Anadir));
    app.setVisible(kBorrar, entry.has_value());
    app.setVisible(kNoCambiar, entry.has_value());
    clearErrors(app);
}

// An empty text hides the status line, which is how the handlers clear an old message.
void say(App& app, const std::string& text) {
    app.setText(kEstado, text);
    app.setVisible(kEstado, !text.empty());
}

// Loading the screen also drops a change left unfinished, since the form returns to a new entry.
void cargar(App& app) {
    showList(app, loadEquipment(app.prefs(), logTo(app)));
    showForm(app, std::nullopt, std::nullopt);
    say(app, "");
}

void cambiar(App& app) {
    const Row* row = app.activeRow();
    std::size_t i = 0;
    // A failed parse leaves i at 0, so without the error check an unreadable value would open the
    // first entry.
    if (!row || std::from_chars(row->value.data(), row->value.data() + row->value.size(), i).ec !=
                    std::errc())
        return;
    const auto list = loadEquipment(app.prefs(), logTo(app));
    if (i >= list.size())
        return;
    showForm(app, list[i], i);
    say(app, "");
}

// The field a problem is shown under, and what it says.
std::pair<const char*, std::string> problemText(LashingProblem p, const OwnLashing& e) {
    switch (p) {
    case LashingProblem::NameEmpty:
        return {kNombre, equipoText(T::ErrorNombreVacio)};
    case LashingProblem::NameTooLong:
        return {kNombre,
                fill(equipoText(T::ErrorNombreLargo), {std::to_string(kOwnLashingNameMax)})};
    case LashingProblem::NameTaken:
        return {kNombre, equipoText(T::ErrorNombreRepetido)};
    case LashingProblem::LcNotPositive:
        return {kLC, equipoText(T::ErrorLcPositiva)};
    case LashingProblem::LcTooHigh:
        return {kLC, fill(equipoText(T::ErrorLcAlta), {formatAmount(kOwnLashingMaxLC)})};
    case LashingProblem::StfNotPositive:
        return {kSTF, equipoText(T::ErrorStfPositiva)};
    // For an STF of 300 the message gives 600 and 3000, twice and ten times the STF. These factors
    // must agree with the range checkLashing accepts.
    case LashingProblem::RatioOutOfRange:
        return {kLC,
                fill(equipoText(T::ErrorRelacion), {formatAmount(e.stf), formatAmount(e.stf * 2.0f),
                                                    formatAmount(e.stf * 10.0f)})};
    case LashingProblem::ListFull:
        return {kNombre, fill(equipoText(T::ErrorLista), {std::to_string(kOwnLashingsMax)})};
    // guardar does not ask for the text of None; the empty text after the switch gives that case a
    // defined result.
    case LashingProblem::None:
        break;
    }
    return {kNombre, {}};
}

// Nothing is stored until both numbers read and checkLashing finds no problem. A failure returns
// with the typed texts and kEditando untouched, so the user can correct the field and save again.
void guardar(App& app) {
    clearErrors(app);
    say(app, "");
    OwnLashing entry;
    // The cleaned name, not the typed one, is checked, stored and repeated in the status message.
    entry.name = cleanLashingName(app.text(kNombre));
    const int kind = app.selected(kTipo);
    // A selection outside the kinds, such as -1, becomes Cinta instead of being cast to a value
    // the enum does not name.
    entry.kind = kind >= 0 && kind < static_cast<int>(LashingKind::Count)
                     ? static_cast<LashingKind>(kind)
                     : LashingKind::Cinta;
    bool readable = true;
    // Both fields are read before giving up, so two unreadable numbers show two errors at once.
    for (auto [field, value] : {std::pair{kLC, &entry.lc}, std::pair{kSTF, &entry.stf}}) {
        const auto typed = readField(app.text(field), FieldQuantity::Force);
        if (typed.value)
            *value = *typed.value;
        else {
            app.setError(field, equipoText(T::ErrorNumero));
            readable = false;
        }
    }
    if (!readable)
        return;
    auto list = loadEquipment(app.prefs(), logTo(app));
    auto index = editing(app);
    // When the entry being changed is no longer in the list, the form is saved as a new entry.
    if (index && *index >= list.size())
        index.reset();
    if (const auto p = checkLashing(entry, list, index); p != LashingProblem::None) {
        const auto [field, text] = problemText(p, entry);
        app.setError(field, text);
        return;
    }
    // The preference remembers a name, not an index, so it must be compared with the old name
    // before the entry is overwritten.
    if (index) {
        // A renamed entry that was chosen last stays the one chosen.
        if (app.prefs().getString(kPrefAmarreElegido) == list[*index].name)
            app.prefs().setString(kPrefAmarreElegido, entry.name);
        list[*index] = entry;
    } else {
        list.push_back(entry);
    }
    saveEquipment(app.prefs(), list);
    showList(app, list);
    showForm(app, std::nullopt, std::nullopt);
    // showForm has already erased kEditando, but index is a copy made earlier and still tells a
    // change from an addition.
    say(app, fill(equipoText(index ? T::Cambiado : T::Anadido), {entry.name}));
}

void borrar(App& app) {
    auto list = loadEquipment(app.prefs(), logTo(app));
    const auto index = editing(app);
    if (!index || *index >= list.size())
        return;
    // Copied before the erase, because the status message needs the name afterwards.
    const std::string name = list[*index].name;
    // Forgets the choice when its lashing goes, so the preference does not name an entry that was
    // removed.
    if (app.prefs().getString(kPrefAmarreElegido) == name)
        app.prefs().setString(kPrefAmarreElegido, "");
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
    saveEquipment(app.prefs(), list);
    showList(app, list);
    showForm(app, std::nullopt, std::nullopt);
    say(app, fill(equipoText(T::Borrado), {name}));
}

ScreenDef equipmentScreen() {
    ScreenDef def;
    def.name = screens::kMisAmarres;
    def.title = equipoText(T::Titulo);
    def.owner = "MisAmarres";
    def.back = "AbrirAjustes";
    Element sinAmarres = label(kSinAmarres, equipoText(T::SinAmarres), Style::Paragraph);
    Element estado = label(kEstado, "", Style::Paragraph);
    estado.visible = false;
    // This button and the next act on an existing entry, so they start hidden, and showForm
    // reveals them when it gets one.
    Element borra = button(kBorrar, equipoText(T::Borrar), "BorrarAmarre", Style::Secondary);
    borra.visible = false;
    Element noCambiar =
        button(kNoCambiar, equipoText(T::NoCambiar), "NoCambiarAmarre", Style::Secondary);
    noCambiar.visible = false;
    // The type options must follow the numeric order of LashingKind: showForm selects by the
    // kind's number and guardar casts the selection back.
    def.elements = {
        label("TextoMisAmarres", equipoText(T::Texto), Style::Paragraph),
        label("TituloListaAmarres", equipoText(T::Lista), Style::Heading),
        sinAmarres,
        rowList(kLista),
        estado,
        label(kFormulario, equipoText(T::FormularioNuevo), Style::Heading),
        field(kNombre, equipoText(T::Nombre), "", false),
        dropdown(kTipo, equipoText(T::Tipo),
                 {lashingKindName(LashingKind::Cinta), lashingKindName(LashingKind::Cadena),
                  lashingKindName(LashingKind::Cable)},
                 ""),
        field(kLC, equipoText(T::LC), ""),
        field(kSTF, equipoText(T::STF), ""),
        button(kGuardar, equipoText(T::Anadir), "GuardarAmarre"),
        borra,
        noCambiar,
        button("BotonVolver", equipoText(T::Volver), "AbrirAjustes", Style::Link),
    };
    // Actions are matched by name: the strings here, in the buttons and in showList's row.action
    // must equal the handler keys below.
    def.onLoad = {"CargarMisAmarres"};
    def.handlers["CargarMisAmarres"] = cargar;
    def.handlers["CambiarAmarre"] = cambiar;
    def.handlers["GuardarAmarre"] = guardar;
    def.handlers["BorrarAmarre"] = borrar;
    // Abandons the change by returning the form to a new entry; the stored list is not touched.
    def.handlers["NoCambiarAmarre"] = [](App& app) {
        showForm(app, std::nullopt, std::nullopt);
        say(app, "");
    };
    def.handlers["AbrirAjustes"] = opensScreen(screens::kAjustes);
    return def;
}

} // namespace

void addEquipmentScreen(ScreenCatalog& catalog) {
    catalog.add(screens::kMisAmarres, equipmentScreen);
}

} // namespace trinca
