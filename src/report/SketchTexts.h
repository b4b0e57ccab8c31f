#pragma once

#include <string>

namespace trinca {

// What the report's sketch of the arrangement writes on the method's drawing and under it.
enum class SketchText {
    Titulo,
    Pie,          // {1} the method, {2} the load type
    Alfa,         // {1} α in degrees
    Beta,         // {1} β in degrees
    Resultado,    // {1} the answer as the print gave it
    SinResultado, // {1} the answer of a print that no number of lashings holds
    Angulos,      // {1} the angles, each as Alfa and Beta write it, joined by ", "
    LC,           // {1} the LC in daN
    STF,          // {1} the STF in daN
    Nota,
    Count
};

std::string sketchText(SketchText id);

} // namespace trinca
