#pragma once

#include "Cargas.h"
#include "Svg.h"
#include "calculators/CalculatorState.h"

#include <string>

namespace trinca {

// The lashing methods are the calculators, found by their image prefix.
Calc metodoPorPrefijo(const std::string& prefijo);
std::string prefijo(Calc m);
// The view where α shows (rear or side), and the one beside it (where β shows, if used).
Vista vistaPrincipal(Calc m);
Vista vistaSecundaria(Calc m);

struct Opciones {
    bool amarres = true;      // draw the lashings
    bool angulos = true;      // draw the angle arcs α and β
    bool cotas = false;       // dimension lines for width, height, length
    bool alfombrilla = false; // anti-slip mat under the load
    bool carraca = true;      // ratchet on the lashing
    bool titulo = true;       // name of the view in the corner
    double letra = 1;         // scale of the labels' type, for pictures shown small
};

// One view of the vehicle floor with the load and the method's lashings, fitted into the box.
void panel(Svg& svg, Calc m, const Carga& c, Vista v, double x, double y, double w, double h,
           const Opciones& o = {});

// Colours shared by all pictures and documents.
inline const char* const kColorAmarre = "#e8590c";
inline const char* const kColorAngulo = "#1864ab";
inline const char* const kColorTexto = "#1d2733";
inline const char* const kColorSuave = "#5c6773";
inline const char* const kColorBanda = "#1f3b57";
inline const char* const kColorFondo = "#f4f6f8";

} // namespace trinca
