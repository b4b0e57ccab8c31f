/*
 * Defines the whole-load lashing screen, elements and handlers alike, and keeps what the user
 * types in the session. The edit handlers follow one cycle: leer copies the widgets into
 * CompletaTecleado, pintar writes that state back and decides which fields show, and
 * limpiarResultados drops results that no longer match. calcular goes on from there, through
 * leerCompleta, computeBalance and lineasCompleta to the result labels. imprimir runs calcular
 * first, then stores the report texts in the preferences and a print record in the session before
 * it opens the report screen. Since leer overwrites the state and pintar overwrites the widgets,
 * an edit must be read before anything is painted.
 */
#include "calculators/methods/COMPLETA/CompletaScreen.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/PrintHeader.h"
#include "calculators/ResultAdvice.h"
#include "calculators/methods/COMPLETA/CompletaReport.h"
#include "calculators/methods/COMPLETA/CompletaState.h"
#include "calculators/methods/COMPLETA/CompletaTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <cmath>

namespace trinca {

namespace {

using namespace layout;
using C = CompletaText;
using L = CompletaList;

// Key of the screen-local flag that pintar raises while it writes the widgets and that the change
// handlers test.
constexpr const char* kPintando = "completa.pintando";
// In the order of CompletaLineas::sentidos: calcular pairs the two by index.
constexpr const char* kLineas[kSentidos] = {"TextAdelante", "TextAtras", "TextCostado",
                                            "TextVuelcoCostado", "TextVuelcoLongitudinal"};
// The order is shared with textos in pintar and captions in pantalla, which are matched by index.
// pantalla also relies on Beta being at index 5, so a field added or moved here has to be changed
// in all three places.
constexpr const char* kCamposGrupo[] = {"Numero", "Pares", "STF", "LC", "Alfa", "Beta", "BC"};

std::string n1(std::size_t i) {
    return std::to_string(i + 1);
}
std::string tipoGrupo(std::size_t i) {
    return "DropboxGrupo" + n1(i) + "Tipo";
}
// leerCompleta spells this same name out by hand to put an error on the dropdown, so the two must
// stay equal.
std::string direccionGrupo(std::size_t i) {
    return "DropboxGrupo" + n1(i) + "Direccion";
}

// A flag that was never set gives a null pointer and counts as not painting.
bool pintando(App& app) {
    const bool* p = app.screen().local<bool>(kPintando);
    return p && *p;
}

// The fields a group of that kind shows.
bool muestra(int tipo, const std::string& campo) {
    const auto t = static_cast<TipoGrupo>(tipo);
    // Blocking is settled before t is used: such a group has no lashings, so it shows just its
    // force and its direction.
    if (tipo == kTipoBloqueo)
        return campo == "BC" || campo == "Direccion";
    if (campo == "BC")
        return false;
    // Numero and Pares are complementary: each lashing kind shows exactly one of them, and both
    // stand for the same stored count.
    if (campo == "Numero")
        return t != TipoGrupo::Muelle && t != TipoGrupo::Bucle;
    if (campo == "Pares")
        return t == TipoGrupo::Muelle || t == TipoGrupo::Bucle;
    if (campo == "STF")
        return t == TipoGrupo::PorEncima;
    if (campo == "LC")
        return t != TipoGrupo::PorEncima;
    if (campo == "Beta")
        return t == TipoGrupo::Diagonal || t == TipoGrupo::Muelle || t == TipoGrupo::Bucle;
    if (campo == "Direccion")
        return t == TipoGrupo::Muelle || t == TipoGrupo::Recto;
    return true; // Alfa
}

// Puts the result area back as pantalla built it: answer hidden, lines empty, pulse text showing.
// The typed data and the errors on the fields are left alone.
void limpiarResultados(App& app) {
    app.setText(kTextRespuesta, "");
    app.setVisible(kTextRespuesta, false);
    for (const char* l : kLineas)
        app.setText(l, "");
    app.setText(kTextAviso, "");
    app.setText(resultElement(ResultLabel::Resultado), completaText(C::Pulse));
}

// Puts the state on the screen; the lists' change actions it raises do nothing meanwhile.
void pintar(App& app, const CompletaTecleado& st) {
    // Raised before the first setter. Without it, a change action would run cambio halfway
    // through, and leer would copy a half-painted screen over the very state being painted.
    app.screen().locals[kPintando] = true;
    app.setText("InputMasa", st.masa);
    app.setText("InputRozamiento", st.rozamiento);
    app.setText("InputAlto", st.alto);
    app.setText("InputAncho", st.ancho);
    app.setText("InputLargo", st.largo);
    app.setText("InputCargaUtil", st.cargaUtil);
    app.setSelected("DropboxSuperficie", st.superficie);
    app.setSelected("DropboxTipoCarga", st.tipoCarga);
    app.setChecked("CheckAlfombrilla", st.alfombrilla);
    app.setSelected("DropboxCarroceria", st.carroceria);
    app.setChecked("CheckContraCabecera", st.cabecera);
    app.setChecked("CheckContraTrasera", st.trasera);
    app.setChecked("CheckContraLaterales", st.laterales);
    // The transport is not part of st: cambioTransporte keeps it in the preferences, and leer
    // skips this dropdown.
    app.setSelected(kCompletaTransporte, static_cast<int>(transporteElegido(app)));
    // Body index 0 means no walls to lean on. The wall fields are hidden but keep their values, so
    // choosing a body again brings them back; leerCompleta ignores them meanwhile.
    const bool paredes = st.carroceria > 0;
    for (const char* e :
         {"InputCargaUtil", "CheckContraCabecera", "CheckContraTrasera", "CheckContraLaterales"})
        app.setVisible(e, paredes);
    // Runs over every slot, not just the groups in use, so that a freed slot is emptied and
    // hidden. Going from three groups to two, i = 2 is painted from a default GrupoTecleado with
    // usado false.
    for (std::size_t i = 0; i < kMaxGrupos; ++i) {
        const bool usado = i < st.grupos.size();
        const GrupoTecleado g = usado ? st.grupos[i] : GrupoTecleado{};
        app.setVisible("TextGrupo" + n1(i), usado);
        app.setVisible(tipoGrupo(i), usado);
        app.setSelected(tipoGrupo(i), g.tipo);
        app.setVisible(direccionGrupo(i), usado && muestra(g.tipo, "Direccion"));
        app.setSelected(direccionGrupo(i), g.direccion);
        // g.numero appears twice because Numero and Pares both receive it, which carries the count
        // over when the kind changes.
        const std::string* textos[] = {&g.numero, &g.numero, &g.stf, &g.lc,
                                       &g.alfa,   &g.beta,   &g.bc};
        for (std::size_t c = 0; c < std::size(kCamposGrupo); ++c) {
            const std::string e = elementoGrupo(i, kCamposGrupo[c]);
            app.setText(e, *textos[c]);
            app.setVisible(e, usado && muestra(g.tipo, kCamposGrupo[c]));
            // Clears the mark of an earlier check, which is why calcular paints first and sets its
            // errors afterwards.
            app.setError(e, "");
        }
        app.setVisible("BotonQuitarGrupo" + n1(i), usado);
    }
    app.setEnabled("BotonAnadirGrupo", st.grupos.size() < kMaxGrupos,
                   fill(completaText(C::AnadirLleno), {std::to_string(kMaxGrupos)}));
    app.screen().locals[kPintando] = false;
}

// Reads the screen back into the state, as the user left it.
void leer(App& app, CompletaTecleado& st) {
    st.masa = app.text("InputMasa");
    st.rozamiento = app.text("InputRozamiento");
    st.alto = app.text("InputAlto");
    st.ancho = app.text("InputAncho");
    st.largo = app.text("InputLargo");
    st.cargaUtil = app.text("InputCargaUtil");
    st.superficie = app.selected("DropboxSuperficie");
    st.tipoCarga = app.selected("DropboxTipoCarga");
    st.alfombrilla = app.checked("CheckAlfombrilla");
    st.carroceria = app.selected("DropboxCarroceria");
    st.cabecera = app.checked("CheckContraCabecera");
    st.trasera = app.checked("CheckContraTrasera");
    st.laterales = app.checked("CheckContraLaterales");
    // The number of groups comes from the state, not from the widgets, so anadirGrupo and
    // quitarGrupo must call leer before they resize the list.
    for (std::size_t i = 0; i < st.grupos.size(); ++i) {
        GrupoTecleado& g = st.grupos[i];
        // Held apart until the count has been read, because g.tipo must still be the old kind,
        // whose field the user was typing in. With 3 in Numero and a switch to Muelle, the old
        // kind selects Numero, 3 is stored, and pintar then writes it to Pares too.
        const int tipo = app.selected(tipoGrupo(i));
        // The count moves with the kind between the lashing and the pair field.
        const char* numero = muestra(g.tipo, "Pares") ? "Pares" : "Numero";
        g.numero = app.text(elementoGrupo(i, numero));
        g.tipo = tipo;
        g.direccion = app.selected(direccionGrupo(i));
        g.stf = app.text(elementoGrupo(i, "STF"));
        g.lc = app.text(elementoGrupo(i, "LC"));
        g.alfa = app.text(elementoGrupo(i, "Alfa"));
        g.beta = app.text(elementoGrupo(i, "Beta"));
        g.bc = app.text(elementoGrupo(i, "BC"));
    }
}

// Starting values for the first visit. Setting iniciado stops cargar from applying them again,
// even if the user later empties every field or removes every group.
CompletaTecleado porDefecto() {
    CompletaTecleado st;
    st.iniciado = true;
    st.masa = "1000";
    st.rozamiento = "0.45";
    st.grupos.push_back({0, 0, "2", "500", "2000", "70", "30", ""});
    return st;
}

// Runs on each load of the screen. What was typed survives in the session, but results do not: the
// lines are blanked, so the advice that went with them is dropped too.
void cargar(App& app) {
    CompletaTecleado& st = completaState(app);
    if (!st.iniciado)
        st = porDefecto();
    completaCalc(app).avisos.clear();
    pintar(app, st);
    limpiarResultados(app);
}

// Any change: keep it, and the shown results no longer match.
void cambio(App& app) {
    if (pintando(app))
        return;
    CompletaTecleado& st = completaState(app);
    // The order matters: painting first would put the old state over the change just made.
    // Painting afterwards also shows the fields that suit a newly chosen kind.
    leer(app, st);
    pintar(app, st);
    limpiarResultados(app);
}

// Writes the surface's coefficient into the field before calling cambio, whose leer then stores it
// with the rest. If frictionFor returns false, the typed coefficient stays.
void cambioSuperficie(App& app) {
    if (pintando(app))
        return;
    float mu = 0.0f;
    if (frictionFor(app.selected("DropboxSuperficie"), 0.7f, mu))
        app.setText("InputRozamiento", formatFloat(mu));
    cambio(app);
}

// The transport is saved by name in the preferences, so no leer or pintar is needed, just the
// clearing of results. The range test keeps an empty selection, such as -1, from being cast to a
// Transporte.
void cambioTransporte(App& app) {
    if (pintando(app))
        return;
    const int index = app.selected(kCompletaTransporte);
    if (index >= 0 && index < static_cast<int>(Transporte::Count))
        app.prefs().setString(kPrefTransporte,
                              std::string(nombreTransporte(static_cast<Transporte>(index))));
    limpiarResultados(app);
}

// The new group copies the last one, so similar lashings need few edits; with an empty list it
// takes the same values as porDefecto. Reading the screen first lets the copy include the latest
// typing.
void anadirGrupo(App& app) {
    CompletaTecleado& st = completaState(app);
    leer(app, st);
    // The button is disabled at this limit, but the list must not pass it in any case: pantalla
    // builds just kMaxGrupos slots, and leer and pintar address them by index.
    if (st.grupos.size() >= kMaxGrupos)
        return;
    GrupoTecleado g;
    if (!st.grupos.empty()) {
        g = st.grupos.back();
    } else {
        g = {0, 0, "2", "500", "2000", "70", "30", ""};
    }
    st.grupos.push_back(g);
    pintar(app, st);
    limpiarResultados(app);
}

// Reads before erasing because leer pairs slots and groups by position. After the erase the later
// groups move down one: removing the first of three paints the other two in slots 1 and 2 and
// hides slot 3.
void quitarGrupo(App& app, std::size_t i) {
    CompletaTecleado& st = completaState(app);
    leer(app, st);
    if (i < st.grupos.size())
        st.grupos.erase(st.grupos.begin() + static_cast<std::ptrdiff_t>(i));
    pintar(app, st);
    limpiarResultados(app);
}

// Reads, checks and computes; shows the lines, the answer and the advice. False: a field does
// not read, and it says which.
bool calcular(App& app) {
    CompletaTecleado& st = completaState(app);
    leer(app, st);
    pintar(app, st);
    const CompletaLectura lectura = leerCompleta(st);
    CompletaState& cs = completaCalc(app);
    cs.transporte = transporteElegido(app);
    for (const auto& [element, message] : lectura.errores)
        app.setError(element, message);
    // One bad field stops the check, since leerCompleta has put 0 in its place. Old lines and
    // advice are blanked so they can't be taken for the current data, and false tells imprimir not
    // to go on.
    if (!lectura.errores.empty()) {
        for (const char* l : kLineas)
            app.setText(l, "");
        app.setText(kTextRespuesta, completaText(C::RevisarDatos));
        app.setVisible(kTextRespuesta, true);
        app.setText(resultElement(ResultLabel::Resultado), "");
        app.setText(kTextAviso, "");
        return false;
    }
    // leerCompleta does not fill in the transport, so it is added to a copy here; imprimir has to
    // do the same to get the same balance.
    BalanceInputs in = lectura.in;
    in.transporte = cs.transporte;
    cs.masa = in.masa;
    // This is the coefficient in force, so with the mat checked it can differ from the text in
    // InputRozamiento.
    cs.rozamiento = in.rozamiento;
    cs.alto = in.alto;
    cs.ancho = in.ancho;
    cs.largo = in.largo;
    cs.seleccionSuperficie = st.superficie;
    cs.seleccionTipoCarga = st.tipoCarga;
    const BalanceResult r = computeBalance(in);
    const CompletaLineas lineas = lineasCompleta(in, r, lectura);
    for (std::size_t i = 0; i < kSentidos; ++i)
        app.setText(kLineas[i], lineas.sentidos[i]);
    app.setText(kTextRespuesta, lineas.respuesta);
    app.setVisible(kTextRespuesta, true);
    app.setText(resultElement(ResultLabel::Resultado), "");
    cs.avisos = lineas.avisos;
    // The line break goes in front of every text but the first, so the label neither starts nor
    // ends with an empty line.
    std::string aviso;
    for (const Aviso& a : cs.avisos)
        aviso += (aviso.empty() ? "" : "\n") + a.texto;
    app.setText(kTextAviso, aviso);
    // The verdict is stored as a number: 1 when everything holds, 0 when not.
    cs.resultado = r.cumpleTodo ? 1.0f : 0.0f;
    app.log("CalcularAmarresCOMPLETA " + std::string(r.cumpleTodo ? "cumple" : "no cumple"));
    return true;
}

// An index outside the list, including a negative one, gives an empty text instead of reading past
// the options.
std::string elegido(const std::vector<std::string>& options, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < options.size()
               ? options[static_cast<std::size_t>(index)]
               : std::string();
}

// Computes first so that the report matches the screen; if a field does not read, the user stays
// here with the errors showing.
void imprimir(App& app) {
    if (!calcular(app))
        return;
    CompletaTecleado& st = completaState(app);
    // calcular returns just a bool, so the reading and the balance are worked out again from the
    // same state and the same cs.transporte.
    const CompletaLectura lectura = leerCompleta(st);
    CompletaState& cs = completaCalc(app);
    BalanceInputs in = lectura.in;
    in.transporte = cs.transporte;
    const BalanceResult r = computeBalance(in);
    const CompletaLineas lineas = lineasCompleta(in, r, lectura);
    // The preferences and the session record must both be in place before loadScreen opens the
    // report.
    app.prefs().setString(reportkeys::kImpresion, kCodeCOMPLETA);
    app.prefs().setString(kDatosCOMPLETA, informeDatos(st, in));
    app.prefs().setString(kBalanceCOMPLETA, informeBalance(in, r, lectura));
    app.prefs().setString(kResultadoCOMPLETA, lineas.cuenta);
    // Road transport is left unnamed in the header; any other transport goes in by its name from
    // the list.
    const std::string transport =
        cs.transporte == Transporte::Carretera
            ? std::string()
            : elegido(calcList(CalcList::Transportes), static_cast<int>(cs.transporte));
    PrintRecord record;
    record.code = kCodeCOMPLETA;
    // With the mat checked, option 14 is named as the surface. It is the same index leerCompleta
    // passes to frictionFor, so the two must change together.
    record.header = reportHeader(app, completaText(C::Titulo), transport,
                                 elegido(calcList(CalcList::TiposFriccion), st.tipoCarga),
                                 st.alfombrilla ? elegido(surfaceOptions(0.7f), 14)
                                                : elegido(surfaceOptions(0.7f), st.superficie));
    // A µ typed by hand, or the mat's, is named beside the surface whose µ it replaced.
    float surfaceMu = 0.0f;
    // A separate coefficient is printed if the surface has one of its own and the check used
    // another: for a surface of 0.45, a typed 0.30 is printed and a typed 0.45 is not.
    const bool typedMu = frictionFor(st.alfombrilla ? 14 : st.superficie, 0.7f, surfaceMu) &&
                         surfaceMu != in.rozamiento;
    if (typedMu)
        record.header.rozamiento = formatAmount(in.rozamiento);
    record.advice = reportAdvice(cs.avisos);
    record.answer = PrintAnswer{lineas.respuesta, false};
    app.session().impresion = std::move(record);
    app.loadScreen(reportScreenName(kCodeCOMPLETA));
}

Element heading(std::string name, C text) {
    return label(std::move(name), completaText(text), Style::Heading);
}

// Elements name their actions as plain strings, which are the keys of def.handlers, so a rename
// has to be made on both sides. The elements are built without data; cargar fills them in.
ScreenDef pantalla(const CalculatorSpec& spec) {
    ScreenDef def;
    def.name = spec.screenName();
    def.title = spec.methodTitle;
    def.owner = spec.className();
    def.back = "VolverMenuAmarresPro";
    auto& el = def.elements;
    auto campo = [&](const std::string& name, const std::string& caption,
                     const std::string& onEnd) { el.push_back(field(name, caption, onEnd)); };

    el.push_back(heading("TituloCarga", C::SeccionCarga));
    el.push_back(dropdown("DropboxTipoCarga", calcText(CalcText::TipoCarga),
                          calcList(CalcList::TiposFriccion), "CambioValor"));
    campo("InputMasa", calcText(CalcText::CaptionMasa), "FinEdicionValor");
    el.push_back(dropdown("DropboxSuperficie", calcText(CalcText::Superficies),
                          surfaceOptions(0.7f), "CambioValorSuperficie"));
    campo("InputRozamiento", calcText(CalcText::CaptionRozamiento), "FinEdicionValor");
    el.push_back(checkbox("CheckAlfombrilla", completaText(C::CaptionAlfombrilla), "CambioValor"));
    campo("InputAlto", completaText(C::CaptionAlto), "FinEdicionValor");
    campo("InputAncho", completaText(C::CaptionAncho), "FinEdicionValor");
    campo("InputLargo", completaText(C::CaptionLargo), "FinEdicionValor");
    el.push_back(dropdown(kCompletaTransporte, calcText(CalcText::Transporte),
                          calcList(CalcList::Transportes), "CambioValorTransporte"));

    el.push_back(heading("TituloVehiculo", C::SeccionVehiculo));
    el.push_back(dropdown("DropboxCarroceria", completaText(C::CaptionCarroceria),
                          completaList(L::Carrocerias), "CambioValor"));
    campo("InputCargaUtil", completaText(C::CaptionCargaUtil), "FinEdicionValor");
    el.push_back(checkbox("CheckContraCabecera", completaText(C::ContraCabecera), "CambioValor"));
    el.push_back(checkbox("CheckContraTrasera", completaText(C::ContraTrasera), "CambioValor"));
    el.push_back(checkbox("CheckContraLaterales", completaText(C::ContraLaterales), "CambioValor"));

    el.push_back(heading("TituloAmarres", C::SeccionAmarres));
    const C captions[] = {C::CaptionNumero, C::CaptionPares, C::CaptionSTF, C::CaptionLC,
                          C::CaptionAlfa,   C::CaptionBeta,  C::CaptionBC};
    // All kMaxGrupos slots are created once, and pintar shows or hides them. Adding a group
    // therefore creates no elements.
    for (std::size_t i = 0; i < kMaxGrupos; ++i) {
        el.push_back(
            label("TextGrupo" + n1(i), fill(completaText(C::Grupo), {n1(i)}), Style::Caption));
        el.push_back(dropdown(tipoGrupo(i), completaText(C::CaptionTipo),
                              completaList(L::TiposGrupo), "CambioValor"));
        for (std::size_t c = 0; c < std::size(kCamposGrupo); ++c) {
            campo(elementoGrupo(i, kCamposGrupo[c]), completaText(captions[c]), "FinEdicionValor");
            // Index 5 is Beta, which puts the direction list between Beta and BC.
            if (c == 5)
                el.push_back(dropdown(direccionGrupo(i), completaText(C::CaptionDireccion),
                                      completaList(L::Direcciones), "CambioValor"));
        }
        el.push_back(button("BotonQuitarGrupo" + n1(i), fill(completaText(C::Quitar), {n1(i)}),
                            "QuitarGrupo" + n1(i), Style::Link));
        // i is captured by value because the handler runs long after this loop has ended.
        def.handlers["QuitarGrupo" + n1(i)] = [i](App& app) { quitarGrupo(app, i); };
    }
    el.push_back(
        button("BotonAnadirGrupo", completaText(C::Anadir), "AnadirGrupo", Style::Secondary));

    el.push_back(heading("TituloResultado", C::SeccionResultado));
    for (const char* l : kLineas)
        el.push_back(label(l, "", Style::Paragraph));
    for (const OpenSpec& h : spec.helps) {
        el.push_back(button("Boton" + h.handler, h.caption, h.handler, Style::Secondary));
        def.handlers[h.handler] = opensScreen(h.screen);
    }
    el.push_back(button("BotonInstrucciones", calcText(CalcText::Instrucciones),
                        "AbrirPantallaInstruccion", Style::Secondary));
    el.push_back(button("BotonVolver", calcText(CalcText::VolverMetodos), "VolverMenuAmarresPro",
                        Style::Link));

    Element calc = button("BotonCalcular", calcText(CalcText::Calcular), spec.computeHandler());
    calc.docked = true;
    el.push_back(std::move(calc));
    Element print =
        button("BotonImprimir", calcText(CalcText::Informe), spec.printHandler(), Style::Secondary);
    print.docked = true;
    el.push_back(std::move(print));
    Element answer = label(kTextRespuesta, "", Style::Answer);
    answer.docked = true;
    // Hidden until there is an answer to show: calcular reveals it and limpiarResultados hides it
    // again.
    answer.visible = false;
    el.push_back(std::move(answer));
    Element pulse =
        label(resultElement(ResultLabel::Resultado), completaText(C::Pulse), Style::Result);
    pulse.docked = true;
    el.push_back(std::move(pulse));
    Element aviso = label(kTextAviso, "", Style::Paragraph);
    aviso.docked = true;
    el.push_back(std::move(aviso));

    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = cargar;
    // The same handler serves lists, boxes and text fields, since cambio rereads the whole screen
    // and need not know which element changed.
    def.handlers["CambioValor"] = cambio;
    def.handlers["FinEdicionValor"] = cambio;
    def.handlers["CambioValorSuperficie"] = cambioSuperficie;
    def.handlers["CambioValorTransporte"] = cambioTransporte;
    def.handlers["AnadirGrupo"] = anadirGrupo;
    // The lambda drops calcular's bool, which matters to imprimir alone.
    def.handlers[spec.computeHandler()] = [](App& app) { calcular(app); };
    def.handlers[spec.printHandler()] = imprimir;
    def.handlers["AbrirPantallaInstruccion"] = opensScreen(spec.instructionScreen());
    def.handlers["VolverMenuAmarresPro"] = opensScreen(spec.volverPro);
    return def;
}

} // namespace

// The reference leads into the session's own object, so what a handler writes is there for the
// next one and after a change of screen.
CompletaState& completaCalc(App& app) {
    return stateAs<CompletaState>(app.session(), Calc::COMPLETA);
}

CompletaTecleado& completaState(App& app) {
    return completaCalc(app).tecleado;
}

ScreenDef completaScreen(const CalculatorSpec& spec) {
    return pantalla(spec);
}

} // namespace trinca
