#include "app/ShellTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<ShellText>& table() {
    static const TextTable<ShellText> texts = {
        {ShellText::Trinca, "Trinca"},
        {ShellText::BienvenidaTitulo, "Bienvenido a Trinca"},
        {ShellText::Bienvenida,
         "Trinca calcula cuántos amarres necesita una carga en un vehículo de carretera según la "
         "norma EN 12195-1: amarre por fricción, directo diagonal y recto, en bucle y en muelle."},
        {ShellText::BienvenidaAviso,
         "El resultado es una ayuda para el cálculo. Compruebe siempre el estado de los amarres, "
         "de los puntos de amarre y del piso de carga antes de salir."},
        {ShellText::NoVolverAMostrar, "No volver a mostrar esta pantalla"},
        {ShellText::Continuar, "Continuar"},
        {ShellText::Salir, "Salir"},
        {ShellText::CalcularAmarres, "Calcular amarres"},
        {ShellText::FichasDeEstiba, "Fichas de estiba"},
        {ShellText::Historial, "Historial de informes"},
        {ShellText::Guia, "Guía de sujeción de cargas"},
        {ShellText::AvisoLegal, "Aviso legal"},
        {ShellText::InicioTitulo, "Inicio"},
        {ShellText::Inicio, "Calcule cuántos amarres necesita su carga, consulte cómo colocarlos y "
                            "lleve la aplicación a los colores de su empresa."},
        {ShellText::CalcularAmarresPro, "Calcular amarres (profesional)"},
        {ShellText::Personalice, "Personalice Trinca"},
        {ShellText::WebFabricante, "Web del fabricante"},
        {ShellText::WebGrupo, "Web del grupo de empresas"},
        {ShellText::AvisoLegalTexto,
         "Trinca es una herramienta de ayuda al cálculo de la sujeción de cargas según la norma EN "
         "12195-1. No sustituye el criterio de una persona formada en estiba ni las instrucciones "
         "del fabricante de los amarres y del vehículo. Quien carga y quien conduce siguen siendo "
         "responsables de que la carga vaya bien sujeta."},
        {ShellText::AvisoLegalTexto2,
         "Los resultados valen para los datos que se escriben: compruebe la masa, el rozamiento, "
         "los ángulos y la etiqueta de cada amarre. La aplicación no envía sus cálculos a ninguna "
         "parte: solo comparte un informe cuando usted lo pide."},
        {ShellText::Cerrar, "Cerrar"},
        {ShellText::MarcaTitulo, "Trinca con su marca"},
        {ShellText::Marca,
         "La aplicación puede llevar el nombre, el logotipo y los colores de su empresa en la "
         "pantalla de inicio y en los informes de cálculo que comparten sus conductores."},
        {ShellText::CargasTitulo, "Sus cargas"},
        {ShellText::Cargas,
         "Los tipos de carga de las calculadoras y sus ilustraciones pueden ser los que su empresa "
         "transporta de verdad: bobinas, maquinaria, palés de sus clientes."},
        {ShellText::FichasTitulo, "Sus fichas de estiba"},
        {ShellText::Fichas,
         "Sus propias fichas técnicas e instrucciones de colocación, en PDF, entran en el catálogo "
         "de la aplicación: cada conductor lleva en el bolsillo el procedimiento de su empresa."},
        {ShellText::FormacionTitulo, "Formación"},
        {ShellText::Formacion, "La versión personalizada puede ir acompañada de cursos de sujeción "
                               "de cargas para conductores, cargadores y formadores. Pulse «Más "
                               "información» para conocer las opciones."},
        {ShellText::PersonalizacionTitulo, "Personalización"},
        {ShellText::Anterior, "Anterior"},
        {ShellText::Siguiente, "Siguiente"},
        {ShellText::MasInformacion, "Más información"},
        {ShellText::VolverAlInicio, "Volver al inicio"},
        {ShellText::NumeroDiapositiva, "{1} de {2}"},
        {ShellText::CalcularAmarresDetalle,
         "Cuántos amarres necesita una carga, con siete métodos."},
        {ShellText::FichasDetalle, "Cuarenta fichas en PDF: cómo sujetar cada tipo de carga."},
        {ShellText::HistorialDetalle, "Los informes de cálculo que ha preparado."},
        {ShellText::GuiaDetalle, "La guía completa, para leer y compartir."},
        {ShellText::AvisoLegalDetalle, "Condiciones de uso y privacidad."},
        {ShellText::Ajustes, "Ajustes"},
        {ShellText::AjustesDetalle, "Colores para leer al sol."},
        {ShellText::AjustesTexto,
         "Los colores siguen el tema claro u oscuro del teléfono. Al sol, el alto contraste "
         "pone texto negro sobre blanco y bordes más marcados."},
        {ShellText::AltoContraste, "Alto contraste (exterior)"},
        {ShellText::VolverAlMenu, "Volver al menú"},
    };
    return texts;
}

} // namespace

std::string shellText(ShellText id) {
    return table()[id];
}

} // namespace trinca
