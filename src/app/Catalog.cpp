/*
 * Builds the screen catalogue on the first call and hands that same constant object to every
 * caller. Shell, method menu and equipment screens are added at once; the other groups are passed
 * to addLater as functions.
 */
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
        addEquipmentScreen(c);
        // Named after the methods: the first screen needs none of them.
        c.addLater(addCalculatorScreens);
        c.addLater(addReportScreens);
        c.addLater(addDocumentScreens);
        c.addLater(addHelpScreens);
        return c;
    }();
    return catalog;
}

} // namespace trinca
