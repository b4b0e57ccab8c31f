#include "app/ShellScreens.h"

#include "base/ScreenNames.h"
#include "base/Settings.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <iterator>
#include <string>

namespace trinca {

namespace {

using namespace layout;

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
        image("ImagenLogo", "iconos_menu/logo"),
        entry("BotonCalculo", "Calcular amarres", "OpcionCalculo",
              "Cuántos amarres necesita una carga, con siete métodos.", "iconos_menu/calcular"),
        entry("BotonFichas", "Fichas de estiba", "OpcionFichas",
              "Cuarenta fichas en PDF: cómo sujetar cada tipo de carga.", "iconos_menu/fichas"),
        entry("BotonGuia", "Guía de sujeción de cargas", "OpcionGuia",
              "La guía completa, para leer y compartir.", "iconos_menu/guia"),
        entry("BotonAvisoLegal", "Aviso legal", "OpcionAvisoLegalQuesno",
              "Condiciones de uso y privacidad.", "iconos_menu/aviso"),
        button("BotonSalir", "Salir", "CerrarAplicacion", Style::Link),
    };
    def.handlers["OpcionCalculo"] = opensScreen(screens::kSeleccionAmarres);
    def.handlers["OpcionAvisoLegalQuesno"] = opensScreen(screens::kPdfAvisoLegal);
    def.handlers["OpcionGuia"] = opensScreen(screens::kPdfGuia);
    def.handlers["OpcionFichas"] = opensScreen(screens::kBusquedaFichas);
    def.handlers["CerrarAplicacion"] = [](App& app) { app.quit(); };
    return def;
}

ScreenDef inicio() {
    ScreenDef def;
    def.name = screens::kStart;
    def.title = "Inicio";
    def.owner = "Inicio";
    def.elements = {
        label("TextoInicio",
              "Calcule cuántos amarres necesita su carga, consulte cómo colocarlos y lleve la "
              "aplicación a los colores de su empresa.",
              Style::Paragraph),
        button("BotonAmarresFree", "Calcular amarres", "AbrirPantallaAmarresFree"),
        button("BotonAmarresPro", "Calcular amarres (profesional)", "AbrirPantallaAmarresPro"),
        button("BotonPersonalizacion", "Personalice Trinca", "AbrirPersonalizacion",
               Style::Secondary),
        button("BotonAvisoLegal", "Aviso legal", "AbrirPantallaAvisoLegal", Style::Secondary),
        button("BotonFabricante", "Web del fabricante", "AbrirZARVO", Style::Link),
        button("BotonGrupo", "Web del grupo de empresas", "AbrirGRUPOKORVA", Style::Link),
        button("BotonSalir", "Salir", "CerrarAplicacion", Style::Link),
    };
    def.handlers["AbrirPantallaAmarresFree"] = opensScreen(screens::kSeleccionAmarresFree);
    def.handlers["AbrirPantallaAmarresPro"] = opensScreen(screens::kSeleccionAmarresPro);
    def.handlers["AbrirPantallaAvisoLegal"] = opensScreen(screens::kAvisoLegal);
    def.handlers["AbrirZARVO"] = [](App& app) { app.openUrl(Settings::sitioFabricante()); };
    def.handlers["AbrirGRUPOKORVA"] = [](App& app) { app.openUrl(Settings::sitioGrupo()); };
    def.handlers["AbrirPersonalizacion"] = opensScreen(screens::kDemoCanvas);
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
        label("TextoAvisoLegal2",
              "Los resultados valen para los datos que se escriben: compruebe la masa, el "
              "rozamiento, los ángulos y la etiqueta de cada amarre. La aplicación no envía sus "
              "cálculos a ninguna parte: solo comparte un informe cuando usted lo pide.",
              Style::Paragraph),
        button("BotonCerrar", "Cerrar", "CerrarPantalla"),
    };
    def.handlers["CerrarPantalla"] = opensScreen(screens::kStart);
    return def;
}

struct Slide {
    const char* title;
    const char* text;
};

// The customisation the maker offers, one idea a page.
constexpr Slide kSlides[] = {
    {"Trinca con su marca",
     "La aplicación puede llevar el nombre, el logotipo y los colores de su empresa en la "
     "pantalla de inicio y en los informes de cálculo que comparten sus conductores."},
    {"Sus cargas",
     "Los tipos de carga de las calculadoras y sus ilustraciones pueden ser los que su empresa "
     "transporta de verdad: bobinas, maquinaria, palés de sus clientes."},
    {"Sus fichas de estiba",
     "Sus propias fichas técnicas e instrucciones de colocación, en PDF, entran en el catálogo "
     "de la aplicación: cada conductor lleva en el bolsillo el procedimiento de su empresa."},
    {"Formación",
     "La versión personalizada puede ir acompañada de cursos de sujeción de cargas para "
     "conductores, cargadores y formadores. Pulse «Más información» para conocer las "
     "opciones."},
};
constexpr int kSlideCount = static_cast<int>(std::size(kSlides));
const char* const kSlideLocal = "diapositiva";

void showSlide(App& app, int page) {
    app.screen().locals[kSlideLocal] = page;
    app.setText("TituloDiapositiva", kSlides[page].title);
    app.setText("TextoDiapositiva", kSlides[page].text);
    app.setText("NumeroDiapositiva",
                std::to_string(page + 1) + " de " + std::to_string(kSlideCount));
    app.setVisible("BotonAnterior", page > 0);
    app.setVisible("BotonSiguiente", page + 1 < kSlideCount);
}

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
    def.title = "Personalización";
    def.owner = "Tutorial";
    def.back = "AbrirStart";
    Element previous = button("BotonAnterior", "Anterior", "DiapositivaAnterior", Style::Secondary);
    previous.visible = false;
    def.elements = {
        label("TituloDiapositiva", kSlides[0].title, Style::Heading),
        label("TextoDiapositiva", kSlides[0].text, Style::Paragraph),
        label("NumeroDiapositiva", "1 de " + std::to_string(kSlideCount)),
        previous,
        button("BotonSiguiente", "Siguiente", "DiapositivaSiguiente", Style::Secondary),
        button("BotonMasInfo", "Más información", "AbrirMasInfo", Style::Link),
        button("BotonInicio", "Volver al inicio", "AbrirStart"),
    };
    def.onLoad = {"MostrarDiapositiva"};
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

void addShellScreens(ScreenCatalog& catalog) {
    catalog.add(arranque());
    catalog.add(startNueva());
    catalog.add(menuPrincipal());
    catalog.add(inicio());
    catalog.add(avisoLegal());
    catalog.add(demoCanvas());
}

} // namespace trinca
