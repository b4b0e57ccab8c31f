#pragma once

#include <string>

namespace trinca {

// What the report's PDF footer and the check of a PDF against the history say.
enum class SealText {
    PieEntrada,          // {1} the entry's number, {2} the start of its record's hash
    PieRegistro,         // {1} the start of the record's hash, for a print kept in no entry
    PiePagina,           // {1} this page, {2} the pages
    PdfDeEntrada,        // {1} number, {2} method
    PdfDeEntradaBorrada, // {1} number
    PdfNoRegistrado,
    PdfIlegible,   // {1} the file
    CadenaIntacta, // {1} the first number, {2} the last
    CadenaVacia,
    CadenaRota,      // {1} what breaks it, the items below joined by "; "
    FaltaEntrada,    // {1} number
    EntradaAlterada, // {1} number
    EntradaDanada,   // {1} number
    FaltaInicio,     // {1} the first number there is
    FaltaPdf,
    NoHayCarpeta,   // {1} the folder
    PdfNoCompuesto, // why a report has no PDF, for "No se pudo guardar el informe: {1}"
    Count
};

std::string sealText(SealText id);

} // namespace trinca
