/*
 * Checks how an accelerometer reading becomes a calculator's angle: first the arithmetic alone,
 * then captures on the application's screens, then what happens when a field or the sensor is
 * absent. In the application the platform is given an acceleration, a frame takes it in, and a
 * capture handler writes the tilt, unsigned and in hundredths of a degree, to a text field and to
 * the calculator's stored angle. The frame has to come between the other two, or the capture does
 * not see the new tilt. TestApp drives the real screens; AccelerometerFailure builds bare ones.
 */
#include "calculators/AccelerometerInput.h"

#include "TestApp.h"
#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/Layout.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TempDir;
using test::TestApp;

TEST(AccelerometerInput, TiltAndCapturedAngle) {
    struct Case {
        Acceleration a;
        double pitch;
        const char* captured;
    };
    // The reading's length is divided out: (-0.34, 0.2, -0.9) is about 0.983 long, so the sine is
    // 0.346 and the angle 0.3533 rad, times 57.3 gives 20.24; the raw 0.34 would give 19.88.
    // Because the factor is 57.3, a right angle comes to 90.0066, captured as 90.01. No length at
    // all gives 0.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.0, "0"},
        {{0.0f, 0.0f, -1.0f}, 0.0, "0"}, // lying flat
        {{-0.5f, 0.0f, 0.8660254f}, 30.0022, "30"},
        {{0.5f, 0.0f, -0.8660254f}, -30.0022, "30"}, // the sign is dropped
        {{-0.34f, 0.2f, -0.9f}, 20.2445, "20.24"},
        {{1.0f, 0.0f, 0.0f}, -90.0066, "90.01"}, // above the 90 a typed angle is kept to
        {{-1.0f, 0.0f, 0.0f}, 90.0066, "90.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captured);
        double pitch = tiltPitch(c.a);
        // Too wide to tell a single precision angle from a double one, which at a right angle
        // differ by some 2.5e-6 degrees; hence the exact comparison after the loop.
        EXPECT_NEAR(pitch, c.pitch, 5e-5);
        EXPECT_EQ(formatFloat(capturedAngle(pitch)), c.captured);
    }
    // The angle is single precision, the factor 57.3 is applied in double.
    EXPECT_EQ(tiltPitch({-1.0f, 0.0f, 0.0f}), static_cast<double>(1.57079637f) * 57.3);
}

TEST(AccelerometerInput, HundredthsRoundToNearestWithTiesToEven) {
    // The halves are exact in a float, so they are true ties: 4526.5 goes down to 4526 and 4527.5
    // up to 4528. Rounding halves up would give 45.27 for the first. The sign is dropped here too,
    // so -12.5 gives 0.12.
    const std::pair<float, const char*> cases[] = {
        {4526.5f, "45.26"}, {4527.5f, "45.28"}, {3000.5f, "30"},      {3001.5f, "30.02"},
        {-12.5f, "0.12"},   {3000.22f, "30"},   {-9000.66f, "90.01"}, {-0.4f, "0"},
        {0.5f, "0"},        {1.5f, "0.02"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(formatFloat(angleFromHundredths(v)), text) << v;
}

// Each capture writes its own field and its own class's stored angle, and nothing else: no
// clamp, no computation.
TEST(AccelerometerInput, CapturesLandInTheFieldAndTheStoredAngleOfTheirClass) {
    struct Case {
        const char* menuAction;
        const char* handler;
        const char* element;
        Calc owner;
        // A pointer to member, so that the same checks read angulo or angulob as the row asks.
        float CalculatorState::*field;
        const char* otherElement;
        const char* otherText;
    };
    // On the AEB screen FijarValorB_AEB and FijarValorB have the same effect, so both are listed.
    // otherText is what the untouched angle field shows when the screen opens: 70, or 25 for the
    // second angle of AEB.
    const Case cases[] = {
        {"AbrirPantallaASED", "FijarValor", "InputAngulo", Calc::ASED, &CalculatorState::angulo,
         "InputAnguloB", "70"},
        {"AbrirPantallaASED", "FijarValorBeta", "InputAnguloB", Calc::ASED,
         &CalculatorState::angulob, "InputAngulo", "70"},
        {"AbrirPantallaAEB", "FijarValor_AEB", "InputAngulo", Calc::AEB, &CalculatorState::angulo,
         "InputAnguloB", "25"},
        {"AbrirPantallaAEB", "FijarValorB_AEB", "InputAnguloB", Calc::AEB,
         &CalculatorState::angulob, "InputAngulo", "70"},
        {"AbrirPantallaAEB", "FijarValorB", "InputAnguloB", Calc::AEB, &CalculatorState::angulob,
         "InputAngulo", "70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // A new application for each row, so that neither stored angles nor log entries of an
        // earlier capture reach the checks below.
        TestApp t;
        t.toCalculator(c.menuAction);
        // Taken before the capture: an unchanged result text afterwards shows that nothing was
        // computed.
        const std::string result = t.text("TextResultado");
        // Tilted to the full right angle on purpose: 90.01 lies above 90, so a clamp would show in
        // the field and in the stored angle.
        t.runtime().platform().setAcceleration({1.0f, 0.0f, 0.0f});
        t->advanceFrames(1);
        t->invoke(c.handler);
        EXPECT_EQ(t.text(c.element), "90.01");
        EXPECT_EQ(stateOf(t->session(), c.owner).*c.field, 90.01f);
        EXPECT_EQ(t.text(c.otherElement), c.otherText);
        EXPECT_EQ(t.text("TextResultado"), result);
        // The other class's screen was not opened, so its stored angle is still 0; a capture
        // stored under the wrong class would change it.
        const Calc other = c.owner == Calc::ASED ? Calc::AEB : Calc::ASED;
        EXPECT_EQ(stateOf(t->session(), other).*c.field, 0.0f);
        // Checked both ways: this name must be in the log after its own handler and must be
        // missing after the other ones.
        EXPECT_EQ(t.log().find("FijarValorBeta") != std::string::npos,
                  std::string(c.handler) == "FijarValorBeta");
    }
}

TEST(AccelerometerInput, OnlyTheAsedAndAebScreensCarryIt) {
    TestApp t;
    t.toMethodMenu();
    // Goes through the calculator table, so a row added there is checked as well and must not
    // carry the capture unless it is named in carries.
    for (const auto& spec : calculatorSpecs()) {
        t->loadScreen(spec.screenName());
        const auto& handlers = t->current()->def->handlers;
        const bool carries = spec.id == Calc::ASED || spec.id == Calc::AEB;
        EXPECT_EQ(t->findElement("BotonTomarAlfa") != nullptr, carries) << spec.className();
        if (carries)
            continue;
        for (const char* h :
             {"FijarValor", "FijarValorBeta", "FijarValorB", "FijarValor_AEB", "FijarValorB_AEB"})
            EXPECT_EQ(handlers.count(h), 0u) << spec.className() << " " << h;
    }
}

TEST(AccelerometerInput, TheTiltIsNotKeptWhenTheScreenChanges) {
    TestApp t;
    t.toCalculator("AbrirPantallaASED");
    // Set once only: the platform goes on reporting it, so the 0 captured further down comes from
    // the screen change, and one more frame is enough to bring 30 back.
    t.runtime().platform().setAcceleration({-0.5f, 0.0f, 0.8660254f});
    t->advanceFrames(1);
    t->userCall("AbrirAyudaAngulo");
    t->userCall("CerrarPantalla");
    t->userCall("FijarValor"); // no frame since the screen loaded
    EXPECT_EQ(t.text("InputAngulo"), "0");
    t->advanceFrames(1);
    t->userCall("FijarValor");
    EXPECT_EQ(t.text("InputAngulo"), "30");
    EXPECT_EQ(stateOf(t->session(), Calc::ASED).angulo, 30.0f);
}

// Screens without one of the two angle fields, to see how the component fails.
class AccelerometerFailure : public ::testing::Test {
  protected:
    // The load handler does nothing, so the capture behaviour on these screens comes from
    // addAngleCapture, called once the fields are in place.
    static ScreenDef screen(const std::string& name, std::vector<std::string> fields) {
        ScreenDef def;
        def.name = name;
        for (const auto& f : fields)
            def.elements.push_back(layout::field(f, "", ""));
        def.onLoad = {"Cargar"};
        def.handlers["Cargar"] = [](App&) {};
        addAngleCapture(def, calculatorSpec(Calc::ASED));
        return def;
    }

    // Registers both screens each time; name picks the one the application starts on. The frames
    // come after the acceleration so that a tilt of 20.24 is waiting when a test captures.
    void start(const std::string& name) {
        catalog.add(screen("SinAlfa", {"InputAnguloB"}));
        catalog.add(screen("SinBeta", {"InputAngulo"}));
        app =
            std::make_unique<App>(catalog, Services{prefs, platform, log, docs, dir.path()}, name);
        app->start();
        platform.setAcceleration({-0.34f, 0.2f, -0.9f});
        app->advanceFrames(2);
    }

    // The order matters: log and docs are built from dir.path(), and app, being last, is destroyed
    // before the catalog and services it was built with.
    TempDir dir;
    ScreenCatalog catalog;
    SqlitePreferenceStore prefs{":memory:", {}};
    HeadlessPlatform platform;
    DeveloperLog log{dir.path() / "log.txt", false};
    DirectoryDocumentsFolder docs{dir.path()};
    std::unique_ptr<App> app;
};

TEST_F(AccelerometerFailure, WithoutTheAlphaFieldNeitherCaptureWorks) {
    start("SinAlfa");
    // A text of its own, so that a capture of 20.24 or of 0 would be noticed; the beta capture
    // must fail although its field is there.
    app->setText("InputAnguloB", "12");
    app->invoke("FijarValor");
    app->invoke("FijarValorBeta");
    EXPECT_EQ(app->text("InputAnguloB"), "12");
    EXPECT_EQ(stateOf(app->session(), Calc::ASED).angulo, 0.0f);
    EXPECT_EQ(stateOf(app->session(), Calc::ASED).angulob, 0.0f);
    // The file is read directly here, so it has to be flushed by hand, which TestApp::log() does
    // by itself.
    log.flush();
    EXPECT_NE(readWholeFile(dir.path() / "log.txt").value_or("").find("InputAngulo"),
              std::string::npos);
}

TEST_F(AccelerometerFailure, WithoutTheBetaFieldTheAlphaCaptureStillWorks) {
    start("SinBeta");
    // Beta goes first, to show that its failure stores nothing and does not stop the alpha capture
    // that follows.
    app->invoke("FijarValorBeta");
    EXPECT_EQ(stateOf(app->session(), Calc::ASED).angulob, 0.0f);
    app->invoke("FijarValor");
    EXPECT_EQ(app->text("InputAngulo"), "20.24");
    EXPECT_EQ(stateOf(app->session(), Calc::ASED).angulo, 20.24f);
}

} // namespace
} // namespace trinca

namespace trinca {
namespace {

TEST(AccelerometerAbsent, TheCaptureButtonsAreOffWithAHint) {
    test::TestApp t;
    // Set after the application has started but before the calculator's screen opens, where the
    // state of the buttons is checked.
    t.runtime().platform().setAccelerometerAvailable(false);
    t.toCalculator("AbrirPantallaAEB");
    for (const char* b : {"BotonTomarAlfa", "BotonTomarBeta"}) {
        EXPECT_FALSE(t->element(b).enabled) << b;
        EXPECT_NE(t->element(b).hint.find("acelerómetro"), std::string::npos) << b;
    }
    // A user's call to the handler of a switched-off button is refused with an exception, and the
    // field keeps its opening 70.
    EXPECT_THROW(t->userCall("FijarValor_AEB"), InputError);
    EXPECT_EQ(t.text("InputAngulo"), "70");
}

} // namespace
} // namespace trinca
