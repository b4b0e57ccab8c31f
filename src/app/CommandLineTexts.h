#pragma once

#include <string>

namespace trinca {

// What the command lines of the front ends tell the user about their words.
enum class CommandLineText {
    NecesitaValor,
    BuildKindNoAdmite,
    OpcionDesconocida,
    FaltaGuion,
    NoSePuedeLeer,
    FaltaOrden,
    OrdenDesconocida,
    Pruebe,
    FaltaMetodo,
    MetodoDesconocido,
    SuperficieFueraDeRango,
    SinOpcion,
    EsperaNumero,
    NoCalcula,
    TamanoVentana,
    EsquemaColor,
    CarpetaComoOpcion,
    DataVacia,
    DataRaiz,
    SinPantalla,
    SinVariablePantalla,
    TransporteDesconocido,
    CarroceriaDesconocida,
    ContraDesconocida,
    BloqueoDoble,
    ParedIncompleta,
    ContraSinBloqueo,
    SinBloqueo,
    ContraNoCuenta,
    Count
};

std::string commandLineText(CommandLineText id);

} // namespace trinca
