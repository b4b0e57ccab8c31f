#pragma once

#include "ui/Screen.h"

namespace trinca {

// "PDF_Ficha": the sheet chosen in the catalogue, copied out when shown and shared on request.
ScreenDef sheetPdfScreen();

// The fixed-document screens: "PDF_AvisoLegal", "PDF_GuiaQuesna" and "PDF_Bloqueo".
ScreenDef legalNoticePdfScreen();
ScreenDef guidePdfScreen();
ScreenDef blockingPdfScreen();

} // namespace trinca
