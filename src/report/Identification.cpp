#include "report/Identification.h"

#include "calculators/CalculatorTable.h"
#include "report/ReportTextTable.h"
#include "ui/App.h"
#include "ui/Layout.h"

namespace trinca {

namespace {

constexpr const char* kFold = "identificacion";

struct IdentificationField {
    const char* element;
    ReportText caption;
    std::string PrintIdentification::*value;
    const char* remembered; // the preference that keeps it across prints; nullptr: one print's
};

const IdentificationField kFields[] = {
    {"matriculaTractora", ReportText::CaptionMatriculaTractora,
     &PrintIdentification::matriculaTractora, "identificacionTractora"},
    {"matriculaRemolque", ReportText::CaptionMatriculaRemolque,
     &PrintIdentification::matriculaRemolque, "identificacionRemolque"},
    {"carroceria", ReportText::CaptionCarroceria, &PrintIdentification::carroceria,
     "identificacionCarroceria"},
    {"referenciaCarga", ReportText::CaptionReferenciaCarga, &PrintIdentification::referenciaCarga,
     nullptr},
    {"lugar", ReportText::CaptionLugar, &PrintIdentification::lugar, nullptr},
    {"conductor", ReportText::CaptionConductor, &PrintIdentification::conductor,
     "identificacionConductor"},
};

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The body code the printing calculator's blocking section names, when it credits the body's
// walls; "" otherwise. No calculator's state holds that section yet: this is where its body
// code joins the print.
std::string blockingBodyCode(App& app, const CalculatorSpec& printed) {
    (void)app;
    (void)printed;
    return {};
}

} // namespace

void addIdentificationForm(ScreenDef& def, const std::string& onEndEdit) {
    def.folds[kFold] = reportText(ReportText::IdentificacionTitulo);
    for (const IdentificationField& f : kFields) {
        Element e = layout::field(f.element, reportText(f.caption), onEndEdit, false);
        e.fold = kFold;
        def.elements.push_back(std::move(e));
    }
}

PrintIdentification startingIdentification(App& app, const CalculatorSpec& printed) {
    PrintIdentification id;
    for (const IdentificationField& f : kFields)
        if (f.remembered)
            id.*f.value = app.prefs().getString(f.remembered);
    if (std::string body = blockingBodyCode(app, printed); !body.empty())
        id.carroceria = std::move(body);
    return id;
}

void showIdentificationForm(App& app, const PrintIdentification& id, bool shown) {
    for (const IdentificationField& f : kFields) {
        app.setText(f.element, id.*f.value);
        app.setVisible(f.element, shown);
    }
}

PrintIdentification typedIdentification(App& app) {
    PrintIdentification id;
    for (const IdentificationField& f : kFields)
        id.*f.value = trimmed(app.text(f.element));
    return id;
}

void rememberIdentification(App& app, const PrintIdentification& id) {
    for (const IdentificationField& f : kFields)
        if (f.remembered && app.prefs().getString(f.remembered) != id.*f.value)
            app.prefs().setString(f.remembered, id.*f.value);
}

std::string identificationLine(const PrintIdentification& id) {
    std::string line;
    for (const IdentificationField& f : kFields)
        if (const std::string& v = id.*f.value; !v.empty())
            line += (line.empty() ? "" : " · ") + v;
    return line;
}

} // namespace trinca
