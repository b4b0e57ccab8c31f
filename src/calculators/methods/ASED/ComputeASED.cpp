#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/FormulaASED.h"
#include "ui/App.h"

namespace trinca {

void calcularAmarresASED(App& app) {
    CalculatorState& st = app.session()[Calc::Amarres];
    st.transporte = transporteElegido(app);
    FormulaASEDResult r = computeASED({st.rozamiento, st.masa, st.angulo, st.stf, st.transporte,
                                       bcEnSentido(st, Pared::Cabecera)});
    st.angulo = r.angulo;
    // Kept for the one-shot calculation's JSON; the screen shows the rounded count.
    st.resultado = r.resultado;
    app.log("Resultado amarres = " + formatFloat(r.resultado));
    std::int32_t n = roundUpCount(r.resultado);
    app.log("Resultado amarres redondeado = " + formatInt(n));
    app.setText("TextResultado", etiquetaCuenta(CalcText::ResultadoASED,
                                                CalcText::ResultadoASEDImposible, r.resultado));
}

} // namespace trinca
