#include "documents/DocumentTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<DocumentText>& table() {
    static const TextTable<DocumentText> texts = {
        {DocumentText::FichasDeEstiba, "Fichas de estiba"},
        {DocumentText::Buscar, "Buscar (código, tipo de carga o descripción)"},
        {DocumentText::UltimaFicha, "Abrir la última ficha consultada"},
        {DocumentText::SinCoincidencias, "Ninguna ficha contiene ese texto. Pruebe con otra "
                                         "palabra o con parte del código (por ejemplo «ME-0»)."},
        {DocumentText::VolverAlMenu, "Volver al menú"},
        {DocumentText::FichaDeEstiba, "Ficha de estiba"},
        {DocumentText::SinFicha,
         "No hay ninguna ficha que mostrar. Elija una en el buscador de fichas."},
        {DocumentText::CompartirFicha, "Compartir la ficha"},
        {DocumentText::VolverAFichas, "Volver a las fichas"},
        {DocumentText::AvisoLegal, "Aviso legal"},
        {DocumentText::CompartirAvisoLegal, "Compartir «Condiciones de uso»"},
        {DocumentText::CompartirOtroAvisoLegal, "Compartir «Privacidad»"},
        {DocumentText::VerPrivacidad, "Ver «Privacidad»"},
        {DocumentText::VerCondiciones, "Ver «Condiciones de uso»"},
        {DocumentText::Guia, "Guía de sujeción de cargas"},
        {DocumentText::CompartirGuia, "Compartir la guía"},
        {DocumentText::AmarreConBloqueo, "Amarre con bloqueo"},
        {DocumentText::CompartirDocumento, "Compartir el documento"},
        {DocumentText::VolverAMetodos, "Volver a los métodos"},
        {DocumentText::FichaTecnica, "Ficha técnica"},
        {DocumentText::DescargarFicha, "Descargar la ficha en PDF"},
        {DocumentText::VolverAlCalculo, "Volver al cálculo"},
    };
    return texts;
}

} // namespace

std::string documentText(DocumentText id) {
    return table()[id];
}

} // namespace trinca
