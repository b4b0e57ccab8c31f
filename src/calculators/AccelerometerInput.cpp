#include "calculators/AccelerometerInput.h"

#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "calculators/CalculatorTexts.h"
#include "calculators/FieldInput.h"
#include "calculators/ResultAdvice.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <cmath>
#include <string_view>

namespace trinca {

namespace {

const char* const kLocal = "AccelerometerInput";
const char* const kLoad = "CargarAcelerometro";
const char* const kNoSensor = "ComprobarAcelerometro";
const char* const kFrame = "ActualizarInclinacion";
const char* const kAlpha = "InputAngulo";
const char* const kBeta = "InputAnguloB";

// What the component keeps while its screen is shown: which of the two angle fields the load
// action found, and the tilt of the last frame.
struct AccelerometerFields {
    bool loaded = false;
    bool texto = false;
    bool miTexto = false;
    bool textob = false;
    bool miTextob = false;
    double pitch = 0.0;
};

AccelerometerFields& fields(App& app) {
    auto& locals = app.screen().locals;
    auto it = locals.find(kLocal);
    if (it == locals.end())
        it = locals.emplace(kLocal, AccelerometerFields{}).first;
    return std::any_cast<AccelerometerFields&>(it->second);
}

// Finds an angle field; a missing one, or one that takes no text, stops the load action.
void bindField(App& app, const char* name, bool& element, bool& input) {
    Element& e = app.element(name);
    element = true;
    if (e.kind != ElementKind::TextField)
        throw HandlerFailure(std::string(name) + " no es un campo de texto");
    input = true;
}

void bindFields(App& app) {
    AccelerometerFields& f = fields(app);
    f.loaded = true;
    bindField(app, kAlpha, f.texto, f.miTexto);
    bindField(app, kBeta, f.textob, f.miTextob);
}

void capture(App& app, Calc target, const TiltCaptureSpec& c) {
    if (c.tracesName)
        app.log(c.handler());
    AccelerometerFields& f = fields(app);
    // A screen whose load actions are declared after the component was added may have dropped
    // its load action; binding here then gives the same outcome, failures included.
    if (!f.loaded)
        bindFields(app);
    const std::string element = c.element();
    if (!(element == kAlpha ? f.miTexto : f.miTextob))
        throw HandlerFailure("la captura de ángulo no tiene el campo " + element);
    app.setText(element, formatFloat(capturedAngle(f.pitch)));
    // The text is read back as a typed value would be; the end-of-editing clamp is not applied.
    CalculatorState& st = stateOf(app.session(), target);
    const CalculatorState before = st;
    st.*c.field() = readNumberField(app, element, st.*c.field());
    clearStaleResults(app, calculatorSpec(target), before);
}

struct CaptureButton {
    const char* field;
    const char* name;
    CalcText caption;
};

const CaptureButton kButtons[] = {{kAlpha, "BotonTomarAlfa", CalcText::TomarAlfa},
                                  {kBeta, "BotonTomarBeta", CalcText::TomarBeta}};

// The capture button goes right under the field it fills.
void insertAfter(ScreenDef& def, const std::string& fieldName, Element button) {
    auto& el = def.elements;
    for (auto it = el.begin(); it != el.end(); ++it) {
        if (it->name == fieldName) {
            // It stays with its field, folded away with it too.
            button.fold = it->fold;
            el.insert(it + 1, std::move(button));
            return;
        }
    }
    el.push_back(std::move(button));
}

} // namespace

double tiltPitch(Acceleration a) {
    const float q = (a.y * a.y) + (a.z * a.z);
    const float t = std::sqrt(q);
    // Like sine and cosine: the arc tangent in double, rounded once, gives the same single-
    // precision value on every platform, whatever its maths library does with floats.
    const float angle =
        static_cast<float>(std::atan2(static_cast<double>(-a.x), static_cast<double>(t)));
    return static_cast<double>(angle) * 57.3;
}

float angleFromHundredths(float hundredths) {
    // Ties to even written out, so the result does not depend on the floating-point
    // environment's rounding mode.
    float n = std::round(hundredths);
    if (std::fabs(n - hundredths) == 0.5f && std::fmod(n, 2.0f) != 0.0f)
        n -= std::copysign(1.0f, hundredths);
    return std::fabs(n / 100.0f);
}

float capturedAngle(double pitch) {
    const float v = static_cast<float>(pitch) * 100.0f;
    return angleFromHundredths(v);
}

void addAngleCapture(ScreenDef& def, const CalculatorSpec& spec) {
    if (spec.tiltCaptures.empty())
        return;
    const Calc target = spec.id;
    std::vector<const char*> buttons;
    for (const TiltCaptureSpec& c : spec.tiltCaptures) {
        def.handlers[c.handler()] = [target, c](App& app) { capture(app, target, c); };
        if (!c.button)
            continue;
        for (const CaptureButton& b : kButtons) {
            if (std::string_view(b.field) != c.element())
                continue;
            insertAfter(def, b.field,
                        layout::button(b.name, calcText(b.caption), c.handler(), Style::Secondary));
            buttons.push_back(b.name);
        }
    }

    // After the calculator's own load action, which writes the fields' defaults or the user's
    // values.
    def.onLoad.push_back(kNoSensor);
    def.handlers[kNoSensor] = [buttons](App& app) {
        if (app.platform().accelerometerAvailable())
            return;
        for (const char* b : buttons)
            app.setEnabled(b, false, calcText(CalcText::SinAcelerometro));
    };
    def.onLoad.push_back(kLoad);
    def.handlers[kLoad] = bindFields;
    def.perFrame.push_back(kFrame);
    def.handlers[kFrame] = [](App& app) {
        fields(app).pitch = tiltPitch(app.platform().acceleration());
    };
}

} // namespace trinca
