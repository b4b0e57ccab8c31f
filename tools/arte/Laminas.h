#pragma once

#include "Cargas.h"
#include "Escenas.h"

#include <string>
#include <vector>

namespace trinca {

// Two views side by side: the one where α shows and the one beside it.
void dosVistas(Svg& svg, Calc m, const Carga& c, double x, double y, double w, double h,
               const Opciones& o = {});

// Load-type illustration of a calculator screen.
std::string ilustracion(Calc m, const Carga& c);
// One-page technical sheet of a method and load type.
std::string fichaImagen(Calc m, const Carga& c);
// Step-by-step instructions of a method and load type.
std::string instrucciones(Calc m, const Carga& c);
// Covers the screens show before a load type is chosen.
std::string portadaFicha();
std::string portadaInstrucciones();

// Texts shared by the pictures and the PDF sheets.
std::string cuandoUsar(Calc m);
std::vector<std::string> pasos(Calc m);
std::vector<std::string> comprobaciones(Calc m);

} // namespace trinca

namespace trinca {

// One of the two views, for a document's column: kAnchoVistas wide, its name above it, no label
// smaller than kMenorVistas. `principal`: the view where α shows, else the one beside it.
constexpr double kAnchoVistas = 500, kMenorVistas = 19.5;
std::string vistaDeDocumento(Calc m, const Carga& c, bool principal);

struct Imagen {
    std::string ruta; // resource path without extension: "iconos_cargas/ASED_00"
    std::string svg;
};

// Every built-in image the screens can ask for, from the calculators' own lists.
std::vector<Imagen> todasLasImagenes();

} // namespace trinca
