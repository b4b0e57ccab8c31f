#include "report/ReportScreens.h"

#include "app/ScreenNames.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

using namespace layout;

ScreenDef reportScreen(const char* name) {
    ScreenDef def;
    def.name = name;
    def.title = "Informe de cálculo";
    def.owner = "ImpresionCalculosFinal";
    Element compartir = button("compartir", "Compartir", "CompartirCalculo");
    compartir.visible = false;
    Element cerrar = button("cerrar", "Cerrar", "Cerrar", Style::Secondary);
    cerrar.visible = false;
    def.elements = {
        label("datosIntroducidos", "", Style::Paragraph),
        label("despliegue", "", Style::Paragraph),
        label("resultado", "RESULTADO: ", Style::Result),
        compartir,
        cerrar,
    };
    return def;
}

} // namespace

void addReportScreens(ScreenCatalog& catalog) {
    for (const char* name : {screens::kImpresionADD, screens::kImpresionAEB, screens::kImpresionAPR,
                             screens::kImpresionAS})
        catalog.add(reportScreen(name));
}

} // namespace trinca
