#include "documents/DocumentScreens.h"

#include "calculators/CalculatorTable.h"
#include "documents/CatalogueScreen.h"
#include "documents/PdfScreens.h"
#include "documents/TechnicalSheetScreens.h"
#include "ui/ScreenCatalog.h"

namespace trinca {

void addDocumentScreens(ScreenCatalog& catalog) {
    for (const auto& calculator : calculatorSpecs())
        catalog.add(technicalSheetScreen(calculator));
    catalog.add(catalogueScreen());
    catalog.add(sheetPdfScreen());
    catalog.add(legalNoticePdfScreen());
    catalog.add(guidePdfScreen());
    catalog.add(blockingPdfScreen());
}

} // namespace trinca
