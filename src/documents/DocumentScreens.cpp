/*
 * Registers each document screen under its name with the function that builds it, one technical
 * sheet per calculator among them.
 */
#include "documents/DocumentScreens.h"

#include "base/ScreenNames.h"
#include "calculators/CalculatorTable.h"
#include "documents/CatalogueScreen.h"
#include "documents/PdfScreens.h"
#include "documents/TechnicalSheetScreens.h"
#include "ui/ScreenCatalog.h"

namespace trinca {

void addDocumentScreens(ScreenCatalog& catalog) {
    // The lambda keeps a reference to the spec itself, so the specs must live as long as the
    // catalog may call it.
    for (const CalculatorSpec& calculator : calculatorSpecs())
        catalog.add(calculator.sheetScreen(),
                    [&calculator] { return technicalSheetScreen(calculator); });
    catalog.add(screens::kBusquedaFichas, catalogueScreen);
    catalog.add(screens::kPdfFicha, sheetPdfScreen);
    catalog.add(screens::kPdfAvisoLegal, legalNoticePdfScreen);
    catalog.add(screens::kPdfGuia, guidePdfScreen);
    catalog.add(screens::kPdfBloqueo, blockingPdfScreen);
}

} // namespace trinca
