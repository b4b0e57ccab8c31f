/*
 * Checks the report screen by itself: values are put straight in the preference store, a report
 * screen is loaded, and its texts, image capture, buttons, sharing and closing are examined. The
 * key impresion picks the layout and names the image, and impresionOrigen separates an ASEVL print
 * from an AS one. Values must be stored before open, because loading the screen writes the texts
 * and asks for the capture. Pressing a button needs the clock advanced by two seconds first. The
 * Report class wraps the runtime so that each test can do this in a few lines.
 */
#include "TestApp.h"
#include "calculators/CalculatorState.h"

#include <gtest/gtest.h>
#include <map>

namespace trinca {
namespace {

using test::TempDir;

// The headless application of one build kind with report values set straight in the store, as
// a print action of some calculator left them.
class Report {
  public:
    // Both folders lie under the temporary one. The app is started here, but no report code is
    // stored, so a test sets impresion itself before opening a report.
    explicit Report(BuildKind kind = BuildKind::Other) {
        RuntimeOptions o;
        o.dataFolder = dir_.path();
        o.documentsFolder = dir_.path() / "documentos";
        o.buildKind = kind;
        runtime_ = std::make_unique<HeadlessRuntime>(o);
        app().start();
    }
    App& app() { return runtime_->app(); }
    PreferenceStore& prefs() { return runtime_->prefs(); }
    const std::filesystem::path& data() const { return dir_.path(); }

    // Adds to what is stored and clears nothing: a second call replaces keys of the same name and
    // leaves the others, which lets a test lay one calculator's values over another's.
    void set(const std::map<std::string, float>& floats,
             const std::map<std::string, std::string>& strings = {}) {
        for (const auto& [k, v] : floats)
            prefs().setFloat(k, v);
        for (const auto& [k, v] : strings)
            prefs().setString(k, v);
    }
    void open(const std::string& screen) { app().loadScreen(screen); }
    std::string text(const std::string& name) { return app().text(name); }
    bool visible(const std::string& name) { return app().element(name).visible; }
    std::string screen() { return app().current()->def->name; }
    // Joins the captures with spaces, so one comparison checks their names, their number and their
    // order.
    std::string captures() {
        std::string s;
        for (const auto& c : app().captures())
            s += (s.empty() ? "" : " ") + c;
        return s;
    }
    // Flushes before reading. A file that cannot be read gives an empty text, so a search in it
    // fails as an ordinary expectation.
    std::string log() {
        app().flushLog();
        return readWholeFile(data() / HeadlessRuntime::kLogFile).value_or("");
    }

  private:
    // Declared before the runtime so that it is destroyed after it: the folder must outlast the
    // app that keeps its files there.
    TempDir dir_;
    std::unique_ptr<HeadlessRuntime> runtime_;
};

// The five results are all different, 1.5 to 5.5, so two formula blocks that swapped their figures
// would show up in the text.
const std::map<std::string, float> kASValues = {{"masaAS", 1234.5f},
                                                {"rozamientoAS", 0.3f},
                                                {"anguloA1AS", 12.5f},
                                                {"STF", 400.0f},
                                                {"LC", 2500.0f},
                                                {"alto", 2.5f},
                                                {"ancho", 1.2f},
                                                {"largo", 0.8f},
                                                {"asevl_resultado", 1.5f},
                                                {"asevt1_resultado", 2.5f},
                                                {"asevt2_resultado", 3.5f},
                                                {"asedl_resultado", 4.5f},
                                                {"asedt_resultado", 5.5f}};

TEST(ReportScreen, WritesTheTextsOfEachReportCode) {
    struct Case {
        std::string code;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> strings;
        std::string datos;
        std::string despliegue;
        std::string resultado;
    };
    // The results are stored figures, not what the inputs would give, which shows that the report
    // prints and does not compute. In the AS case the first block worked out from its own numbers
    // would be about 13.1, yet the text must end in the stored 1.5. Force inputs are shown times
    // ten: STF 400 becomes 4000 N and LC 2500 becomes 25000 N.
    const std::vector<Case> cases = {
        {"AEB",
         {{"masaAEB", 1234.5f},
          {"rozamientoAEB", 0.3f},
          {"anguloA1AEB", 12.5f},
          {"anguloa2AEB", 30.0f},
          {"LCAmarreAEB", 250.0f},
          {"resultadoAEB_valor", 1.75f}},
         {{"resultadoAEB", "2"}},
         "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1234.5\nµ = rozamiento = 0.3\nFR (daN) = LC (daN) "
         "* 10 = 2500\nα1 = 12.5\nβ = β1 = β2 = 30\n",
         "DESPLIEGUE DE LA FÓRMULA:\n \nn ≥ (1234.5 * 9,81 * (0,5 - 1 * 0,75 * 0.3)) / (250 * 10 "
         "* (cos(12.5) * sen(30) + cos(0) * sen (30) * sen(90) + 0,75 * 0.3 * sen(12.5) + 0,75 * "
         "0.3 * sen(0)))) = 1.75",
         "RESULTADO: 2"},
        {"ADD",
         {{"masaADD", 1234.5f},
          {"rozamientoADD", 0.3f},
          {"anguloA1ADD", 12.5f},
          {"anguloa2ADD", 30.0f},
          {"add_resultado", 1500.25f}},
         {{"resultadoADD", "2000"}},
         "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1234.5\nµ = rozamiento = 0.3\nα = 12.5\nβ = 30\n",
         "DESPLIEGUE DE LA FÓRMULA:\n \nFR ≥ (1234.5 * 9,81 * (0,8 – (0.3 * 0,75 * 1))) / (2 * "
         "(cos(12.5) * cos(30) + 0.3 * 0,75 * sen(12.5)) / 10 = 1500.25",
         "RESULTADO: 2000 daN"},
        {"APR",
         {{"masaAPR", 1234.5f},
          {"rozamientoAPR", 0.3f},
          {"anguloaAPR", 12.5f},
          {"angulobAPR", 30.0f},
          {"LCAmarreAPR", 250.0f},
          {"resultadoAPR_valor", 1.75f}},
         {{"resultadoAPR", "2"}},
         "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1234.5\nµ = rozamiento = 0.3\nLC(daN) = "
         "250\nα = 12.5\nβ = 30\n",
         "DESPLIEGUE DE LA FÓRMULA:\n \nn ≥ (1234.5 * 9,81 * (0,8 - 0,75 * 0.3* 1)/(2 *250 * 10 "
         "* sen(12.5 * 0,75 * 0.3 + 2 * 250 * 10 * cos(12.5) * cos(30) = 1.75",
         "RESULTADO: 2"},
        // The data text ends with the length and no line break; the blocks come in the order
        // longitudinal tipping, transverse tipping (STF, LC/2), longitudinal and transverse
        // sliding, and only block 1 writes a decimal point.
        {"AS",
         kASValues,
         {{"resultadoAS", "6"}},
         "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1234.5\nµ = rozamiento = 0.3\nSTF(daN) * 10 = "
         "4000 N \nLC(daN) * 10 = 25000 N \nα = 12.5\nAlto(m) = 2.5/ Ancho(m) = 1.2/ Largo(m) = "
         "0.8",
         "DESPLIEGUE DE LA FÓRMULA PARA EVITAR:\n \n"
         "VUELCO LONG. (Cx=0,8 y Fs=1,25) ->  ((1234.5 * 9,81) * (0.8 * 2.5 - 1 * 0.8)  / ((2 * "
         "4000 * sen(12.5) * 0.8)) * 1,25 = 1.5\n"
         "VUELCO TRANSV. (Ft=STF, Cy=0,5 y Fs=1,10) ->  ((1234.5 * 9,81) / ((2 * 4000 * "
         "sen(12.5))) * (0,5 * (2.5/1.2) – 1)) * 1,1 = 2.5\n"
         "VUELCO TRANSV. (Ft=LC/2, Cy=0,6 y Fs=1,10) ->  ((1234.5 * 9,81) / ((2 * 25000/2 * "
         "sen(12.5))) * (0,6 * (2.5/1.2) – 1)) * 1,1 = 3.5\n"
         "DESLIZ. LONG. (Cx=0,8 y Fs=1,25)-> ((0,8 - (0.3 * 1)) * 1234.5 * 9,81) / (2 * 0.3 * "
         "sen(12.5) * 400 * 10) * 1,25 = 4.5\n"
         "DESLIZ. TRANSV. (Cy=0,5 y Fs=1,10)-> ((0,5 - (0.3 * 1)) * 1234.5 * 9,81) / (2 * 0.3 * "
         "sen(12.5) * 400 * 10) * 1,10 = 5.5\n",
         "RESULTADO: 6"},
    };
    for (const auto& c : cases) {
        Report r;
        r.set(c.floats, c.strings);
        // Stored before the screen is loaded, as loading reads it to choose the texts.
        r.prefs().setString("impresion", c.code);
        r.open("Impresion" + c.code);
        EXPECT_EQ(r.text("datosIntroducidos"), c.datos) << c.code;
        EXPECT_EQ(r.text("despliegue"), c.despliegue) << c.code;
        EXPECT_EQ(r.text("resultado"), c.resultado) << c.code;
        // The whole list is compared, so a second capture on the same load would fail too.
        EXPECT_EQ(r.captures(), "impresion" + c.code + ".png@4") << c.code;
        EXPECT_NE(r.log().find("Captura pedida en... " + r.data().string() + "/impresion" + c.code +
                               ".png"),
                  std::string::npos)
            << c.code;
    }
}

// Loads four different report screens with the same stored code; the texts and the image name must
// follow the code each time.
TEST(ReportScreen, TheStoredCodeChoosesTheLayoutWhateverScreenWasLoaded) {
    for (const char* screen : {"ImpresionADD", "ImpresionAEB", "ImpresionAPR", "ImpresionAS"}) {
        Report r;
        // Only the mass is stored, so the friction and LC lines also show that a missing number
        // reads as 0.
        r.set({{"masaAPR", 777.0f}}, {{"impresion", "APR"}});
        r.open(screen);
        // rfind with position 0 can match only at the very start, so a result of 0 means the text
        // begins with these lines.
        EXPECT_EQ(r.text("datosIntroducidos")
                      .rfind("DATOS INTRODUCIDOS:\n\nm = masa(kg) = 777\n"
                             "µ = rozamiento = 0\nLC(daN) = 0\n",
                             0),
                  0u)
            << screen;
        EXPECT_EQ(r.captures(), "impresionAPR.png@4") << screen;
    }
}

// Only the code is stored, as if no calculator had handed anything over. Missing numbers are
// written as 0, while a missing result string is written as nothing.
TEST(ReportScreen, BeforeAnyPrintShowsZerosAndAnEmptyResult) {
    Report r;
    r.prefs().setString("impresion", "ADD");
    r.open("ImpresionADD");
    EXPECT_EQ(r.text("datosIntroducidos"),
              "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 0\nµ = rozamiento = 0\nα = 0\nβ = 0\n");
    // The two spaces are the gap left by the empty result between the label and the unit.
    EXPECT_EQ(r.text("resultado"), "RESULTADO:  daN");

    Report as;
    as.prefs().setString("impresion", "AS");
    as.open("ImpresionAS");
    EXPECT_EQ(as.text("resultado"), "RESULTADO: ");
    EXPECT_NE(as.text("despliegue").find("* 1,10 = 0\n"), std::string::npos);
}

// Codes are matched whole and by case, so "add" is not ADD. "ASEVL" is no report code either: that
// calculator prints under AS and is told apart by impresionOrigen.
TEST(ReportScreen, AnUnknownCodeWritesNothingShowsNoButtonsButIsStillCaptured) {
    for (const char* code : {"", "add", "ASEVL", "XYZ"}) {
        Report r;
        // Full AS values are stored, so the empty texts are due to the code and not to a lack of
        // data.
        r.set(kASValues, {{"impresion", code}});
        r.open("ImpresionAS");
        EXPECT_EQ(r.text("datosIntroducidos"), "") << code;
        EXPECT_EQ(r.text("despliegue"), "") << code;
        EXPECT_EQ(r.text("resultado"), "RESULTADO: ") << code;
        // Well past the two seconds after which a known code shows its buttons.
        r.app().advanceTime(5'000'000);
        EXPECT_FALSE(r.visible("compartir")) << code;
        EXPECT_FALSE(r.visible("cerrar")) << code;
        // The image name is built from the stored code as it stands, known or not.
        EXPECT_EQ(r.captures(), std::string("impresion") + code + ".png@4") << code;
    }
}

TEST(ReportScreen, ButtonsAppearAfterTwoSecondsAndShareStaysHiddenOnDesktops) {
    // The flag says whether the share button is expected; the close button has to appear for every
    // build kind.
    const std::pair<BuildKind, bool> cases[] = {
        {BuildKind::Other, true}, {BuildKind::Windows, false}, {BuildKind::MacOS, false}};
    for (const auto& [kind, shareShown] : cases) {
        Report r(kind);
        r.prefs().setString("impresion", "AEB");
        r.open("ImpresionAEB");
        EXPECT_FALSE(r.visible("compartir"));
        EXPECT_FALSE(r.visible("cerrar"));
        // Times are in microseconds: 1.9 s is just short of the two seconds, and the 0.2 s added
        // next crosses them, so the moment of appearing is pinned between 1.9 and 2.1 s.
        r.app().advanceTime(1'900'000);
        EXPECT_FALSE(r.visible("cerrar"));
        r.app().advanceTime(200'000);
        EXPECT_EQ(r.visible("compartir"), shareShown) << static_cast<int>(kind);
        EXPECT_TRUE(r.visible("cerrar"));
        // The sequence keeps running and keeps the same visibility.
        r.app().advanceTime(6'000'000);
        EXPECT_EQ(r.visible("compartir"), shareShown);
        EXPECT_TRUE(r.visible("cerrar"));
    }
}

TEST(ReportScreen, ShareSendsTheImageOfTheCodeStoredNow) {
    Report r;
    r.prefs().setString("impresion", "AEB");
    r.open("ImpresionAEB");
    // The share action belongs to a button that is hidden until now.
    r.app().advanceTime(2'000'000);
    r.app().userCall("CompartirCalculo");
    EXPECT_EQ(r.app().shareCount(), 1);
    EXPECT_EQ(r.app().lastShare(), std::vector<std::string>{"impresionAEB.png"});
    EXPECT_NE(r.log().find("videoPath = " + r.data().string() + "/impresionAEB.png"),
              std::string::npos);

    // The AEB report stays on screen while the stored code changes. Sharing reads the code when it
    // is pressed, so the file name becomes APR's, unlike the close target, which is settled on
    // loading.
    r.prefs().setString("impresion", "APR");
    r.app().userCall("CompartirCalculo");
    EXPECT_EQ(r.app().shareCount(), 2);
    EXPECT_EQ(r.app().lastShare(), std::vector<std::string>{"impresionAPR.png"});
}

// Loading the same report again asks for a new capture under the same name; it is neither skipped
// nor numbered.
TEST(ReportScreen, TwoReportsOfOneCodeReuseOneImageName) {
    Report r;
    r.prefs().setString("impresion", "AEB");
    r.open("ImpresionAEB");
    r.open("ImpresionAEB");
    EXPECT_EQ(r.captures(), "impresionAEB.png@4 impresionAEB.png@4");
}

TEST(ReportScreen, CloseReturnsToTheCalculatorThatPrinted) {
    struct Case {
        const char* code;
        const char* origen; // who made the "AS" print; nullptr: never written
        Calc calc;
        const char* screen;
    };
    const Case cases[] = {
        {"APR", nullptr, Calc::APR, "ScreenAPR_QN"}, {"ADD", nullptr, Calc::ADD, "ScreenADD_QN"},
        {"AEB", nullptr, Calc::AEB, "ScreenAEB_QN"}, {"AS", nullptr, Calc::AS, "ScreenAS_QN"},
        {"AS", "AS_QN", Calc::AS, "ScreenAS_QN"},    {"AS", "ASEVL", Calc::ASEVL, "ScreenASEVL"},
    };
    // A null origen leaves the key out of the store, and an AS report then goes back to
    // ScreenAS_QN, just as with "AS_QN". Only "ASEVL" leads elsewhere.
    for (const auto& c : cases) {
        Report r;
        r.prefs().setString("impresion", c.code);
        if (c.origen)
            r.prefs().setString("impresionOrigen", c.origen);
        r.open("Impresion" + std::string(c.code));
        // A code changed after loading does not move the close target.
        r.prefs().setString("impresion", "ADD");
        r.app().advanceTime(2'000'000);
        r.app().userCall("Cerrar");
        EXPECT_EQ(r.screen(), c.screen) << c.code;
        // Closing also marks the state of the calculator it returns to, so the flag is looked up
        // in the state that belongs to the expected screen.
        EXPECT_TRUE(stateOf(r.app().session(), c.calc).estasDeVuelta) << c.code;
    }
}

// An ASEVL print shares the AS code and screen but has its own keys for the two forces and for the
// result.
TEST(ReportScreen, AnASEVLPrintShowsOnlyItsOwnFigures) {
    Report r;
    r.set(kASValues, {{"impresion", "AS"}, {"impresionOrigen", "ASEVL"}, {"resultadoAS", "2"}});
    // Laid over the AS values, which stay in the store with STF 400, LC 2500 and a first result of
    // 1.5. The texts must instead show 350 * 10 = 3500 N, 1200 * 10 = 12000 N and 1.25, so any
    // figure read from an AS key is noticed.
    r.set({{"LCAmarreAS", 350.0f}, {"LCAmarreAS2", 1200.0f}, {"resultadoASEVL_valor", 1.25f}});
    r.open("ImpresionAS");
    EXPECT_EQ(r.text("datosIntroducidos"),
              "DATOS INTRODUCIDOS:\n\nm = masa(kg) = 1234.5\nµ = rozamiento = 0.3\nSTF(daN) * 10 "
              "= 3500 N \nLC(daN) * 10 = 12000 N \nα = 12.5\nAlto(m) = 2.5/ Ancho(m) = 1.2/ "
              "Largo(m) = 0.8");
    // The comparison is exact, so it also proves that the four other AS blocks are left out
    // although their results are stored.
    EXPECT_EQ(r.text("despliegue"),
              "DESPLIEGUE DE LA FÓRMULA PARA EVITAR:\n \nVUELCO LONG. (Cx=0,8 y Fs=1,25) ->  "
              "((1234.5 * 9,81) * (0.8 * 2.5 - 1 * 0.8)  / ((2 * 3500 * sen(12.5) * 0.8)) * 1,25 = "
              "1.25\n");
    EXPECT_EQ(r.text("resultado"), "RESULTADO: 2");
    // The image is named after the shared code, not after the calculator that printed.
    EXPECT_EQ(r.captures(), "impresionAS.png@4");
}

} // namespace
} // namespace trinca
