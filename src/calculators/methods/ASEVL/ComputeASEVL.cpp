#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/FormulaASEVL.h"
#include "ui/App.h"

namespace trinca {

void calcularAmarresASEVL(App& app) {
    CalculatorState& st = app.session()[Calc::AmarresASEVL];
    st.transporte = transporteElegido(app);
    const FormulaASEVLResult r =
        computeASEVL({st.masa, st.angulo, st.stf, st.alto, st.largo, st.transporte});
    st.angulo = r.angulo;
    // Kept for the print action only; the calculator screen shows the rounded count.
    st.resultado = r.resultado;

    app.log("Resultado amarres = " + formatFloat(r.resultado));
    app.log("Resultado amarres redondeado = " + formatInt(roundUpCount(r.resultado)));
    const std::string count = formatInt(shownCount(r.resultado));
    app.setText("TextResultadoASEVL",
                etiquetaCuenta(CalcText::VuelcoASEVL, CalcText::VuelcoASEVLImposible, r.resultado));
    // Same key as the AS calculator's recommendation: the AS report shows either.
    app.prefs().setString("resultadoAS", count);
}

} // namespace trinca
