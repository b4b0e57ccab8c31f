#include "base/NumberText.h"
#include "calculators/Advice.h"
#include "calculators/Blocking.h"
#include "calculators/ComputeHandlers.h"
#include "calculators/methods/AS/AS.h"
#include "calculators/methods/AS/ReportAS.h"
#include "ui/App.h"

namespace trinca {

// The unit's texts, compiled from the catalogue.
#include "texts/AS.inc"

// The results are stored in three stages, each just before the label that shows it, so that a
// screen without one of the labels keeps the results of the stages it did reach and nothing of
// the later ones.
void evaluateAS(CalculatorState& s) {
    ASState& st = stateAs<ASState>(s);
    const FormulaASResult r = computeAS(
        {st.rozamiento, st.masa, st.angulo, st.stf, st.lc, st.ancho, st.alto, st.largo,
         st.transporte, bcEnSentido(st, Pared::Cabecera), bcEnSentido(st, Pared::Lateral)});
    st.ultimo = r;
    st.imposible = esImposible(r.asev_resultado) || esImposible(r.ased_resultado) ||
                   esImposible(r.as_resultado);
    st.angulo = r.angulo;
}

void calcularAmarresASEV(App& app) {
    ASState& st = stateAs<ASState>(app.session(), Calc::AS);
    st.transporte = transporteElegido(app);
    evaluateAS(st);
    const FormulaASResult& r = st.ultimo;

    app.log("Estos son los valores para ASEVL:");
    app.log("masa = " + formatFloat(st.masa));
    app.log("stf = " + formatFloat(st.stf));
    app.log("LC = " + formatFloat(st.lc));
    app.log("angulo a = " + formatFloat(r.radianes));
    app.log("sen(a) = " + formatFloat(r.seno));
    app.log("Rozamiento = " + formatFloat(st.rozamiento));
    app.log("stf = " + formatFloat(st.stf));
    app.log("alto = " + formatFloat(st.alto));
    app.log("largo = " + formatFloat(st.largo));
    app.log("ancho = " + formatFloat(st.ancho));
    app.log("Bloque1 ASVET1 = " + formatFloat(r.a1));
    app.log("Bloque2 ASEVT1 = " + formatFloat(r.a2));
    app.log("Bloque3 ASEVT1 = " + formatFloat(r.a3));
    app.log("Resultado ASEVT1 = " + formatFloat(r.asevt1_resultado));
    app.log("Bloque1 ASVET2 = " + formatFloat(r.b1));
    app.log("Bloque2 ASEVT2 = " + formatFloat(r.b2));
    app.log("Bloque3 ASEVT2 = " + formatFloat(r.b3));
    app.log("Resultado ASEVT2 = " + formatFloat(r.asevt2_resultado));
    app.log("Bloque1 ASEVL = " + formatFloat(r.c1));
    app.log("Bloque2 ASEVL = " + formatFloat(r.c2));
    app.log("Resultado ASEVL = " + formatFloat(r.asevl_resultado));

    st.asevt1_resultado = r.asevt1_resultado;
    st.asevt2_resultado = r.asevt2_resultado;
    st.asevl_resultado = r.asevl_resultado;
    st.asev_resultado = r.asev_resultado;
    app.setText("TextResultadoASEVL",
                etiquetaCuenta(ASText::Vuelco, ASText::VuelcoImposible, r.asev_resultado));

    app.log("Bloque1 ASEDL (cx-roz*cz)= " + formatFloat(r.d1));
    app.log("Bloque2 ASEDL (m * g)= " + formatFloat(r.d2));
    app.log("Bloque3 ASEDL (2*roz*sen(a)*stf*10)= " + formatFloat(r.d3));
    st.asedl_resultado = r.asedl_resultado;
    st.asedt_resultado = r.asedt_resultado;
    st.ased_resultado = r.ased_resultado;
    app.log("Resultado amarres ASEDL = " + formatFloat(r.ased_resultado));
    app.log("Resultado amarres ASEDL redondeado = " + formatInt(roundUpCount(r.ased_resultado)));
    app.log("Resultado amarres ASEDT = " + formatFloat(r.asedt_resultado));
    app.log("Resultado amarres ASEDT redondeado = " + formatInt(roundUpCount(r.asedt_resultado)));
    app.setText(
        "TextResultadoASED",
        etiquetaCuenta(ASText::Deslizamiento, ASText::DeslizamientoImposible, r.ased_resultado));

    st.as_resultado = r.as_resultado;
    const std::string recomendado = formatInt(shownCount(r.as_resultado));
    app.setText("TextResultadoAS",
                etiquetaCuenta(ASText::Recomendado, ASText::RecomendadoImposible, r.as_resultado));
    app.prefs().setString(reportas::keys().resultado, recomendado);
}

} // namespace trinca
