#include "calculators/AdviceTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

using T = AvisoText;

const TextTable<AvisoText>& texts() {
    static const TextTable<AvisoText> table = {
        {T::DatoPositivo, "Revise {1}: {2}{3} no es un valor válido; debe ser mayor que 0{3}."},
        {T::DatoRozamiento, "Revise {1}: {2} no es un valor válido; debe estar entre 0 y 1,2."},
        {T::NombreMasa, "la masa"},
        {T::NombreRozamiento, "el rozamiento µ"},
        {T::NombreSTF, "la STF"},
        {T::NombreLC, "la LC"},
        {T::NombreAncho, "el ancho de la carga"},
        {T::NombreAlto, "el alto de la carga"},
        {T::NombreLargo, "el largo de la carga"},
        {T::Imposible, "imposible"},
        {T::ImposibleCuenta, "Imposible: ningún número de amarres basta, porque {1}."},
        {T::ImposibleCapacidad, "Imposible: ninguna LC basta, porque {1}."},
        {T::CausaRozamiento, "con µ 0 la fricción no retiene la carga y el amarre por fricción no "
                             "sirve. Bloquee la carga, ponga una alfombrilla antideslizante o use "
                             "amarre directo"},
        {T::CausaSTF, "con STF 0 las cintas no aprietan la carga contra el piso. Escriba la STF "
                      "de la etiqueta de la cinta"},
        {T::CausaLC, "con LC 0 las cintas no aguantan nada. Escriba la LC de la etiqueta de la "
                     "cinta"},
        {T::CausaLCAmarre, "con LC 0 los amarres no aguantan nada. Escriba la LC de la etiqueta "
                           "del amarre"},
        {T::CausaAncho, "con ancho 0 la carga vuelca siempre de lado. Escriba el ancho de la base "
                        "de la carga"},
        {T::CausaLargo, "con largo 0 la carga vuelca siempre hacia delante. Escriba el largo de "
                        "la base de la carga"},
        {T::CausaVertical, "con α 90° los amarres suben en vertical y no tiran en horizontal, y "
                           "con µ 0 no hay fricción que ayude. Incline los amarres: contra el "
                           "deslizamiento, α entre 25° y 45°"},
        {T::CausaCruzado, "con β 90° los amarres cruzan el vehículo y no tiran hacia delante, y "
                          "con µ 0 no hay fricción que ayude. Oriéntelos hacia la dirección que "
                          "sujetan (β pequeño)"},
        {T::CausaDesconocida, "con estos datos el resultado sale sin medida. Revise los datos"},
        {T::ImposibleBreve, "Imposible {1}"},
        {T::BreveRozamiento, "con µ 0"},
        {T::BreveSTF, "con STF 0"},
        {T::BreveLC, "con LC 0"},
        {T::BreveAncho, "con ancho 0"},
        {T::BreveLargo, "con largo 0"},
        {T::BreveVertical, "con α 90° y µ 0"},
        {T::BreveCruzado, "con β 90° y µ 0"},
        {T::BreveDesconocida, "con estos datos"},
        {T::RevisarDato, "Revise {1}"},
        {T::MinimoDos, "Ponga al menos 2 amarres aunque el cálculo dé {1}: con menos, la carga "
                       "puede girar y desplazarse con las vibraciones."},
        {T::AnguloBajo, "Con α {1} el amarre por encima aprieta poco la carga contra el piso: por "
                        "debajo de 30° no es aceptable. Pase las cintas más verticales (lo mejor, "
                        "entre 75° y 90°) o use amarre directo, en bucle o en muelle, o bloqueo."},
        {T::AnguloRespaldo, "0° (el cálculo toma 0,1°)"},
        {T::MuchosAmarres,
         "{1} amarres por encima son demasiados: el método no es el adecuado para esta carga. "
         "Bloquee la carga contra la cabecera (documento «Amarre con bloqueo»), ponga "
         "alfombrillas antideslizantes debajo (µ 0,6) o use amarre directo (pantallas «{2}» y "
         "«{3}»)."},
        {T::CostadoEN, "Hacia los lados, la norma EN 12195-1 pide a cada amarre una LC de al "
                       "menos {1} daN, no {2}: use amarres de {1} daN o más, o ábralos más hacia "
                       "el lateral (β mayor) y calcule de nuevo."},
        {T::OtrasASEVL, "Este cálculo solo comprueba el vuelco hacia delante. No comprueba el "
                        "deslizamiento ni el vuelco de lado: compruébelos en «{1}»."},
        {T::OtrasADR, "Cada amarre recto sujeta la carga solo en la dirección en que tira, con el "
                      "ángulo horizontal tomado como 0°. Ponga un par de amarres rectos en cada "
                      "dirección que no esté bloqueada (delante, detrás y cada lado) y calcule "
                      "cada una en esta pantalla."},
        {T::OtrasAEB, "El amarre en bucle solo sujeta la carga hacia los lados. Hacia delante y "
                      "hacia atrás, bloquéela contra la cabecera o use amarre en muelle (pantalla "
                      "«{1}»)."},
        {T::OtrasAPR, "Este cálculo comprueba el amarre en muelle hacia delante. Hacia atrás "
                      "ponga también amarres en muelle en el extremo trasero: el mismo número de "
                      "pares basta, porque hacia atrás la norma pide menos (0,5 en lugar de 0,8). "
                      "Hacia los lados use amarre en bucle (pantalla «{1}») o bloqueo."},
        {T::LcAjustada, "La LC escrita ({1} daN) se ha cambiado a {2} daN: la aplicación mantiene "
                        "la LC entre 2 y 10 veces la STF, como en las cintas normales. Compruebe "
                        "la LC y la STF en la etiqueta de la cinta."},
        {T::TextoNoValido, "«{1}» no es un número: se mantiene {2}."},
        {T::CampoVacio, "El campo está vacío: se mantiene {1}."},
    };
    return table;
}

} // namespace

std::string avisoText(AvisoText id) {
    return texts()[id];
}

} // namespace trinca
