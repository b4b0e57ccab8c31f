#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/MethodReport.h"
#include "calculators/methods/AEB/AEB.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/AEB.inc"

// The LC of one lashing is entered in the STF field on this screen.
void evaluateAEB(CalculatorState& s) {
    AEBState& st = stateAs<AEBState>(s);
    const FormulaAEBResult r = computeAEB({st.rozamiento, st.masa, st.angulo, st.angulob, st.stf,
                                           st.transporte, bcEnSentido(st, Pared::Lateral)});
    st.ultimo = r;
    st.imposible = esImposible(r.resultado) || directoImposible(r.bloque1 * r.bloque2, r.bloque3);
    st.angulo = r.angulo;
    st.angulob = r.angulob;
}

void calcularAmarresAEB(App& app) {
    AEBState& st = stateAs<AEBState>(app.session(), Calc::AEB);
    st.transporte = transporteElegido(app);
    evaluateAEB(st);
    const FormulaAEBResult& r = st.ultimo;
    st.resultado = r.resultado;

    app.log("seleccionSuperficie = " + formatInt(st.seleccionSuperficie));
    app.log("seleccionSuelo = " + formatInt(st.seleccionSuelo));
    app.log("rozamiento = " + formatFloat(st.rozamiento));
    app.log("masa = " + formatFloat(st.masa));
    app.log("angulo = " + formatFloat(st.angulo));
    app.log("angulob = " + formatFloat(st.angulob));
    app.log("lc = " + formatFloat(st.stf));
    app.log("bloque1 (masa * 9.81f) = " + formatFloat(r.bloque1));
    app.log("bloque2 (0.5f - 0.75f * rozamiento) = " + formatFloat(r.bloque2));
    app.log("bloque3 (lc * 10 * suma de senos y cosenos) = " + formatFloat(r.bloque3));
    app.log(formatFloat(st.stf));
    app.log(formatFloat(r.cosenoAlfa));
    app.log(formatFloat(r.senoBeta));
    app.log(formatFloat(r.senoBeta));
    app.log("Resultado amarres = " + formatFloat(r.resultado));
    app.log("Resultado amarres redondeado = " + formatInt(roundUpCount(r.resultado)));

    const std::string pares = formatInt(shownCount(r.resultado));
    app.setText("TextResultado",
                etiquetaCuenta(AEBText::Pares, AEBText::ParesImposible, r.resultado, st.imposible));
    app.prefs().setString(PrintKeys("AEB").resultado, pares);
}

} // namespace trinca
