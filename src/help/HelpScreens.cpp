/*
 * Registers a builder in the screen catalogue for the help and instruction screens of each
 * calculator, plus one for the lashing-reduction screen they share. A builder fills a ScreenDef
 * with elements and handlers, and the help builders leave the title, sections and close button to
 * addContent. That button and def.back both name CerrarPantalla, so each builder has to register
 * this handler itself, as the way back differs.
 */
#include "help/HelpScreens.h"

#include "base/ScreenNames.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/ReturnToCalculator.h"
#include "help/HelpTextTable.h"
#include "help/HelpTexts.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

// The sections of a help text, in order; the first paragraph is "TextoAyuda".
void addContent(ScreenDef& def, const std::string& topic, const CalculatorSpec* calc) {
    HelpContent content = helpContent(topic, calc);
    def.title = content.title;
    // Topics such as Transporte have no picture, so their screen starts directly with the text.
    if (std::string picture = helpPicture(topic, calc); !picture.empty())
        def.elements.push_back(image("ImagenAyuda", picture));
    for (std::size_t i = 0; i < content.sections.size(); ++i) {
        const HelpSection& s = content.sections[i];
        // Names count from 1, so the second section becomes TituloAyuda2 and TextoAyuda2, while
        // the first text keeps the bare TextoAyuda.
        const std::string n = std::to_string(i + 1);
        if (!s.heading.empty())
            def.elements.push_back(label("TituloAyuda" + n, s.heading, Style::Heading));
        def.elements.push_back(
            label(i == 0 ? "TextoAyuda" : "TextoAyuda" + n, s.text, Style::Paragraph));
    }
    def.elements.push_back(
        button("BotonCerrar", helpText(HelpText::VolverAlCalculo), "CerrarPantalla"));
}

ScreenDef helpScreen(const CalculatorSpec& spec, const OpenSpec& open) {
    // The topic is what follows the ten-character prefix: AbrirAyudaMasa gives Masa. The prefix
    // itself is not compared, and a handler name shorter than it makes substr throw.
    std::string topic = open.handler.substr(std::string("AbrirAyuda").size());
    ScreenDef def;
    def.name = open.screen;
    def.owner = "Ayuda" + spec.classSuffix();
    def.back = "CerrarPantalla";
    addContent(def, topic, &spec);
    Calc id = spec.id;
    def.handlers["CerrarPantalla"] = [id](App& app) { returnToCalculator(app, id); };
    return def;
}

// Shared by four calculators: it closes as the calculator of the current method, so that one
// restores its values whichever of them opened it.
ScreenDef reducirScreen() {
    ScreenDef def;
    def.name = screens::kAyudaReducir;
    def.owner = "AyudaReducir";
    def.back = "CerrarPantalla";
    addContent(def, "Reducir", nullptr);
    // The calculator is looked up at closing time; without one, the screen named after the
    // session's pantalla is loaded.
    def.handlers["CerrarPantalla"] = [](App& app) {
        if (const CalculatorSpec* spec = currentCalculator(app))
            returnToCalculator(app, spec->id);
        else
            app.loadScreen("Screen" + app.session().pantalla.value_or(""));
    };
    return def;
}

ScreenDef instructionScreen(const CalculatorSpec& spec) {
    ScreenDef def;
    def.name = spec.instructionScreen();
    def.title = fill(helpText(HelpText::InstruccionesTitulo), {spec.methodTitle});
    def.owner = "AyudaInstruccion" + spec.classSuffix();
    def.back = "CerrarPantalla";
    def.elements = {
        image("ImagenInstruccion", "micro/instrucciones"),
        button("BotonCerrar", helpText(HelpText::VolverAlCalculo), "CerrarPantalla"),
    };
    const CalculatorSpec* row = &spec; // rows live as long as the run
    const Calc id = spec.id;
    def.onLoad = {"Cargar"};
    def.handlers["Cargar"] = [row](App& app) {
        app.element("ImagenInstruccion");
        // With another current method, or none, the general picture set above stays, as it does
        // for an empty path.
        if (app.session().pantalla != row->code)
            return;
        std::string path =
            row->instructionPicture(stateOf(app.session(), row->id).seleccionTipoCarga);
        if (!path.empty())
            app.setImage("ImagenInstruccion", path);
    };
    def.handlers["CerrarPantalla"] = [id](App& app) { returnToCalculator(app, id); };
    return def;
}

} // namespace

void addHelpScreens(ScreenCatalog& catalog) {
    for (const CalculatorSpec& spec : calculatorSpecs()) {
        // The lambdas refer to the table's own rows, not to loop variables, so they stay valid
        // after the loop. The shared screen is skipped here and added once below.
        for (const OpenSpec& open : spec.helps)
            if (open.screen != screens::kAyudaReducir)
                catalog.add(open.screen, [&spec, &open] { return helpScreen(spec, open); });
        catalog.add(spec.instructionScreen(), [&spec] { return instructionScreen(spec); });
    }
    catalog.add(screens::kAyudaReducir, reducirScreen);
}

} // namespace trinca
