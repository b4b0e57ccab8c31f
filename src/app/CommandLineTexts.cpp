#include "app/CommandLineTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<CommandLineText>& table() {
    static const TextTable<CommandLineText> texts = {
        {CommandLineText::NecesitaValor, "{1} necesita un valor"},
        {CommandLineText::BuildKindNoAdmite, "--build-kind no admite «{1}»"},
        {CommandLineText::OpcionDesconocida, "opción desconocida: {1}"},
        {CommandLineText::FaltaGuion, "falta el guion"},
        {CommandLineText::NoSePuedeLeer, "no se puede leer {1}"},
        {CommandLineText::FaltaOrden, "falta la orden"},
        {CommandLineText::OrdenDesconocida, "orden desconocida: {1}"},
        {CommandLineText::Pruebe, "Pruebe «{1} --help»."},
        {CommandLineText::FaltaMetodo, "falta el método ({1})"},
        {CommandLineText::MetodoDesconocido, "método desconocido: {1} ({2})"},
        {CommandLineText::SuperficieFueraDeRango, "--superficie espera un número de 0 a 15"},
        {CommandLineText::SinOpcion, "el método {1} no tiene la opción {2}"},
        {CommandLineText::EsperaNumero, "{1} espera un número: «{2}»"},
        {CommandLineText::NoCalcula, "el método {1} todavía no calcula"},
        {CommandLineText::TamanoVentana, "--size espera ANCHOxALTO en píxeles, p. ej. 360x640"},
        {CommandLineText::EsquemaColor, "--color-scheme espera light o dark"},
    };
    return texts;
}

} // namespace

std::string commandLineText(CommandLineText id) {
    return table()[id];
}

} // namespace trinca
