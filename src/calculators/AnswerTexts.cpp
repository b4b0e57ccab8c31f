#include "calculators/AnswerTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

using T = RespuestaText;

const TextTable<RespuestaText>& texts() {
    static const TextTable<RespuestaText> table = {
        {T::SignoCumple, "✔"},
        {T::SignoCuidado, "⚠"},
        {T::SignoImposible, "✖"},
        {T::UnidadAmarres, "amarres"},
        {T::UnidadPares, "pares"},
        {T::UnidadDaN, "daN"},
        {T::Amarres, "{1} amarres por encima de STF {2} daN"},
        {T::Par, "1 par de amarres {1} de LC {2} daN"},
        {T::Pares, "{1} pares de amarres {2} de LC {3} daN"},
        {T::EnBucle, "en bucle"},
        {T::DeMuelle, "de muelle"},
        {T::Trincas, "4 trincas de LC ≥ {1} daN"},
        {T::LCAmarre, "Amarres rectos de LC ≥ {1} daN, sin bloqueo"},
        {T::NoHaceFalta, "No hacen falta amarres: el rozamiento sujeta la carga"},
        {T::RevisarDatos, "Revise los datos"},
        {T::Imposible, "Imposible con estos datos"},
        {T::CaptionCalculo, "Cálculo del método"},
    };
    return table;
}

} // namespace

std::string respuestaText(RespuestaText id) {
    return texts()[id];
}

} // namespace trinca
