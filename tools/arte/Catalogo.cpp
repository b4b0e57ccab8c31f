#include "Laminas.h"
#include "calculators/CalculatorTable.h"

#include <algorithm>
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
        if (s.prefix() == p)
            return s;
    throw std::runtime_error("sin calculadora: " + p);
}

} // namespace

std::string vistaDeDocumento(Calc m, const Carga& c, bool principal) {
    // The views' smallest label is 12 at the labels' natural scale, their names 14. The name goes
    // above the panel, where it cannot meet the drawing at any scale.
    const double letra = kMenorVistas / 12, nombre = 14 * letra, cabeza = nombre * 1.6,
                 alto = kAnchoVistas / 2;
    Svg svg(kAnchoVistas, cabeza + alto);
    const Vista v = principal ? vistaPrincipal(m) : vistaSecundaria(m);
    svg.text(2, nombre,
             v == Vista::Trasera   ? "Vista trasera"
             : v == Vista::Lateral ? "Vista lateral"
                                   : "Vista superior",
             nombre, kColorSuave, "start", true);
    Opciones o;
    o.cotas = m == Calc::AS || m == Calc::ASEVL;
    o.letra = letra;
    o.titulo = false;
    panel(svg, m, c, v, 0, cabeza, kAnchoVistas, alto, o);
    return svg.document();
}

std::vector<Imagen> todasLasImagenes() {
    std::vector<Imagen> v;
    // Illustrations: one per entry of each calculator's load-type list.
    for (const auto& s : calculatorSpecs()) {
        Calc m = metodoPorPrefijo(s.prefix());
        if (int(s.loadTypes.size()) < s.illustrations)
            throw std::runtime_error("faltan tipos de carga en " + s.prefix());
        for (int i = 0; i < s.illustrations; ++i)
            v.push_back({"iconos_cargas/" + s.prefix() + "_" + dosCifras(i),
                         ilustracion(m, cargaPorNombre(s.loadTypes[i]))});
    }
    // Sheets and instruction pictures: one set per file code the rows name, drawn for the
    // calculator whose illustrations carry that code (the tipping screens borrow theirs).
    std::vector<std::string> hechas;
    auto nueva = [&](const std::string& ruta) {
        if (std::find(hechas.begin(), hechas.end(), ruta) != hechas.end())
            return false;
        hechas.push_back(ruta);
        return true;
    };
    for (const auto& calc : calculatorSpecs()) {
        if (!nueva("ficha_" + calc.sheetCode))
            continue;
        const auto& s = porPrefijo(calc.sheetCode);
        for (int i = 0; i < calc.sheetImages; ++i)
            v.push_back({"fichas_tecnicas/ficha_" + s.prefix() + "_" + dosCifras(i),
                         fichaImagen(s.id, cargaPorNombre(s.loadTypes[i]))});
    }
    for (const auto& calc : calculatorSpecs()) {
        if (!nueva("micro_" + calc.instructionCode))
            continue;
        const auto& s = porPrefijo(calc.instructionCode);
        for (int i = 0; i < int(s.instructionPictures.size()); ++i)
            v.push_back({"micro/micro_" + s.prefix() + "_" + dosCifras(i),
                         instrucciones(s.id, cargaPorNombre(s.loadTypes[i]))});
    }
    v.push_back({"fichas_tecnicas/ficha", portadaFicha()});
    v.push_back({"micro/instrucciones", portadaInstrucciones()});
    return v;
}

} // namespace trinca
