#include "report/ImpresionCalculos.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/MethodReport.h"
#include "report/ReportTextTable.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

struct FormField {
    const char* element;
    ReportText caption;
    std::string key;
};

// The loop lashing's print keys, which its report reads.
const PrintKeys k{"AEB"};
const FormField kFields[] = {
    {"rozamiento", ReportText::CaptionRozamiento, k.rozamiento},
    {"masa", ReportText::CaptionMasa, k.masa},
    {"anguloA1", ReportText::CaptionAnguloA1, k.anguloA1},
    {"anguloA2", ReportText::CaptionAnguloB, k.anguloa2},
    {"LCAmarre", ReportText::CaptionLC, k.lcAmarre},
};

} // namespace

void addImpresionCalculosForm(ScreenDef& def) {
    for (const auto& f : kFields)
        def.elements.push_back(layout::field(f.element, reportText(f.caption), ""));
    def.elements.push_back(layout::button(
        "BotonImpresionCalculos", reportText(ReportText::GuardarParaInforme), "ImpresionAEB"));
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
