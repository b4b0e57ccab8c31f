/*
 * Turns text sources into the block lists that the page layout consumes. There are two readers:
 * one takes a single document with a header and a marked-up body, the other takes a file of sheet
 * records and builds a document of fixed structure for each catalogue entry. Both trim lines first
 * and share leerEntrada, which lays the written data over the defaults of a method and shape. A
 * malformed line, an unknown key or a missing required value throws, so a bad source stops the
 * reading instead of giving a partial document.
 */
#include "Fuente.h"

#include "arte/Cargas.h"
#include "arte/Laminas.h"
#include "base/NumberText.h"
#include "documents/SheetCatalogue.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace trinca {

namespace {

// Strips the carriage return as well, so sources with Windows line ends read the same. A line of
// blanks becomes empty, which the readers take as a blank line.
std::string recortar(const std::string& s) {
    auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> lineas(const std::filesystem::path& p) {
    std::ifstream in(p);
    if (!in)
        throw std::runtime_error("no se puede leer " + p.string());
    std::vector<std::string> v;
    std::string l;
    while (std::getline(in, l))
        v.push_back(l);
    return v;
}

// "@dibujo ADD maquina_cancamos" / "@ejemplo ADD maquina_cancamos masa=6000"
Bloque bloqueEspecial(Bloque::Tipo t, const std::string& resto) {
    // The first two words are the method and the shape. What is left is joined again and handed to
    // leerEntrada; with nothing left, the block keeps the default data.
    std::istringstream in(resto);
    std::string met, forma, claves, w;
    in >> met >> forma;
    while (in >> w)
        claves += w + " ";
    Bloque b{t, ""};
    b.metodo = metodoPorPrefijo(met);
    b.forma = forma;
    cargaPorForma(forma); // fails early on an unknown shape
    b.entrada = leerEntrada(b.metodo, forma, claves);
    return b;
}

} // namespace

// Starts from the defaults for this method and shape and replaces the values named in claves. An
// empty claves returns the defaults untouched, and a key given twice keeps its last value.
Entrada leerEntrada(Calc m, const std::string& forma, const std::string& claves) {
    Entrada e = entradaPara(m, cargaPorForma(forma));
    std::istringstream in(claves);
    std::string kv;
    while (in >> kv) {
        // Splits at the first '=': "masa=6000" gives key "masa" and value 6000. Pairs are
        // separated by whitespace, so "masa = 6000" fails at its first word, which has no '='.
        auto eq = kv.find('=');
        if (eq == std::string::npos)
            throw std::runtime_error("dato sin valor: " + kv);
        std::string k = kv.substr(0, eq);
        auto v = parseNumber(kv.substr(eq + 1));
        if (!v)
            throw std::runtime_error("número no válido: " + kv);
        // The one whole-number field: the conversion drops decimals, so 2.9 would be stored as 2.
        if (k == "superficie")
            e.superficie = int(*v);
        else if (k == "masa")
            e.masa = *v;
        else if (k == "angulo")
            e.angulo = *v;
        else if (k == "angulob")
            e.angulob = *v;
        else if (k == "stf")
            e.stf = *v;
        else if (k == "lc")
            e.lc = *v;
        else if (k == "ancho")
            e.ancho = *v;
        else if (k == "alto")
            e.alto = *v;
        else if (k == "largo")
            e.largo = *v;
        else
            throw std::runtime_error("dato desconocido: " + k);
    }
    return e;
}

// Reads in two stages, "key: value" lines up to a blank line and then the body. Body lines without
// a marker gather in parrafo until something closes it, so a paragraph may span several source
// lines.
Documento leerDocumento(const std::filesystem::path& fuente) {
    Documento d;
    std::string parrafo;
    // Stores the open paragraph, if there is one. It has to run before another block is added, or
    // the paragraph would land after that block. With nothing gathered it adds nothing, so
    // repeated blank lines are harmless.
    auto cerrar = [&] {
        if (!parrafo.empty())
            d.bloques.push_back({Bloque::Tipo::Parrafo, parrafo});
        parrafo.clear();
    };
    bool cuerpo = false;
    for (const auto& crudo : lineas(fuente)) {
        std::string l = recortar(crudo);
        if (!cuerpo) {
            if (l.empty()) {
                // A blank line ends the header once archivo has been read; before that it is
                // skipped, so blank lines may come first. Keys written after the closing blank
                // line are taken as body text.
                cuerpo = !d.archivo.empty();
                continue;
            }
            auto c = l.find(':');
            if (c == std::string::npos)
                throw std::runtime_error(fuente.string() + ": cabecera sin ':': " + l);
            // Cuts at the first colon, so a value may hold colons of its own. The key is not
            // trimmed on its right, so a space before the colon makes it unknown.
            std::string k = l.substr(0, c), v = recortar(l.substr(c + 1));
            if (k == "archivo")
                d.archivo = v;
            else if (k == "titulo")
                d.titulo = v;
            else if (k == "cabecera")
                d.cabecera = v;
            else if (k == "encabezado")
                d.encabezado = v;
            else if (k == "subtitulo")
                d.subtitulo = v;
            else if (k == "paginas")
                d.paginas = std::stoi(v);
            else
                throw std::runtime_error(fuente.string() + ": clave desconocida " + k);
            continue;
        }
        // Markers include their trailing space, and the line is already trimmed, so a lone "-"
        // matches none of them and joins the paragraph as text.
        if (l.empty()) {
            cerrar();
        } else if (l.rfind("# ", 0) == 0) {
            cerrar();
            d.bloques.push_back({Bloque::Tipo::Seccion, l.substr(2)});
        } else if (l.rfind("- ", 0) == 0) {
            cerrar();
            d.bloques.push_back({Bloque::Tipo::Punto, l.substr(2)});
        } else if (l.rfind("[] ", 0) == 0) {
            cerrar();
            d.bloques.push_back({Bloque::Tipo::Casilla, l.substr(3)});
        } else if (l.rfind("! ", 0) == 0) {
            cerrar();
            d.bloques.push_back({Bloque::Tipo::Aviso, l.substr(2)});
        } else if (l.rfind("@dibujo ", 0) == 0) {
            cerrar();
            d.bloques.push_back(bloqueEspecial(Bloque::Tipo::Dibujo, l.substr(8)));
        } else if (l.rfind("@ejemplo ", 0) == 0) {
            cerrar();
            d.bloques.push_back(bloqueEspecial(Bloque::Tipo::Ejemplo, l.substr(9)));
        } else if (l == "@salto") {
            cerrar();
            // The empty case was handled first, so reading l[0] is valid here. A comment line does
            // not close the paragraph: the text before and after it is joined.
            d.bloques.push_back({Bloque::Tipo::Salto, ""});
        } else if (l[0] == ';') {
            // comment
        } else {
            parrafo += (parrafo.empty() ? "" : " ") + l;
        }
    }
    cerrar();
    // paginas starts at 0, so a header that omits it is caught by the same test as a zero or
    // negative count.
    if (d.archivo.empty() || d.titulo.empty() || d.paginas <= 0)
        throw std::runtime_error(fuente.string() + ": faltan archivo, titulo o paginas");
    if (d.encabezado.empty())
        d.encabezado = d.titulo;
    return d;
}

// Works in two passes. The first gathers the records as raw strings; the second walks the
// catalogue, finds the record of each entry and builds its document. The result therefore follows
// the catalogue's order, and a record whose code the catalogue lacks produces nothing.
std::vector<Documento> leerFichas(const std::filesystem::path& fuente) {
    // One record as written, with method, shape and example data still unparsed; they are checked
    // when the document is built.
    struct Ficha {
        std::string codigo, categoria, metodo, forma, ejemplo, carga;
        std::vector<std::string> riesgos, sujecion, controles;
        int paginas = 0;
    };
    std::vector<Ficha> fichas;
    for (const auto& crudo : lineas(fuente)) {
        std::string l = recortar(crudo);
        if (l.empty() || l[0] == ';')
            continue;
        // Opens a new record, which receives the keys that follow until the next "== " line.
        if (l.rfind("== ", 0) == 0) {
            fichas.emplace_back();
            fichas.back().codigo = recortar(l.substr(3));
            continue;
        }
        if (fichas.empty())
            throw std::runtime_error("fichas.txt: texto antes de la primera ficha");
        auto c = l.find(':');
        if (c == std::string::npos)
            throw std::runtime_error("fichas.txt: línea sin clave: " + l);
        std::string k = l.substr(0, c), v = recortar(l.substr(c + 1));
        // The keys riesgo, sujecion and control may repeat and add an item each time, in order.
        // The other keys overwrite the earlier value.
        Ficha& f = fichas.back();
        if (k == "categoria")
            f.categoria = v;
        else if (k == "metodo")
            f.metodo = v;
        else if (k == "forma")
            f.forma = v;
        else if (k == "ejemplo")
            f.ejemplo = v;
        else if (k == "carga")
            f.carga = v;
        else if (k == "riesgo")
            f.riesgos.push_back(v);
        else if (k == "sujecion")
            f.sujecion.push_back(v);
        else if (k == "control")
            f.controles.push_back(v);
        else if (k == "paginas")
            f.paginas = std::stoi(v);
        else
            throw std::runtime_error("fichas.txt: clave desconocida " + k);
    }

    std::vector<Documento> docs;
    for (const auto& entrada : catalogueEntries()) {
        std::string e(entrada);
        std::string codigo = e.substr(0, kSheetCodeLength);
        // Points into fichas, which no longer changes in this pass, so the pointer stays valid.
        // The search does not stop at a match: with a repeated code the last record wins.
        const Ficha* f = nullptr;
        for (const auto& x : fichas)
            if (x.codigo == codigo)
                f = &x;
        if (!f)
            throw std::runtime_error("fichas.txt: falta la ficha " + codigo);
        // Skips the code and the one separator character behind it, which leaves the category, a
        // space and the title.
        std::string desc = e.substr(kSheetCodeLength + 1);
        // The added space makes the category match as whole words: "Tubo" is not accepted for a
        // row that says "Tubos largos".
        if (desc.rfind(f->categoria + " ", 0) != 0)
            throw std::runtime_error("fichas.txt: la categoría de " + codigo +
                                     " no es la del catálogo");
        std::string titulo = recortar(desc.substr(f->categoria.size() + 1));
        Calc m = metodoPorPrefijo(f->metodo);
        Documento d;
        d.archivo = codigo + ".pdf";
        d.titulo = e; // the catalogue row, exactly
        d.cabecera = codigo + "   ·   " + f->categoria;
        d.encabezado = titulo;
        d.subtitulo = "Método recomendado: " + tituloMetodo(m);
        if (f->paginas <= 0)
            throw std::runtime_error("fichas.txt: faltan las páginas de " + codigo);
        d.paginas = f->paginas;
        using T = Bloque::Tipo;
        d.bloques.push_back({T::Seccion, "La carga"});
        d.bloques.push_back({T::Parrafo, f->carga});
        d.bloques.push_back({T::Seccion, "Riesgos"});
        for (const auto& r : f->riesgos)
            d.bloques.push_back({T::Punto, r});
        d.bloques.push_back({T::Seccion, "Sujeción recomendada"});
        for (const auto& r : f->sujecion)
            d.bloques.push_back({T::Punto, r});
        // The method's own advice closes the list, after the points written for this sheet.
        d.bloques.push_back({T::Punto, cuandoUsar(m)});
        Bloque dib{T::Dibujo, ""};
        dib.metodo = m;
        dib.forma = f->forma;
        // The result is not used; as in bloqueEspecial, the call makes an unknown shape fail while
        // reading rather than at layout.
        cargaPorForma(f->forma);
        d.bloques.push_back(dib);
        // Separates the description from the worked example and the checklist. The layout decides
        // from the space left whether this really starts a page.
        d.bloques.push_back({T::Salto, ""});
        d.bloques.push_back({T::Seccion, "Ejemplo de cálculo"});
        Bloque ej{T::Ejemplo, ""};
        ej.metodo = m;
        ej.forma = f->forma;
        ej.entrada = leerEntrada(m, f->forma, f->ejemplo);
        d.bloques.push_back(ej);
        d.bloques.push_back({T::Seccion, "Lista de comprobación del conductor"});
        // The checklist goes from general to particular: the method's checks, then those of this
        // sheet, then a closing one shared by every sheet.
        for (const auto& r : comprobaciones(m))
            d.bloques.push_back({T::Casilla, r});
        for (const auto& r : f->controles)
            d.bloques.push_back({T::Casilla, r});
        d.bloques.push_back({T::Casilla, "La carga no se ha movido en la primera parada: "
                                         "revise la tensión de los amarres."});
        docs.push_back(std::move(d));
    }
    return docs;
}

} // namespace trinca
