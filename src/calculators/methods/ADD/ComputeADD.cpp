#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/ADD/ADD.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ADD.inc"

void evaluateADD(CalculatorState& s) {
    ADDState& st = stateAs<ADDState>(s);
    const FormulaADDResult r = computeADD({st.rozamiento, st.masa, st.angulo, st.angulob,
                                           st.transporte, bcEnSentido(st, Pared::Cabecera)});
    st.ultimo = r;
    st.imposible = esImposible(r.resultado) || directoImposible(r.bloque1, r.bloque3);
    st.angulo = r.angulo;
    st.angulob = r.angulob;
}

void calcularAmarresADD(App& app) {
    ADDState& st = stateAs<ADDState>(app.session(), Calc::ADD);
    st.transporte = transporteElegido(app);
    evaluateADD(st);
    const FormulaADDResult& r = st.ultimo;
    st.resultado = r.resultado;

    app.log("rozamiento = " + formatFloat(st.rozamiento));
    app.log("masa = " + formatFloat(st.masa));
    app.log("angulo alfa = " + formatFloat(st.angulo));
    app.log("angulo beta = " + formatFloat(st.angulob));
    app.log("bloque1 = " + formatFloat(r.bloque1));
    app.log("bloque3 = " + formatFloat(r.bloque3));
    app.log("Resultado amarres = " + formatFloat(r.resultado));
    app.log("Resultado amarres redondeado = " + formatInt(roundUpCount(r.resultado)));

    // The label shows the computed capacity; only the stored text carries the 2000 daN floor.
    app.setText("TextResultado", etiquetaCuenta(ADDText::Capacidad, ADDText::CapacidadImposible,
                                                r.resultado, st.imposible));
    st.resultado_recomendado = r.resultado_recomendado;
    app.prefs().setString(PrintKeys("ADD").resultado, formatFloat(r.resultado_recomendado));
}

} // namespace trinca
