#pragma once

#include "Fuente.h"

#include <QString>

namespace trinca {

// Lays the document out on A4 pages and writes it as PDF. Answers the number of pages; throws
// when it differs from the number the source declares.
int escribirPdf(const Documento& d, const QString& ruta, bool ejemplarDePrueba = false);

} // namespace trinca
