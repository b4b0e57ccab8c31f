#pragma once

#include "Fuente.h"

#include <QString>

namespace trinca {

// Lays the document out on pages a phone shows whole across its width (105 × 210 mm, one
// column) and writes it as PDF. Answers the number of pages; throws
// when it differs from the number the source declares.
int escribirPdf(const Documento& d, const QString& ruta, bool ejemplarDePrueba = false);

} // namespace trinca
