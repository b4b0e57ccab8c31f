/*
 * Builds the title and sections of a help screen from a topic string and, where there is one, a
 * calculator's row. helpContent matches the topic and hands over to one builder per subject, while
 * helpPicture chooses the image for the same topic on its own, so a new topic has to be considered
 * in both. The builders pick HelpText ids and let helpText fetch the wording. Where the methods
 * differ they test the row, and a null row counts as having none of the tested properties, so it
 * still gets a complete general text. Nothing is remembered between calls.
 */
#include "help/HelpTexts.h"

#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "help/HelpTextTable.h"

#include <iterator>
#include <vector>

namespace trinca {

namespace {

// Top-over lashing presses the load onto the floor; the other methods pull on it directly.
// A paragraph and the sentences a method adds to it, joined as the language joins sentences.
std::string then(const std::string& paragraph, HelpText next) {
    // The result can be passed in again as the paragraph, which is how angulo adds two sentences
    // one after the other.
    return fill(helpText(HelpText::Siguiente), {paragraph, helpText(next)});
}

// A null row gives false, so callers treat it like a method that is not top-over:
// rozamiento(nullptr), for example, includes the sentence on direct lashings.
bool isTopOver(const CalculatorSpec* calc) {
    return calc && calc->lashing == Lashing::TopOver;
}

// Besides choosing wording, this decides whether the topic AnguloB gets the loop's own help and
// picture.
bool isLoop(const CalculatorSpec* calc) {
    return calc && calc->lashing == Lashing::Loop;
}

// Not the opposite of isTopOver: a loop row is false in both, so its Angulo picture is the general
// one.
bool isDirect(const CalculatorSpec* calc) {
    return calc && calc->lashing == Lashing::Direct;
}

// One entry in tiltCaptures is enough for angulo to mention the phone.
bool hasPhoneCapture(const CalculatorSpec* calc) {
    return calc && !calc->tiltCaptures.empty();
}

HelpContent rozamiento(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::RozamientoCoeficienteRozamiento), {}};
    // The empty heading makes addContent leave out the heading label, so the screen opens with
    // plain text.
    c.sections.push_back({"", helpText(HelpText::RozamientoCoeficienteRozamientoDice)});
    c.sections.push_back({helpText(HelpText::RozamientoComoElegirlo),
                          helpText(HelpText::RozamientoElijaListaSuperficies)});
    c.sections.push_back({helpText(HelpText::RozamientoPisoSucioO),
                          helpText(HelpText::RozamientoValoresListaValen)});
    std::string more = helpText(HelpText::RozamientoAlfombrillaAntideslizanteCaucho);
    // Loop rows and a null row get this sentence too, not just direct lashings.
    if (!isTopOver(calc))
        more = then(more, HelpText::RozamientoAmarresDirectosCalculo);
    c.sections.push_back({helpText(HelpText::RozamientoNecesitarMenosAmarres), more});
    return c;
}

HelpContent masa(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::MasaMasaCarga), {}};
    c.sections.push_back({"", helpText(HelpText::MasaMasaKilogramosCarga)});
    c.sections.push_back(
        {helpText(HelpText::MasaDondeSacarla), helpText(HelpText::MasaAlbaranOCarta)});
    std::string varios = helpText(HelpText::MasaSiVariosBultos);
    // The added sentence explains a result given in pairs, so it appears only for rows that count
    // them.
    if (calc && calc->countsPairs)
        varios = then(varios, HelpText::MasaResultadoSonPares);
    c.sections.push_back({helpText(HelpText::MasaVariosBultos), varios});
    return c;
}

HelpContent angulo(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::AnguloAnguloVertical), {}};
    // Two-way choice for the opening and closing sections; the measuring advice below separates
    // loops as well.
    const bool topOver = isTopOver(calc);
    c.sections.push_back({"", topOver ? helpText(HelpText::AnguloAnguloVerticalEntre)
                                      : helpText(HelpText::AnguloAnguloVerticalEntre2)});
    std::string how = helpText(HelpText::AnguloVehiculoLlanoApoye);
    // Exactly one of the three sentences is added, and the phone sentence may follow it. A loop
    // row with tilt captures thus gets the common text, the loop sentence and the phone sentence,
    // in that order, under an opening section it shares with direct lashings.
    if (topOver)
        how = then(how, HelpText::AnguloSinMedidorSi);
    else if (isLoop(calc))
        how = then(how, HelpText::AnguloBucleMidaTramo);
    else
        how = then(how, HelpText::AnguloSinMedidorMida);
    if (hasPhoneCapture(calc))
        how = then(how, HelpText::AnguloTambienPuedePulsar);
    c.sections.push_back({helpText(HelpText::AnguloComoMedirlo), how});
    c.sections.push_back({helpText(HelpText::AnguloAnguloConviene),
                          topOver ? helpText(HelpText::AnguloCuantoMasCerca)
                                  : helpText(HelpText::AnguloContraDeslizamientoAmarres)});
    return c;
}

// Both legs of a loop pull sideways with cos α · sin β, so β is the same horizontal angle from
// the long axis as on the other screens, seen from above; the phone's tilt cannot measure it.
HelpContent anguloBucle() {
    // Needs no row, because helpContent comes here only after isLoop has confirmed the method.
    HelpContent c{helpText(HelpText::AnguloBucleAnguloBucle), {}};
    c.sections.push_back({"", helpText(HelpText::AnguloBucleAmarreBucleAngulo)});
    c.sections.push_back(
        {helpText(HelpText::AnguloComoMedirlo), helpText(HelpText::AnguloBucleVehiculoLlanoMire)});
    c.sections.push_back({helpText(HelpText::AnguloBucleTomarMovil),
                          helpText(HelpText::AnguloBucleBotonMideInclinacion)});
    c.sections.push_back(
        {helpText(HelpText::AnguloBucleAtencion), helpText(HelpText::AnguloBucleSiDosBucles)});
    return c;
}

HelpContent anguloB(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::AnguloBAnguloHorizontal), {}};
    c.sections.push_back({"", helpText(HelpText::AnguloBAnguloHorizontalEntre)});
    c.sections.push_back(
        {helpText(HelpText::AnguloComoMedirlo), helpText(HelpText::AnguloBMireAmarreDesde)});
    // This heading id is shared by the loop, horizontal angle, STF, LC and dimensions help, so
    // changing its text changes all of them.
    c.sections.push_back(
        {helpText(HelpText::AnguloBucleAtencion), helpText(HelpText::AnguloBNoDependeInclinacion)});
    // Added last, as the fourth section, so the numbered element names of the first three are the
    // same with or without it.
    if (calc && calc->sidewaysCapacity)
        c.sections.push_back({helpText(HelpText::AnguloBAmarreDiagonal),
                              helpText(HelpText::AnguloBHaciaDelanteSujeta)});
    return c;
}

HelpContent stf(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::StfStfFuerzaTensado), {}};
    // When the field takes the LC, the help describes that value instead and returns early with
    // two sections. The caution about which STF to use belongs to the ordinary case below, which
    // has three.
    if (calc && calc->stfFieldTakesLC) {
        c.sections.push_back({"", helpText(HelpText::StfAmarreMuelleCuenta)});
        c.sections.push_back(
            {helpText(HelpText::StfDondeEsta), helpText(HelpText::StfEtiquetaCosidaCinta)});
        return c;
    }
    c.sections.push_back({"", helpText(HelpText::StfStfTensionQueda)});
    c.sections.push_back(
        {helpText(HelpText::StfDondeEsta), helpText(HelpText::StfEtiquetaCosidaCinta2)});
    c.sections.push_back(
        {helpText(HelpText::AnguloBucleAtencion), helpText(HelpText::StfUseStfCinta)});
    return c;
}

HelpContent lc(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::LcLcCapacidadAmarre), {}};
    c.sections.push_back({"", helpText(HelpText::LcLcFuerzaPuede)});
    c.sections.push_back(
        {helpText(HelpText::StfDondeEsta), helpText(HelpText::LcEtiquetaCosidaCinta)});
    // Exactly one of the four texts is added, so the screen has four sections whatever the row.
    // Tipping is tested before the lashing type: a loop row that also checks forward tipping would
    // get the tipping text, not the loop one. A null row ends in the last branch.
    if (calc && calc->tipping == Tipping::SidewaysAndForward)
        c.sections.push_back(
            {helpText(HelpText::LcEsteCalculo), helpText(HelpText::LcLcCintaEsta)});
    else if (calc && calc->tipping == Tipping::Forward)
        c.sections.push_back(
            {helpText(HelpText::LcEsteCalculo), helpText(HelpText::LcLcCintaEsta2)});
    else if (isLoop(calc))
        c.sections.push_back(
            {helpText(HelpText::LcEsteCalculo), helpText(HelpText::LcEscribaLcCada)});
    else
        c.sections.push_back(
            {helpText(HelpText::LcEsteCalculo), helpText(HelpText::LcEscribaLcCada2)});
    c.sections.push_back(
        {helpText(HelpText::AnguloBucleAtencion), helpText(HelpText::LcPuntosAmarreVehiculo)});
    return c;
}

HelpContent dimensiones(const CalculatorSpec* calc) {
    HelpContent c{helpText(HelpText::DimensionesDimensionesCarga), {}};
    // True only for rows that check forward tipping alone. SidewaysAndForward and a null row get
    // the wording that includes the width.
    const bool lengthwise = calc && calc->tipping == Tipping::Forward;
    c.sections.push_back({"", lengthwise ? helpText(HelpText::DimensionesAltoLargoCarga)
                                         : helpText(HelpText::DimensionesAnchoAltoLargo)});
    c.sections.push_back({helpText(HelpText::DimensionesImportan),
                          lengthwise ? helpText(HelpText::DimensionesCargaAltaCorta)
                                     : helpText(HelpText::DimensionesCargaAltaEstrecha)});
    c.sections.push_back({helpText(HelpText::AnguloBucleAtencion),
                          helpText(HelpText::DimensionesCalculoSuponeCentro)});
    return c;
}

// Takes no row, since the same advice is shown whichever calculator opened the screen.
HelpContent reducir() {
    HelpContent c{helpText(HelpText::ReducirComoNecesitarMenos), {}};
    c.sections.push_back({"", helpText(HelpText::ReducirSiCalculoPide)});
    c.sections.push_back({helpText(HelpText::ReducirAlfombrillaAntideslizante),
                          helpText(HelpText::ReducirAlfombrillaCauchoBajo)});
    c.sections.push_back(
        {helpText(HelpText::ReducirBloqueo), helpText(HelpText::ReducirApoyeCargaContra)});
    c.sections.push_back(
        {helpText(HelpText::ReducirAmarreDirecto), helpText(HelpText::ReducirAmarresPuntoAmarre)});
    c.sections.push_back(
        {helpText(HelpText::ReducirSiempre), helpText(HelpText::ReducirPongaMenosDos)});
    return c;
}

} // namespace

// The modes in the order of the drop-down; the rail row and the sideways cz at sea are said to
// be awaiting confirmation against the standard's tables.
HelpContent transporte() {
    // The headings come from the same list as the modes themselves, so they follow any renaming
    // there.
    const std::vector<std::string> modos = calcList(CalcList::Transportes);
    HelpContent c{helpText(HelpText::TransporteTitulo), {}};
    c.sections.push_back({"", helpText(HelpText::TransporteIntro)});
    // Paired with modos by position alone: a mode inserted or moved in the list needs the same
    // change here, or its heading will stand over another mode's text.
    const HelpText textos[] = {HelpText::TransporteCarreteraTexto, HelpText::TransporteTrenTexto,
                               HelpText::TransporteMarATexto, HelpText::TransporteMarBTexto,
                               HelpText::TransporteMarCTexto};
    // Stops at the shorter of the two lists. With five texts and four modes, four sections are
    // added; a sixth mode would get none.
    for (std::size_t i = 0; i < std::size(textos) && i < modos.size(); ++i)
        c.sections.push_back({modos[i], helpText(textos[i])});
    c.sections.push_back(
        {helpText(HelpText::TransporteDuda), helpText(HelpText::TransporteDudaTexto)});
    c.sections.push_back(
        {helpText(HelpText::TransporteMar), helpText(HelpText::TransporteMarTexto)});
    return c;
}

// Blocking against a wall or with a known force; the wall figures are EN 12642's.
static HelpContent ayudaBloqueo() {
    HelpContent c{helpText(HelpText::BloqueoTitulo), {}};
    c.sections.push_back({"", helpText(HelpText::BloqueoIntro)});
    c.sections.push_back({helpText(HelpText::BloqueoPared), helpText(HelpText::BloqueoParedTexto)});
    c.sections.push_back(
        {helpText(HelpText::BloqueoCertificado), helpText(HelpText::BloqueoCertificadoTexto)});
    c.sections.push_back(
        {helpText(HelpText::BloqueoConocida), helpText(HelpText::BloqueoConocidaTexto)});
    c.sections.push_back({helpText(HelpText::BloqueoOtros), helpText(HelpText::BloqueoOtrosTexto)});
    return c;
}

// The whole-load check: how its balance is made, tipping, the walls and what it adds.
static HelpContent completa() {
    using H = HelpText;
    // Like the transport and blocking help, this is independent of the calculator, so helpContent
    // calls it without the row.
    HelpContent c{helpText(H::CompletaTitulo), {}};
    c.sections.push_back({"", helpText(H::CompletaTexto)});
    c.sections.push_back({helpText(H::CompletaFormulaTitulo), helpText(H::CompletaFormula)});
    c.sections.push_back({helpText(H::CompletaVuelcoTitulo), helpText(H::CompletaVuelco)});
    c.sections.push_back({helpText(H::CompletaParedesTitulo), helpText(H::CompletaParedes)});
    c.sections.push_back({helpText(H::CompletaAnadirTitulo), helpText(H::CompletaAnadir)});
    return c;
}

// Topics are compared exactly, including case, and the first match wins, so a special case has to
// stand above the general one.
HelpContent helpContent(const std::string& topic, const CalculatorSpec* calc) {
    if (topic == "COMPLETA")
        return completa();
    if (topic == "Transporte")
        return transporte();
    if (topic == "Bloqueo")
        return ayudaBloqueo();
    if (topic == "Rozamiento")
        return rozamiento(calc);
    if (topic == "Masa")
        return masa(calc);
    if (topic == "Angulo")
        return angulo(calc);
    // Has to come before the next test, which accepts AnguloB for any row and would otherwise give
    // a loop the general text.
    if (topic == "AnguloB" && isLoop(calc))
        return anguloBucle();
    if (topic == "AnguloB" || topic == "Angulob")
        return anguloB(calc);
    if (topic == "STF")
        return stf(calc);
    if (topic == "LC")
        return lc(calc);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // Dimensiones and DimensionesASEV both pass. The ending does not affect the text, but
    // helpPicture keeps it, giving ayuda/DimensionesASEV.
    if (topic.rfind("Dimensiones", 0) == 0)
        return dimensiones(calc);
    if (topic == "Reducir")
        return reducir();
    // An unknown topic gets a general title and no sections, so addContent adds just the picture
    // and the close button.
    return {helpText(HelpText::Ayuda), {}};
}

std::string helpPicture(const std::string& topic, const CalculatorSpec* calc) {
    // These topics return an empty path, which addContent takes as a sign to add no image element.
    if (topic == "Reducir" || topic == "Transporte" || topic == "Bloqueo" || topic == "COMPLETA")
        return "";
    // The loop's β, seen from above, with a loop straight across.
    if (topic == "AnguloB" && isLoop(calc))
        return "ayuda/AnguloBucle";
    // A direct lashing runs from the load to the vehicle, not over the load.
    if (topic == "Angulo" && isDirect(calc))
        return "ayuda/AnguloDirecto";
    // By default the picture is named after the topic: Rozamiento gives ayuda/Rozamiento. A new
    // topic therefore needs a picture of that name or a place in the list above.
    return "ayuda/" + topic;
}

} // namespace trinca
