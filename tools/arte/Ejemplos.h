#pragma once

#include "Cargas.h"
#include "Escenas.h"

#include <string>
#include <utility>
#include <vector>

namespace trinca {

// The inputs of one worked example, as a user would enter them on the calculator.
struct Entrada {
    int superficie = 0; // index of the surface list
    float masa = 1000;
    float angulo = 70;
    float angulob = 70;
    float stf = 500;
    float lc = 2500;
    float ancho = 1;
    float alto = 1;
    float largo = 1;
};

struct Ejemplo {
    std::vector<std::pair<std::string, std::string>> datos; // label, value
    std::vector<std::string> resultado;                     // what the calculator answers, in words
    int cuenta = 0; // main count or capacity, rounded up, never below 0
};

// The calculator's first-entry values, with the mass, surface and dimensions of the load.
Entrada entradaPara(Calc m, const Carga& c);
// Runs the application's own formula for the method on these inputs.
Ejemplo calcular(Calc m, const Entrada& e);
// Friction coefficient the calculator takes for the surface index on this method's screen.
float rozamientoPara(Calc m, int superficie);
std::string superficiePara(Calc m, int superficie);
// The standard and coefficients the method's numbers follow, in one sentence.
std::string normaPara(Calc m);
// Title of the method as the calculator writes it.
std::string tituloMetodo(Calc m);
// Decimal comma form of a calculator number: 0.45f -> "0,45".
std::string numeroEs(float v);
// Rounded-up whole count as the application shows it: never below 0.
int cuentaMostrada(float v);

} // namespace trinca
