#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/AS/ReportAS.h"
#include "calculators/methods/ASEVL/ASEVL.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ASEVL.inc"

void evaluateASEVL(CalculatorState& s) {
    ASEVLState& st = stateAs<ASEVLState>(s);
    const FormulaASEVLResult r =
        computeASEVL({st.masa, st.angulo, st.stf, st.alto, st.largo, st.transporte});
    st.ultimo = r;
    st.imposible = esImposible(r.resultado);
    st.angulo = r.angulo;
}

void calcularAmarresASEVL(App& app) {
    ASEVLState& st = stateAs<ASEVLState>(app.session(), Calc::ASEVL);
    st.transporte = transporteElegido(app);
    evaluateASEVL(st);
    const FormulaASEVLResult& r = st.ultimo;
    // Kept for the print action only; the calculator screen shows the rounded count.
    st.resultado = r.resultado;

    app.log("Resultado amarres = " + formatFloat(r.resultado));
    app.log("Resultado amarres redondeado = " + formatInt(roundUpCount(r.resultado)));
    const std::string count = formatInt(shownCount(r.resultado));
    app.setText("TextResultadoASEVL",
                etiquetaCuenta(ASEVLText::Vuelco, ASEVLText::VuelcoImposible, r.resultado));
    // Same key as the AS calculator's recommendation: the AS report shows either.
    app.prefs().setString(reportas::keys().resultado, count);
}

} // namespace trinca
