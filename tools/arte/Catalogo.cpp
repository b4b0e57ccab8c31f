#include "Laminas.h"
#include "calculators/CalculatorTable.h"

#include <cstdio>
#include <stdexcept>

namespace trinca {

namespace {

std::string dosCifras(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", i);
    return b;
}

const CalculatorSpec& porPrefijo(const std::string& p) {
    for (const auto& s : calculatorSpecs())
        if (s.prefix == p)
            return s;
    throw std::runtime_error("sin calculadora: " + p);
}

} // namespace

std::string soloVistas(Metodo m, const Carga& c) {
    Svg svg(640, 320);
    Opciones o;
    o.cotas = m == Metodo::ASEV || m == Metodo::ASEVL;
    dosVistas(svg, m, c, 0, 0, 640, 320, o);
    return svg.document();
}

std::vector<Imagen> todasLasImagenes() {
    std::vector<Imagen> v;
    // Illustrations: one per entry of each calculator's load-type list.
    for (const auto& s : calculatorSpecs()) {
        Metodo m = metodoPorPrefijo(s.prefix);
        if (int(s.loadTypes.size()) < s.illustrations)
            throw std::runtime_error("faltan tipos de carga en " + s.prefix);
        for (int i = 0; i < s.illustrations; ++i)
            v.push_back({"iconos_cargas/" + s.prefix + "_" + dosCifras(i),
                         ilustracion(m, cargaPorNombre(s.loadTypes[i]))});
    }
    // Sheets: ASEVL shows the AS sheets, so no sheet carries its code.
    for (const char* p : {"ASED", "ADD", "ADR", "AEB", "APR", "ASEV"}) {
        const auto& s = porPrefijo(p);
        for (int i = 0; i < s.illustrations; ++i)
            v.push_back({"fichas_tecnicas/ficha_" + s.prefix + "_" + dosCifras(i),
                         fichaImagen(metodoPorPrefijo(p), cargaPorNombre(s.loadTypes[i]))});
    }
    // Instructions: the AS and ASEVL screens show the ASED pictures.
    for (const char* p : {"ASED", "ADD", "ADR", "AEB", "APR"}) {
        const auto& s = porPrefijo(p);
        for (int i = 0; i < s.illustrations; ++i)
            v.push_back({"micro/micro_" + s.prefix + "_" + dosCifras(i),
                         instrucciones(metodoPorPrefijo(p), cargaPorNombre(s.loadTypes[i]))});
    }
    v.push_back({"fichas_tecnicas/ficha", portadaFicha()});
    v.push_back({"micro/instrucciones", portadaInstrucciones()});
    return v;
}

} // namespace trinca
