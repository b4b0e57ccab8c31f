/*
 * Runs the identification form of a report screen from one table, kFields, which ties each form
 * element to a member of PrintIdentification and, for some, to a preference. A new print takes its
 * values from the preferences and the calculator's blocking section, showIdentificationForm()
 * writes them into the elements, typedIdentification() reads them back, and
 * rememberIdentification() stores what the next print starts with. The position button fills the
 * place field when its answer arrives, then runs the same end-of-edit action as the fields.
 */
#include "report/Identification.h"

#include "base/TextTable.h"
#include "calculators/Blocking.h"
#include "calculators/CalculatorTable.h"
#include "report/ReportTextTable.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <cmath>
#include <optional>

namespace trinca {

namespace {

constexpr const char* kFold = "identificacion";
constexpr const char* kLugar = "lugar";
constexpr const char* kUbicacion = "BotonUbicacion";

// The pointer to member lets the loops below read and write every entry alike, with no code for a
// particular field.
struct IdentificationField {
    const char* element;
    ReportText caption;
    std::string PrintIdentification::*value;
    const char* remembered; // the preference that keeps it across prints; nullptr: one print's
};

// The order of the rows is the order of the fields on the form and of the parts in
// identificationLine(). A new row is enough to have a field built, shown, read and, with a
// preference named, remembered.
const IdentificationField kFields[] = {
    {"matriculaTractora", ReportText::CaptionMatriculaTractora,
     &PrintIdentification::matriculaTractora, "identificacionTractora"},
    {"matriculaRemolque", ReportText::CaptionMatriculaRemolque,
     &PrintIdentification::matriculaRemolque, "identificacionRemolque"},
    {"carroceria", ReportText::CaptionCarroceria, &PrintIdentification::carroceria,
     "identificacionCarroceria"},
    {"referenciaCarga", ReportText::CaptionReferenciaCarga, &PrintIdentification::referenciaCarga,
     nullptr},
    {kLugar, ReportText::CaptionLugar, &PrintIdentification::lugar, nullptr},
    {"conductor", ReportText::CaptionConductor, &PrintIdentification::conductor,
     "identificacionConductor"},
};

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no first character to start from, and substr() would throw on
    // npos.
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The body code the printing calculator's blocking section names, when it credits the body's
// walls ("L", "XL"); "" otherwise. The calculation's own code says more of this vehicle than
// the one remembered from the last print, and what the user types on the report wins over both.
std::string blockingBodyCode(App& app, const CalculatorSpec& printed) {
    if (printed.bloqueo.empty())
        return {};
    const Bloqueo b = bloqueoDe(stateOf(app.session(), printed.id));
    if (b.tipo != TipoBloqueo::Pared)
        return {};
    return std::string(nombreCarroceria(b.carroceria));
}

// Degrees with five decimals (about a metre), as the application writes numbers.
std::string coordinate(double degrees, ReportText positive, ReportText negative) {
    // Rounding comes before the split so that a carry reaches the degrees: 40.999999 becomes
    // 4100000 and reads "41,00000".
    const long long hundredThousandths = std::llround(std::fabs(degrees) * 100000.0);
    std::string decimals = std::to_string(hundredThousandths % 100000);
    // The remainder loses its leading zeros as a number: 3.00742 leaves 742, which must read
    // "00742". It is at most 99999, so the count of zeros is not negative.
    decimals.insert(0, 5 - decimals.size(), '0');
    return std::to_string(hundredThousandths / 100000) + "," + decimals + " " +
           reportText(degrees < 0 ? negative : positive);
}

// The place becomes the device's position, when the user asks and allows it; the field then
// ends its editing as if typed.
Handler useThePosition(std::string onEndEdit) {
    return [onEndEdit](App& app) {
        // The answer may come after the user has gone to another screen. The serial tells whether
        // the screen that asked is still the one shown; otherwise the answer is dropped and no
        // other screen's text is touched.
        const unsigned long serial = app.screenSerial();
        app.requestPosition(
            [serial, onEndEdit](App& a, std::optional<App::Position> at, const std::string& why) {
                if (!a.current() || a.screenSerial() != serial)
                    return;
                if (!at) {
                    a.tellUser(fill(reportText(ReportText::SinPosicion), {why}));
                    return;
                }
                a.setText(kLugar,
                          fill(reportText(ReportText::Posicion),
                               {coordinate(at->latitude, ReportText::Norte, ReportText::Sur),
                                coordinate(at->longitude, ReportText::Este, ReportText::Oeste)}));
                // The action is looked up by name on the current screen. Without a handler of that
                // name the text is set and nothing more happens.
                const auto& handlers = a.screen().def->handlers;
                if (auto it = handlers.find(onEndEdit); it != handlers.end())
                    it->second(a);
            });
    };
}

} // namespace

void addIdentificationForm(ScreenDef& def, const std::string& onEndEdit) {
    def.folds[kFold] = reportText(ReportText::IdentificacionTitulo);
    for (const IdentificationField& f : kFields) {
        Element e = layout::field(f.element, reportText(f.caption), onEndEdit, false);
        e.fold = kFold;
        def.elements.push_back(std::move(e));
        // The string_view makes this compare the characters, not the two pointers. The button
        // follows the place field directly.
        if (f.element != std::string_view(kLugar))
            continue;
        // Only where the device can tell its position: the page on a phone.
        Element locate = layout::button(kUbicacion, reportText(ReportText::UsarPosicion),
                                        "UsarUbicacion", Style::Secondary);
        locate.fold = kFold;
        // Hidden until showIdentificationForm() finds that the platform can locate.
        locate.visible = false;
        def.elements.push_back(std::move(locate));
    }
    def.handlers["UsarUbicacion"] = useThePosition(onEndEdit);
}

PrintIdentification startingIdentification(App& app, const CalculatorSpec& printed) {
    PrintIdentification id;
    for (const IdentificationField& f : kFields)
        if (f.remembered)
            id.*f.value = app.prefs().getString(f.remembered);
    // Done after the preferences are read, so that the calculation's code replaces the remembered
    // one; an empty code leaves the remembered one in place.
    if (std::string body = blockingBodyCode(app, printed); !body.empty())
        id.carroceria = std::move(body);
    return id;
}

void showIdentificationForm(App& app, const PrintIdentification& id, bool shown) {
    // The texts are set even when the form is hidden, so typedIdentification() does not pick up
    // those of an earlier print.
    for (const IdentificationField& f : kFields) {
        app.setText(f.element, id.*f.value);
        app.setVisible(f.element, shown);
    }
    app.setVisible(kUbicacion, shown && app.platform().canLocate());
}

PrintIdentification typedIdentification(App& app) {
    PrintIdentification id;
    for (const IdentificationField& f : kFields)
        id.*f.value = trimmed(app.text(f.element));
    return id;
}

void rememberIdentification(App& app, const PrintIdentification& id) {
    // Only changed values are written. A field the user has emptied is stored empty too, so its
    // old value does not come back at the next print.
    for (const IdentificationField& f : kFields)
        if (f.remembered && app.prefs().getString(f.remembered) != id.*f.value)
            app.prefs().setString(f.remembered, id.*f.value);
}

std::string identificationLine(const PrintIdentification& id) {
    std::string line;
    // Empty entries are skipped with their separator: plate "1234ABC" and reference "REF 7" alone
    // give "1234ABC · REF 7".
    for (const IdentificationField& f : kFields)
        if (const std::string& v = id.*f.value; !v.empty())
            line += (line.empty() ? "" : " · ") + v;
    return line;
}

} // namespace trinca
