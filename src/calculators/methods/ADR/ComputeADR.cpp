#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/ADR/ADR.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/ADR.inc"

void evaluateADR(CalculatorState& s) {
    ADRState& st = stateAs<ADRState>(s);
    const FormulaADRResult r =
        computeADR({st.rozamiento, st.masa, st.angulo, st.transporte,
                    bcEnSentido(st, Pared::Lateral), bcEnSentido(st, Pared::Cabecera)});
    st.ultimo = r;
    st.imposible = esImposible(r.r1) || esImposible(r.r2) || esImposible(r.r3) ||
                   directoImposible(r.bloque3, r.d);
    st.angulo = r.angulo;
}

void calcularAmarresADR(App& app) {
    ADRState& st = stateAs<ADRState>(app.session(), Calc::ADR);
    st.transporte = transporteElegido(app);
    evaluateADR(st);
    const FormulaADRResult& r = st.ultimo;
    // Kept for the one-shot calculation's JSON; the screen shows the rounded forces.
    st.bloqueo_longitudinal = r.r1;
    st.bloqueo_transversal = r.r2;
    st.sin_bloqueo = r.r3;

    app.log("rozamiento = " + formatFloat(st.rozamiento));
    app.log("masa = " + formatFloat(st.masa));
    app.log("angulo alfa = " + formatFloat(st.angulo));
    app.log("bloque1 = " + formatFloat(r.bloque1));
    app.log("bloque2 = " + formatFloat(r.bloque2));
    app.log("bloque3 = " + formatFloat(r.bloque3));
    app.log("Resultado amarres trans = " + formatFloat(r.r1));
    app.log("Resultado amarres trans redondeado = " + formatInt(roundUpCount(r.r1)));
    app.log("Resultado amarres long = " + formatFloat(r.r2));
    app.log("Resultado amarres long redondeado = " + formatInt(roundUpCount(r.r2)));
    app.log("Resultado amarres sin bloqueo = " + formatFloat(r.r3));
    app.log("Resultado amarres sin bloqueo redondeado = " + formatInt(roundUpCount(r.r3)));

    const bool imposible = directoImposible(r.bloque3, r.d);
    app.setText("TextResultado", etiquetaCuenta(ADRText::BloqueoLong, ADRText::BloqueoLongImposible,
                                                r.r1, imposible));
    app.setText(
        "TextResultadoLong",
        etiquetaCuenta(ADRText::BloqueoTransv, ADRText::BloqueoTransvImposible, r.r2, imposible));
    app.setText("TextResultadoSin",
                etiquetaCuenta(ADRText::SinBloqueo, ADRText::SinBloqueoImposible, r.r3, imposible));
}

} // namespace trinca
