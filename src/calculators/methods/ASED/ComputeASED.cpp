#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/ASED/ASED.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ASED.inc"

void evaluateASED(CalculatorState& s) {
    ASEDState& st = stateAs<ASEDState>(s);
    const FormulaASEDResult r = computeASED({st.rozamiento, st.masa, st.angulo, st.stf,
                                             st.transporte, bcEnSentido(st, Pared::Cabecera)});
    st.ultimo = r;
    st.imposible = esImposible(r.resultado);
    st.angulo = r.angulo;
}

void calcularAmarresASED(App& app) {
    ASEDState& st = stateAs<ASEDState>(app.session(), Calc::ASED);
    st.transporte = transporteElegido(app);
    evaluateASED(st);
    const FormulaASEDResult& r = st.ultimo;
    // Kept for the one-shot calculation's JSON; the screen shows the rounded count.
    st.resultado = r.resultado;
    app.log("Resultado amarres = " + formatFloat(r.resultado));
    std::int32_t n = roundUpCount(r.resultado);
    app.log("Resultado amarres redondeado = " + formatInt(n));
    app.setText("TextResultado",
                etiquetaCuenta(ASEDText::Resultado, ASEDText::ResultadoImposible, r.resultado));
}

} // namespace trinca
