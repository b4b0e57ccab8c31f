#include "report/ImpresionCalculos.h"

#include "base/NumberText.h"
#include "base/ReportKeys.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

struct FormField {
    const char* element;
    const char* caption;
    const char* key;
};

const FormField kFields[] = {
    {"rozamiento", "Coeficiente de rozamiento µ", reportkeys::kRozamientoAEB},
    {"masa", "Masa de la carga (kg)", reportkeys::kMasaAEB},
    {"anguloA1", "Ángulo vertical α1 (grados)", reportkeys::kAnguloA1AEB},
    {"anguloA2", "Ángulo horizontal β (grados)", reportkeys::kAnguloA2AEB},
    {"LCAmarre", "LC de cada amarre (daN)", reportkeys::kLCAEB},
};

} // namespace

void addImpresionCalculosForm(ScreenDef& def) {
    for (const auto& f : kFields)
        def.elements.push_back(layout::field(f.element, f.caption, ""));
    def.elements.push_back(
        layout::button("BotonImpresionCalculos", "Guardar para el informe", "ImpresionAEB"));
    def.handlers["ImpresionAEB"] = impresionCalculosAEB;
}

// The AEB report reads floats, so the texts are stored as numbers; a text that is no number is
// left out rather than stored as a figure nobody typed.
void impresionCalculosAEB(App& app) {
    for (const auto& f : kFields) {
        const std::string text = app.text(f.element);
        if (std::optional<float> value = parseNumber(text)) {
            app.prefs().setFloat(f.key, *value);
        } else {
            app.log(std::string("ImpresionCalculos: \"") + text + "\" en " + f.element +
                    " no es un número; no se guarda " + f.key);
        }
    }
}

} // namespace trinca
