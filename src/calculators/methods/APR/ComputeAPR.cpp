#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/APR/APR.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/APR.inc"

// The LC of one strap is entered in the STF field on this screen.
void evaluateAPR(CalculatorState& s) {
    APRState& st = stateAs<APRState>(s);
    const FormulaAPRResult r = computeAPR({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf,
                                           st.transporte, bcEnSentido(st, Pared::Cabecera)});
    st.ultimo = r;
    st.imposible = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque2);
    st.angulo = r.angulo;
    st.angulob = r.angulob;
}

void calcularAmarresAPR(App& app) {
    APRState& st = stateAs<APRState>(app.session(), Calc::APR);
    st.transporte = transporteElegido(app);
    evaluateAPR(st);
    const FormulaAPRResult& r = st.ultimo;
    st.resultado = r.resultado;

    app.log("Resultado bloque1 = " + formatFloat(r.bloque1));
    app.log("Resultado bloque2 = " + formatFloat(r.bloque2));
    app.log("Resultado amarres = " + formatFloat(r.resultado));
    app.log("Resultado amarres redondeado = " + formatInt(roundUpCount(r.resultado)));

    const std::string pares = formatInt(shownCount(r.resultado));
    app.setText("TextResultado",
                etiquetaCuenta(APRText::Pares, APRText::ParesImposible, r.resultado, st.imposible));

    app.log("seleccionSuperficie = " + formatInt(st.seleccionSuperficie));
    app.log("seleccionSuelo = " + formatInt(st.seleccionSuelo));
    app.log("rozamiento = " + formatFloat(st.rozamiento));
    app.log("masa = " + formatFloat(st.masa));
    app.log("angulo = " + formatFloat(st.angulo));
    app.log("angulob = " + formatFloat(st.angulob));
    app.log("lc = " + formatFloat(st.stf));
    app.prefs().setString(PrintKeys("APR").resultado, pares);
}

} // namespace trinca
