#pragma once

#include <string>

namespace trinca {

// What the start, menu, legal and customisation screens give the user to read.
enum class ShellText {
    Trinca,
    BienvenidaTitulo,
    Bienvenida,
    BienvenidaAviso,
    NoVolverAMostrar,
    Continuar,
    Salir,
    CalcularAmarres,
    FichasDeEstiba,
    Historial,
    Guia,
    AvisoLegal,
    InicioTitulo,
    Inicio,
    CalcularAmarresPro,
    Personalice,
    WebFabricante,
    WebGrupo,
    AvisoLegalTexto,
    AvisoLegalTexto2,
    Cerrar,
    MarcaTitulo,
    Marca,
    CargasTitulo,
    Cargas,
    FichasTitulo,
    Fichas,
    FormacionTitulo,
    Formacion,
    PersonalizacionTitulo,
    Anterior,
    Siguiente,
    MasInformacion,
    VolverAlInicio,
    NumeroDiapositiva,
    // What each main menu entry is for, under its title
    CalcularAmarresDetalle,
    FichasDetalle,
    HistorialDetalle,
    GuiaDetalle,
    AvisoLegalDetalle,
    Ajustes,
    AjustesDetalle,
    AjustesTexto,
    AltoContraste,
    VolverAlMenu,
    Count
};

std::string shellText(ShellText id);

} // namespace trinca
