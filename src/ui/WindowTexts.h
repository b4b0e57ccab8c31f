/*
 * Declares the ids of the window texts and two ways to reach them: one text by its id, or the
 * whole set as name and text pairs. Both the enumeration and the pairs are expanded from one macro
 * list, so an entry added there appears in both, in the same position. The list puts no separators
 * between its entries, so the macro passed as X has to supply its own: a comma for the
 * enumerators, a semicolon for the statements that fill the vector. Each expansion defines its
 * helper macro just before use and undefines it after.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace trinca {

// What a front end's window gives the user to read around the core's screens: the back button,
// the document viewer's tools, the result bar. Every front end takes them from here; the page
// gets them by name (windowTexts()), so one list names the ids and their names.
#define TRINCA_WINDOW_TEXTS(X)                                                                     \
    X(Volver)                                                                                      \
    X(PreparandoImagen)                                                                            \
    X(PaginaAnterior)                                                                              \
    X(PaginaSiguiente)                                                                             \
    X(Alejar)                                                                                      \
    X(AjustarAlAncho)                                                                              \
    X(Acercar)                                                                                     \
    X(SinDocumento)                                                                                \
    X(AbriendoDocumento)                                                                           \
    X(NoSePuedeAbrir)                                                                              \
    X(PaginaDe)                                                                                    \
    X(PaginaNumero)                                                                                \
    X(PaginaNumeroDe)                                                                              \
    X(SinVisor)                                                                                    \
    X(VerMas)                                                                                      \
    X(VerMenos)                                                                                    \
    X(Resultado)                                                                                   \
    X(ToqueParaVerlos)                                                                             \
    X(Cerrada)                                                                                     \
    X(DescargandoFichas)                                                                           \
    X(ListaSinConexion)                                                                            \
    X(FaltanFichas)                                                                                \
    X(PreguntaDescargar)                                                                           \
    X(Descargar)                                                                                   \
    X(AhoraNo)                                                                                     \
    X(ElegirFoto)                                                                                  \
    X(FiltroImagenes)                                                                              \
    X(PanelFirma)

// Values follow the list's order from zero: Volver is 0, PaginaAnterior 2 and PanelFirma 27, which
// leaves Count at 28, the number of texts. Inserting or moving an entry renumbers those after it.
// Count has to stay last and is no text: it is not in the list, so windowTexts() gives no pair for
// it.
enum class WindowText {
#define TRINCA_WINDOW_TEXT_ID(name) name,
    TRINCA_WINDOW_TEXTS(TRINCA_WINDOW_TEXT_ID)
#undef TRINCA_WINDOW_TEXT_ID
        Count
};

// The id goes straight to the table as its index, with no range check here, so pass a listed
// enumerator and not Count.
const char* windowText(WindowText id);

// Every window text under its id's name, in the enumeration's order.
std::vector<std::pair<std::string_view, std::string_view>> windowTexts();

} // namespace trinca
