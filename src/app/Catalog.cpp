#include "app/Catalog.h"

#include "app/ShellScreens.h"
#include "calculators/CalculatorScreens.h"
#include "calculators/EquipmentScreen.h"
#include "documents/DocumentScreens.h"
#include "help/HelpScreens.h"
#include "report/ReportScreens.h"

namespace trinca {

const ScreenCatalog& applicationCatalog() {
    static const ScreenCatalog catalog = [] {
        ScreenCatalog c;
        addShellScreens(c);
        addMethodMenuScreens(c);
        addCalculatorScreens(c);
        addEquipmentScreen(c);
        addReportScreens(c);
        addDocumentScreens(c);
        addHelpScreens(c);
        return c;
    }();
    return catalog;
}

} // namespace trinca
