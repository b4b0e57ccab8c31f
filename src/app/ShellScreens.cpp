#include "app/ShellScreens.h"

#include "app/ScreenNames.h"
#include "app/Settings.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

Handler opener(const std::string& screen) {
    return [screen](App& app) { app.loadScreen(screen); };
}

void toggleTrace(App& app) {
    app.log(app.checked("toggle") ? "Toggle is on" : "Toggle is off");
}

ScreenDef arranque() {
    ScreenDef def;
    def.name = screens::kArranque;
    def.title = "Trinca";
    def.owner = "InicioVacio";
    def.onLoad = {"InicioVacio"};
    def.handlers["InicioVacio"] = [](App& app) {
        app.loadScreen(app.prefs().getInt("nomostrar") == 1 ? screens::kMenuPrincipal
                                                            : screens::kStartNueva);
    };
    return def;
}

ScreenDef startNueva() {
    ScreenDef def;
    def.name = screens::kStartNueva;
    def.title = "Bienvenido a Trinca";
    def.owner = "StartNueva";
    def.elements = {
        label("TextoBienvenida",
              "Trinca calcula cuántos amarres necesita una carga en un vehículo de carretera "
              "según la norma EN 12195-1: amarre por fricción, directo diagonal y recto, en "
              "bucle y en muelle.",
              Style::Paragraph),
        label("TextoAviso",
              "El resultado es una ayuda para el cálculo. Compruebe siempre el estado de los "
              "amarres, de los puntos de amarre y del piso de carga antes de salir.",
              Style::Paragraph),
        checkbox("toggle", "No volver a mostrar esta pantalla", "CheckToggle"),
        button("BotonContinuar", "Continuar", "AbrirMenuPrincipal"),
        button("BotonSalir", "Salir", "CerrarAplicacion", Style::Link),
    };
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = [](App& app) {
        app.setChecked("toggle", app.prefs().getInt("nomostrar") == 1);
        toggleTrace(app);
    };
    def.handlers["CheckToggle"] = toggleTrace;
    def.handlers["AbrirMenuPrincipal"] = [](App& app) {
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
    def.title = "Trinca";
    def.owner = "MenuPrincipal";
    def.elements = {
        button("BotonCalculo", "Calcular amarres", "OpcionCalculo"),
        button("BotonFichas", "Fichas de estiba", "OpcionFichas"),
        button("BotonGuia", "Guía de sujeción de cargas", "OpcionGuia", Style::Secondary),
        button("BotonAvisoLegal", "Aviso legal", "OpcionAvisoLegalQuesno", Style::Secondary),
        button("BotonSalir", "Salir", "CerrarAplicacion", Style::Link),
    };
    def.handlers["OpcionCalculo"] = opener(screens::kSeleccionAmarres);
    def.handlers["OpcionAvisoLegalQuesno"] = opener(screens::kPdfAvisoLegal);
    def.handlers["OpcionGuia"] = opener(screens::kPdfGuia);
    def.handlers["OpcionFichas"] = opener(screens::kBusquedaFichas);
    def.handlers["CerrarAplicacion"] = [](App& app) { app.quit(); };
    return def;
}

ScreenDef inicio() {
    ScreenDef def;
    def.name = screens::kStart;
    def.title = "Inicio";
    def.owner = "Inicio";
    def.elements = {
        button("BotonAmarresFree", "Calcular amarres", "AbrirPantallaAmarresFree"),
        button("BotonAmarresPro", "Calcular amarres (todos los métodos)",
               "AbrirPantallaAmarresPro"),
        button("BotonPersonalizacion", "Personalización", "AbrirPersonalizacion", Style::Secondary),
        button("BotonAvisoLegal", "Aviso legal", "AbrirPantallaAvisoLegal", Style::Secondary),
        button("BotonFabricante", "Web del fabricante", "AbrirZARVO", Style::Link),
        button("BotonGrupo", "Web del grupo", "AbrirGRUPOKORVA", Style::Link),
        button("BotonSalir", "Salir", "CerrarAplicacion", Style::Link),
    };
    def.handlers["AbrirPantallaAmarresFree"] = opener(screens::kSeleccionAmarresFree);
    def.handlers["AbrirPantallaAmarresPro"] = opener(screens::kSeleccionAmarresPro);
    def.handlers["AbrirPantallaAvisoLegal"] = opener(screens::kAvisoLegal);
    def.handlers["AbrirZARVO"] = [](App& app) { app.openUrl(Settings::sitioFabricante()); };
    def.handlers["AbrirGRUPOKORVA"] = [](App& app) { app.openUrl(Settings::sitioGrupo()); };
    def.handlers["AbrirPersonalizacion"] = opener(screens::kDemoCanvas);
    def.handlers["CerrarAplicacion"] = [](App& app) { app.quit(); };
    return def;
}

ScreenDef avisoLegal() {
    ScreenDef def;
    def.name = screens::kAvisoLegal;
    def.title = "Aviso legal";
    def.owner = "AvisoLegal";
    def.back = "CerrarPantalla";
    def.elements = {
        label("TextoAvisoLegal",
              "Trinca es una herramienta de ayuda al cálculo de la sujeción de cargas según la "
              "norma EN 12195-1. No sustituye el criterio de una persona formada en estiba ni "
              "las instrucciones del fabricante de los amarres y del vehículo. Quien carga y "
              "quien conduce siguen siendo responsables de que la carga vaya bien sujeta.",
              Style::Paragraph),
        button("BotonCerrar", "Cerrar", "CerrarPantalla"),
    };
    def.handlers["CerrarPantalla"] = opener(screens::kStart);
    return def;
}

ScreenDef demoCanvas() {
    ScreenDef def;
    def.name = screens::kDemoCanvas;
    def.title = "Personalización";
    def.owner = "Tutorial";
    def.back = "AbrirStart";
    def.elements = {
        label("TextoPersonalizacion",
              "Trinca puede llevar el nombre, los colores y las fichas de su empresa.",
              Style::Paragraph),
        button("BotonMasInfo", "Más información", "AbrirMasInfo", Style::Link),
        button("BotonInicio", "Volver al inicio", "AbrirStart"),
    };
    def.handlers["AbrirStart"] = opener(screens::kStart);
    def.handlers["AbrirMasInfo"] = [](App& app) {
        app.openUrl(Settings::sitioFabricante() + "/nadrilo/#personalizar");
    };
    return def;
}

} // namespace

void addShellScreens(ScreenCatalog& catalog) {
    catalog.add(arranque());
    catalog.add(startNueva());
    catalog.add(menuPrincipal());
    catalog.add(inicio());
    catalog.add(avisoLegal());
    catalog.add(demoCanvas());
}

} // namespace trinca
