/*
 * Defines the screens around the calculators: start-up, welcome, main menu, start page, legal
 * notice, settings and slideshow. Each builder returns a ScreenDef whose elements name handlers as
 * strings, and the handlers table ties those names to code, so a name has to match in both places.
 * The names in onLoad are run when the screen loads. What must outlast a screen goes into the
 * preferences, while the slideshow keeps its page in the screen's locals. addShellScreens
 * registers the builders under their screen names.
 */
#include "app/ShellScreens.h"

#include "app/Appearance.h"
#include "app/ShellTexts.h"
#include "base/ScreenNames.h"
#include "base/Settings.h"
#include "base/TextTable.h"
#include "calculators/EquipmentTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <iterator>
#include <string>

namespace trinca {

namespace {

using namespace layout;

// Works on the current screen, which must have the toggle box. It logs the box as it stands, so it
// is called after a change has been made.
void toggleTrace(App& app) {
    app.log(app.checked("toggle") ? "Toggle is on" : "Toggle is off");
}

ScreenDef arranque() {
    ScreenDef def;
    def.name = screens::kArranque;
    def.title = shellText(ShellText::Trinca);
    def.owner = "InicioVacio";
    def.onLoad = {"InicioVacio"};
    // This screen has no elements and only decides where to go. A stored nomostrar of 1 opens the
    // main menu; another value opens the welcome screen.
    def.handlers["InicioVacio"] = [](App& app) {
        app.loadScreen(app.prefs().getInt("nomostrar") == 1 ? screens::kMenuPrincipal
                                                            : screens::kStartNueva);
    };
    return def;
}

ScreenDef startNueva() {
    ScreenDef def;
    def.name = screens::kStartNueva;
    def.title = shellText(ShellText::BienvenidaTitulo);
    def.owner = "StartNueva";
    def.elements = {
        label("TextoBienvenida", shellText(ShellText::Bienvenida), Style::Paragraph),
        label("TextoAviso", shellText(ShellText::BienvenidaAviso), Style::Paragraph),
        checkbox("toggle", shellText(ShellText::NoVolverAMostrar), "CheckToggle"),
        button("BotonContinuar", shellText(ShellText::Continuar), "AbrirMenuPrincipal"),
        button("BotonSalir", shellText(ShellText::Salir), "CerrarAplicacion", Style::Link),
    };
    def.onLoad = {"Cargar"};
    // The box is set from the stored choice first, so that the trace after it logs that choice and
    // not the box's initial state.
    def.handlers["Cargar"] = [](App& app) {
        app.setChecked("toggle", app.prefs().getInt("nomostrar") == 1);
        toggleTrace(app);
    };
    // Ticking the box only logs it. The choice is stored on continuing, so leaving through the
    // exit button keeps the earlier one.
    def.handlers["CheckToggle"] = toggleTrace;
    def.handlers["AbrirMenuPrincipal"] = [](App& app) {
        // The box belongs to this screen, so it is read before loadScreen replaces it. The
        // one-shot calculation calls this handler by name to get past the welcome.
        bool on = app.checked("toggle");
        toggleTrace(app);
        app.prefs().setInt("nomostrar", on ? 1 : 0);
        app.loadScreen(screens::kMenuPrincipal);
    };
    def.handlers["CerrarAplicacion"] = [](App& app) { app.quit(); };
    return def;
}

ScreenDef menuPrincipal() {
    ScreenDef def;
    def.name = screens::kMenuPrincipal;
    def.title = shellText(ShellText::Trinca);
    def.owner = "MenuPrincipal";
    def.elements = {
        image("ImagenLogo", "iconos_menu/logo"),
        entry("BotonCalculo", shellText(ShellText::CalcularAmarres), "OpcionCalculo",
              shellText(ShellText::CalcularAmarresDetalle), "iconos_menu/calcular"),
        entry("BotonFichas", shellText(ShellText::FichasDeEstiba), "OpcionFichas",
              shellText(ShellText::FichasDetalle), "iconos_menu/fichas"),
        entry("BotonHistorial", shellText(ShellText::Historial), "AbrirHistorial",
              shellText(ShellText::HistorialDetalle), "iconos_menu/historial"),
        entry("BotonGuia", shellText(ShellText::Guia), "OpcionGuia",
              shellText(ShellText::GuiaDetalle), "iconos_menu/guia"),
        entry("BotonAvisoLegal", shellText(ShellText::AvisoLegal), "OpcionAvisoLegalQuesno",
              shellText(ShellText::AvisoLegalDetalle), "iconos_menu/aviso"),
        entry("BotonAjustes", shellText(ShellText::Ajustes), "AbrirAjustes",
              shellText(ShellText::AjustesDetalle), "iconos_menu/ajustes"),
        button("BotonSalir", shellText(ShellText::Salir), "CerrarAplicacion", Style::Link),
    };
    def.handlers["AbrirAjustes"] = opensScreen(screens::kAjustes);
    // The one-shot calculation calls this handler by name as well, so renaming it here alone would
    // break that command.
    def.handlers["OpcionCalculo"] = opensScreen(screens::kSeleccionAmarres);
    def.handlers["OpcionAvisoLegalQuesno"] = opensScreen(screens::kPdfAvisoLegal);
    def.handlers["OpcionGuia"] = opensScreen(screens::kPdfGuia);
    def.handlers["OpcionFichas"] = opensScreen(screens::kBusquedaFichas);
    def.handlers["AbrirHistorial"] = opensScreen(screens::kHistorial);
    def.handlers["CerrarAplicacion"] = [](App& app) { app.quit(); };
    return def;
}

ScreenDef inicio() {
    ScreenDef def;
    def.name = screens::kStart;
    // The legal notice and the slideshow come back to this screen; start-up does not lead here, as
    // it chooses between the welcome screen and the main menu.
    def.title = shellText(ShellText::InicioTitulo);
    def.owner = "Inicio";
    def.elements = {
        label("TextoInicio", shellText(ShellText::Inicio), Style::Paragraph),
        button("BotonAmarresFree", shellText(ShellText::CalcularAmarres),
               "AbrirPantallaAmarresFree"),
        button("BotonAmarresPro", shellText(ShellText::CalcularAmarresPro),
               "AbrirPantallaAmarresPro"),
        button("BotonPersonalizacion", shellText(ShellText::Personalice), "AbrirPersonalizacion",
               Style::Secondary),
        button("BotonAvisoLegal", shellText(ShellText::AvisoLegal), "AbrirPantallaAvisoLegal",
               Style::Secondary),
        button("BotonFabricante", shellText(ShellText::WebFabricante), "AbrirZARVO", Style::Link),
        button("BotonGrupo", shellText(ShellText::WebGrupo), "AbrirGRUPOKORVA", Style::Link),
        button("BotonSalir", shellText(ShellText::Salir), "CerrarAplicacion", Style::Link),
    };
    def.handlers["AbrirPantallaAmarresFree"] = opensScreen(screens::kSeleccionAmarresFree);
    def.handlers["AbrirPantallaAmarresPro"] = opensScreen(screens::kSeleccionAmarresPro);
    def.handlers["AbrirPantallaAvisoLegal"] = opensScreen(screens::kAvisoLegal);
    // The address is asked of Settings when the button is pressed, not when the screen is defined.
    def.handlers["AbrirZARVO"] = [](App& app) { app.openUrl(Settings::sitioFabricante()); };
    def.handlers["AbrirGRUPOKORVA"] = [](App& app) { app.openUrl(Settings::sitioGrupo()); };
    def.handlers["AbrirPersonalizacion"] = opensScreen(screens::kDemoCanvas);
    def.handlers["CerrarAplicacion"] = [](App& app) { app.quit(); };
    return def;
}

ScreenDef avisoLegal() {
    ScreenDef def;
    def.name = screens::kAvisoLegal;
    def.title = shellText(ShellText::AvisoLegal);
    def.owner = "AvisoLegal";
    // The way back and the close button share one handler, so both end on the start page.
    def.back = "CerrarPantalla";
    def.elements = {
        label("TextoAvisoLegal", shellText(ShellText::AvisoLegalTexto), Style::Paragraph),
        label("TextoAvisoLegal2", shellText(ShellText::AvisoLegalTexto2), Style::Paragraph),
        button("BotonCerrar", shellText(ShellText::Cerrar), "CerrarPantalla"),
    };
    def.handlers["CerrarPantalla"] = opensScreen(screens::kStart);
    return def;
}

// The user's choices about the application itself; the front ends draw what they say at once.
ScreenDef ajustes() {
    ScreenDef def;
    def.name = screens::kAjustes;
    def.title = shellText(ShellText::Ajustes);
    def.owner = "Ajustes";
    def.back = "AbrirMenuPrincipal";
    // The driver's lashings are set once and then offered by every calculator: a setting, not a
    // daily task of the main menu.
    Element misAmarres = button("BotonMisAmarres", equipoText(EquipoText::AjustesBoton),
                                "AbrirMisAmarres", Style::Secondary);
    // The detail is set before the element is copied into the list below; a later change to this
    // variable would not reach the screen.
    misAmarres.detail = equipoText(EquipoText::AjustesDetalle);
    def.elements = {
        label("TextoAjustes", shellText(ShellText::AjustesTexto), Style::Paragraph),
        checkbox("CheckAltoContraste", shellText(ShellText::AltoContraste), "CambioAltoContraste"),
        misAmarres,
        button("BotonVolver", shellText(ShellText::VolverAlMenu), "AbrirMenuPrincipal",
               Style::Link),
    };
    def.onLoad = {"Cargar"};
    // Goes through appearance(), so the box follows the same rule as the drawing: ticked only for
    // a stored 1.
    def.handlers["Cargar"] = [](App& app) {
        app.setChecked("CheckAltoContraste", appearance(app).highContrast);
    };
    // The change is stored as soon as the box is touched, with no step to confirm it. It writes 1
    // or 0 to agree with the test in appearance().
    def.handlers["CambioAltoContraste"] = [](App& app) {
        app.prefs().setInt(kHighContrastKey, app.checked("CheckAltoContraste") ? 1 : 0);
    };
    def.handlers["AbrirMisAmarres"] = opensScreen(screens::kMisAmarres);
    def.handlers["AbrirMenuPrincipal"] = opensScreen(screens::kMenuPrincipal);
    return def;
}

// Holds text ids and not texts, which lets the table be constexpr; the words are looked up when a
// page is shown.
struct Slide {
    ShellText title;
    ShellText text;
};

// The customisation the maker offers, one idea a page.
constexpr Slide kSlides[] = {
    {ShellText::MarcaTitulo, ShellText::Marca},
    {ShellText::CargasTitulo, ShellText::Cargas},
    {ShellText::FichasTitulo, ShellText::Fichas},
    {ShellText::FormacionTitulo, ShellText::Formacion},
};
// Taken from the table, so a slide added there is counted in the numbering and in the limits of
// the buttons without another change.
constexpr int kSlideCount = static_cast<int>(std::size(kSlides));
// Names the local that holds the current page, counted from 0. It has to be stored as an int, the
// type turnSlide asks for.
const char* const kSlideLocal = "diapositiva";

// The page must lie between 0 and kSlideCount - 1, as it indexes the table unchecked; both callers
// see to that. With four slides, page 3 shows the numbers 4 and 4, keeps the previous button and
// hides the next one, because 3 + 1 is not below 4.
void showSlide(App& app, int page) {
    app.screen().locals[kSlideLocal] = page;
    app.setText("TituloDiapositiva", shellText(kSlides[page].title));
    app.setText("TextoDiapositiva", shellText(kSlides[page].text));
    app.setText("NumeroDiapositiva", fill(shellText(ShellText::NumeroDiapositiva),
                                          {std::to_string(page + 1), std::to_string(kSlideCount)}));
    app.setVisible("BotonAnterior", page > 0);
    app.setVisible("BotonSiguiente", page + 1 < kSlideCount);
}

// Makes the handler for both directions, with the step copied into it. A page not yet stored
// counts as 0. A step past either end does nothing: from page 3 of four, +1 gives 4, which is out
// of range, so the slide stays.
Handler turnSlide(int step) {
    return [step](App& app) {
        const int* page = app.screen().local<int>(kSlideLocal);
        int next = (page ? *page : 0) + step;
        if (next >= 0 && next < kSlideCount)
            showSlide(app, next);
    };
}

// The slideshow carries the tutorial's two actions: the way back home and the web page.
ScreenDef demoCanvas() {
    ScreenDef def;
    def.name = screens::kDemoCanvas;
    def.title = shellText(ShellText::PersonalizacionTitulo);
    def.owner = "Tutorial";
    def.back = "AbrirStart";
    Element previous = button("BotonAnterior", shellText(ShellText::Anterior),
                              "DiapositivaAnterior", Style::Secondary);
    // The definition already describes the first page, with its texts, its number and no previous
    // button, so it agrees with what showSlide sets for page 0.
    previous.visible = false;
    def.elements = {
        label("TituloDiapositiva", shellText(kSlides[0].title), Style::Heading),
        label("TextoDiapositiva", shellText(kSlides[0].text), Style::Paragraph),
        label("NumeroDiapositiva",
              fill(shellText(ShellText::NumeroDiapositiva), {"1", std::to_string(kSlideCount)})),
        previous,
        button("BotonSiguiente", shellText(ShellText::Siguiente), "DiapositivaSiguiente",
               Style::Secondary),
        button("BotonMasInfo", shellText(ShellText::MasInformacion), "AbrirMasInfo", Style::Link),
        button("BotonInicio", shellText(ShellText::VolverAlInicio), "AbrirStart"),
    };
    def.onLoad = {"MostrarDiapositiva"};
    // Each load begins again at the first slide, and this call also stores the page that the two
    // turning handlers start from.
    def.handlers["MostrarDiapositiva"] = [](App& app) { showSlide(app, 0); };
    def.handlers["DiapositivaAnterior"] = turnSlide(-1);
    def.handlers["DiapositivaSiguiente"] = turnSlide(+1);
    def.handlers["AbrirStart"] = opensScreen(screens::kStart);
    def.handlers["AbrirMasInfo"] = [](App& app) {
        app.openUrl(Settings::sitioFabricante() + "/nadrilo/#personalizar");
    };
    return def;
}

} // namespace

// The builders are handed over as functions, not as finished definitions. Each is registered under
// the same constant it puts in def.name; keep the two equal, since screens are opened by one and
// recognised by the other.
void addShellScreens(ScreenCatalog& catalog) {
    catalog.add(screens::kArranque, arranque);
    catalog.add(screens::kStartNueva, startNueva);
    catalog.add(screens::kMenuPrincipal, menuPrincipal);
    catalog.add(screens::kStart, inicio);
    catalog.add(screens::kAvisoLegal, avisoLegal);
    catalog.add(screens::kDemoCanvas, demoCanvas);
    catalog.add(screens::kAjustes, ajustes);
}

} // namespace trinca
