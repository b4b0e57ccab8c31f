#pragma once

#include "Svg.h"

#include <string>
#include <vector>

namespace trinca {

// How a load type looks; several option texts share one shape.
enum class Forma {
    Pale,
    Caja,
    Sacos,
    Bidones,
    Tablones,
    Perfiles,
    Maquina,
    Bobina,
    MaquinaCancamos,
    CajaAcero,
    VehiculoRuedas,
    Estructura,
    Hormigon,
    VehiculoCadenas,
    Viga,
    Deposito,
    BobinasPapel,
    Tubos,
    FilaBidones,
    FilaPales,
    Alambron,
    Losas,
    MaquinaPale,
    Ibc,
};

// One load type of a calculator's list, with the figures its drawings and examples use.
struct Carga {
    const char* nombre; // the option text of the load-type list
    Forma forma;
    double ancho;        // m, across the vehicle
    double largo;        // m, along the vehicle
    double alto;         // m
    float masa;          // kg, for the worked example
    int superficie;      // index of the surface list, for the worked example
    bool cabecera;       // stands against the headboard
    const char* consejo; // what to watch on this load, one sentence
};

// The load type with this option text; throws std::runtime_error when there is none, so that a
// renamed option stops the build instead of shipping a wrong drawing.
const Carga& cargaPorNombre(const std::string& nombre);
// A load drawn for a catalogue sheet, by shape name ("bobina", "tubos"...).
const Carga& cargaPorForma(const std::string& forma);

enum class Vista { Trasera, Lateral, Superior };

// Draws the load. Trasera and Lateral: (x, base) is the left end of the line it stands on and s
// the scale in px per metre. Superior: (x, base) is the top-left corner seen from above, the
// vehicle's front to the left.
void dibujarCarga(Svg& svg, const Carga& c, Vista v, double x, double base, double s);

// Whether the load's outline seen from behind is a circle (a strap then runs round it).
bool redondaDesdeAtras(const Carga& c);
// Height of the load's bearers, cradle or pallet base in m, drawn under its outline.
double alturaApoyo(const Carga& c);

// Rear view of a load drawn in the box (x, top, w, h): the points of its outline a tensioned strap
// over the top rests on, from left to right (the convex hull of the upper outline).
std::vector<Point> contornoSuperior(const Carga& c, double x, double top, double w, double h,
                                    double s);
// Left-hand lashing point of the load drawn in the box (x, top, w, h) in a rear or side view: the
// drawn eye where there is one, otherwise a point on its outline. The right one is its mirror.
Point puntoAmarre(const Carga& c, Vista v, double x, double top, double w, double h, double s);

} // namespace trinca
