#pragma once

#include "arte/Ejemplos.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trinca {

// One block of a document's text source.
struct Bloque {
    enum class Tipo { Seccion, Parrafo, Punto, Casilla, Dibujo, Ejemplo, Salto, Aviso };
    Bloque(Tipo t, std::string s = {}) : tipo(t), texto(std::move(s)) {}
    Tipo tipo;
    std::string texto;
    Calc metodo = Calc::ASED; // Dibujo, Ejemplo
    std::string forma;        // Dibujo, Ejemplo: load shape of the drawing or example
    Entrada entrada;          // Ejemplo
};

struct Documento {
    std::string archivo;    // path inside the documents folder
    std::string titulo;     // the PDF's title
    std::string cabecera;   // small line above the title in the header band
    std::string encabezado; // large title in the header band
    std::string subtitulo;
    int paginas = 0; // pages the layout must give
    std::vector<Bloque> bloques;
};

// A fixed document written in the text format of assets/documentos (see README there).
Documento leerDocumento(const std::filesystem::path& fuente);

// The catalogue sheets of fichas.txt, already turned into documents.
std::vector<Documento> leerFichas(const std::filesystem::path& fuente);

// Parses "masa=1000 angulo=35 ..." over the defaults of the method and shape.
Entrada leerEntrada(Calc m, const std::string& forma, const std::string& claves);

} // namespace trinca
