// What only the widgets can get wrong: when editing ends, that drawing never comes back as user
// input, the capture's size and completeness, the state without an accelerometer.
#include "FullDisk.h"
#include "app/Appearance.h"
#include "calculators/CalculatorState.h"
#include "gui/AccelerometerSource.h"
#include "gui/CaptureWriter.h"
#include "gui/MainWindow.h"
#include "gui/PdfPane.h"
#include "gui/QtRuntime.h"
#include "gui/ScreenRenderer.h"
#include "gui/Theme.h"
#include "gui/VectorPicture.h"
#include "gui/WidgetInputDriver.h"
#include "gui/WrapButton.h"
#include "platform/AtomicFile.h"
#include "platform/DeveloperLog.h"
#include "platform/DocumentsFolder.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SqlitePreferenceStore.h"
#include "report/ReportPdf.h"
#include "ui/App.h"
#include "ui/Layout.h"

#include <QAccelerometer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPicture>
#include <QPushButton>
#include <QSensorBackend>
#include <QSensorBackendFactory>
#include <QSensorManager>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace trinca;

namespace {

// A screen of the test's own, drawn by the renderer into a window of phone width.
struct RenderedScreen {
    // Members are destroyed from the last to the first: the host goes with the page inside it,
    // then the renderer, then the app, and only then the store, platform, log, documents and
    // catalogue they were built on. Keep that order when adding one.
    ScreenCatalog catalog;
    // An SQLite database in memory, so no test finds preferences left by another.
    SqlitePreferenceStore prefs{":memory:", [](std::string_view) {}};
    HeadlessPlatform platform;
    DeveloperLog log;
    DirectoryDocumentsFolder documents{"."};
    std::unique_ptr<App> app;
    std::unique_ptr<ScreenRenderer> renderer;
    QWidget host;

    void start(ScreenDef def) {
        // The name is copied out before the definition is moved into the catalogue, because the
        // app still needs it as its first screen.
        const std::string name = def.name;
        catalog.add(std::move(def));
        app = std::make_unique<App>(catalog, Services{prefs, platform, log, documents, "."}, name);
        app->start();
        renderer = std::make_unique<ScreenRenderer>(*app, documents, QString());
        // Each input redraws, so the widgets show what the handlers changed in the core by the
        // time a test looks at them.
        renderer->afterInput = [this] { show(); };
        new QVBoxLayout(&host);
        show();
        host.resize(412, 600);
        host.show();
    }
    // The host takes a page only when sync() hands one over; on null the page already in the
    // layout stays where it is.
    void show() {
        if (QWidget* page = renderer->sync())
            host.layout()->addWidget(page);
    }
};

// One screen with one element of each kind the user changes, and handlers that count.
struct Fixture : RenderedScreen {
    // Runs of each handler, by its name. Reading a name that never ran adds it with 0, which is
    // what the tests compare against.
    std::map<std::string, int> calls;
    // The field's text as the core held it while "fin" ran, which shows that the text had arrived
    // before the end of editing was told.
    std::string lastEnd;

    Fixture() {
        ScreenDef def;
        def.name = "Prueba";
        def.title = "Prueba";
        def.elements = {layout::field("campo", "Campo", "fin"),
                        layout::dropdown("lista", "Lista", {"a", "b", "c"}, "eleccion"),
                        layout::checkbox("casilla", "Casilla", "marca"),
                        layout::button("boton", "Cambiar desde el núcleo", "pulsar"),
                        layout::button("otro", "Otro", "nada")};
        def.elements[0].onTextChanged = "cambio";
        // The inner lambda holds its own copy of the name, since the parameter is gone by the time
        // a handler runs. It also holds this, so a fixture has to stay where it was made.
        auto count = [this](std::string name) { return [this, name](App&) { ++calls[name]; }; };
        for (const char* h : {"cambio", "eleccion", "marca", "nada"})
            def.handlers[h] = count(h);
        def.handlers["fin"] = [this](App& a) {
            ++calls["fin"];
            lastEnd = a.text("campo");
        };
        // Changes every control from the core's side in one go, as a calculation would, with no
        // widget touched. The tests then look at which handlers ran and at what the widgets show.
        def.handlers["pulsar"] = [this](App& a) {
            ++calls["pulsar"];
            a.setText("campo", "desde el núcleo");
            a.setChecked("casilla", true);
            a.setSelected("lista", 2);
            a.element("otro").enabled = false;
            a.element("otro").hint = "Sin acelerómetro";
        };
        start(std::move(def));
    }

    // Null when the named widget is of another class, so a test that checks the pointer fails
    // there instead of using it as the wrong type.
    template <class W> W* widget(const char* name) {
        return qobject_cast<W*>(renderer->widget(name));
    }
    // A new driver for each call, over the same app and renderer: what one call leaves open, such
    // as a field being edited, has to be known to those two for the next call to see it.
    WidgetInputDriver driver() {
        return WidgetInputDriver(*app, *renderer, [] { QCoreApplication::processEvents(); });
    }
};

// A sensor backend that reads whatever the test sets.
// The whole window over a fresh data folder, started and drawn, as a user first sees it.
struct LiveWindow {
    // The folder comes first because the runtime is built from its path and the window from the
    // runtime. On the way out the window and the runtime are gone before the folder is removed.
    QTemporaryDir data;
    QtRuntime runtime{{data.path().toStdString(), {}, BuildKind::Other, false, false}};
    MainWindow window{runtime, true};
    App& app = runtime.app();

    LiveWindow() {
        window.show();
        app.start();
        settle();
    }
    // The first refresh draws the core's state, the events then carry out layout and whatever was
    // posted, and the second refresh draws what those events changed.
    void settle() {
        window.refresh();
        QCoreApplication::processEvents();
        window.refresh();
    }
};

// Qt makes the backend through the factory, so a test has no object to set values on: they are
// static and are set beforehand. They are read in start() alone, so a value changed later shows
// only after another start.
class FakeAccelerometer : public QSensorBackend {
  public:
    static inline qreal x = 0, y = 0, z = 0;
    explicit FakeAccelerometer(QSensor* sensor) : QSensorBackend(sensor) {
        // The backend is given its own member to report through, so the reading lives exactly as
        // long as the backend.
        setReading<QAccelerometerReading>(&reading_);
        addDataRate(50, 50);
    }
    // Publishes one reading at once, with no timer: whoever starts the sensor has a value without
    // waiting for events.
    void start() override {
        reading_.setX(x);
        reading_.setY(y);
        reading_.setZ(z);
        newReadingAvailable();
    }
    void stop() override {}

  private:
    QAccelerometerReading reading_;
};

class FakeFactory : public QSensorBackendFactory {
  public:
    QSensorBackend* createBackend(QSensor* sensor) override {
        return new FakeAccelerometer(sensor);
    }
};

} // namespace

// QtTest finds the private slots through moc, which is why the .moc file is included at the end. A
// slot ending in _data is not a test: it fills the table for the slot of the same name, which then
// runs once for each row.
class WidgetTest : public QObject {
    Q_OBJECT
  private slots:
    void editingEnds_data();
    void editingEnds();
    void focusLossWithoutChangeDoesNotEndEditing();
    void leavingAFieldEndsItsEditingOnce();
    void aTapOnANumberFieldSelectsItsText();
    void everyThemeKeepsItsContrast_data();
    void everyThemeKeepsItsContrast();
    void theWindowFollowsTheSystemSchemeWhileOpen();
    void aReportPictureIsLightInEveryTheme_data();
    void aReportPictureIsLightInEveryTheme();
    void coreChangesRaiseNoUserEvents();
    void disabledControlShowsItsHint();
    void rowsAreKeptAndRewrittenInPlace();
    void helpsSitBesideTheirFieldsAndUnusedFieldsFoldAway();
    void pdfZoomsByDoubleTapAndCtrlWheelKeepingThePictureMeanwhile();
    void captureIsFourTimesTheWidgetAndCompleteWhenReported();
    void captureOfAnAreaIsCroppedToIt();
    void aSecondCaptureToTheSameFileComesAfterTheFirstAndWins();
    void bandedPngIsThePictureDrawnWhole_data();
    void bandedPngIsThePictureDrawnWhole();
    void reportPdfHasTheAnswerFirstInTextAnotherReaderReads();
    void reportFilesAreCompleteWhenShared();
    void reportFilesThatCannotBeWrittenAreSaidAndNeverSharedStale();
    void drawingsOpenThroughTheirLibrary();
    // Slots run in the order declared here, so this one looks for a sensor before the next one
    // registers a backend.
    void noAccelerometerMeansNoReadings();
    void accelerometerReadsInG();
};

void WidgetTest::editingEnds_data() {
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("Return") << true;
    QTest::newRow("pérdida del foco") << false;
}

void WidgetTest::editingEnds() {
    QFETCH(bool, byReturn);
    Fixture f;
    // A widget has the keyboard focus only in the active window. Without this, setFocus() would
    // just be remembered and no focus-in or focus-out would come.
    QApplication::setActiveWindow(&f.host);
    auto* edit = f.widget<QLineEdit>("campo");
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "2,5");
    QCOMPARE(f.calls["cambio"], 3); // one per key, as the user typed
    QCOMPARE(f.calls["fin"], 0);
    // Return ends the editing with the focus still in the field; moving to the list ends it by the
    // focus-out. Either way "fin" has to run once, with the whole text.
    if (byReturn)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        f.widget<QComboBox>("lista")->setFocus();
    QCOMPARE(f.calls["fin"], 1);
    QCOMPARE(f.lastEnd, std::string("2,5"));
}

void WidgetTest::focusLossWithoutChangeDoesNotEndEditing() {
    Fixture f;
    QApplication::setActiveWindow(&f.host);
    auto* edit = f.widget<QLineEdit>("campo");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return); // Return always ends editing
    f.widget<QComboBox>("lista")->setFocus();
    edit->setFocus();
    f.widget<QComboBox>("lista")->setFocus();
    // The one call is from Return, pressed with nothing typed. The two departures after it add
    // none, since the text did not change in between.
    QCOMPARE(f.calls["fin"], 1);
}

// The core ends the field's editing before the next action; the window's own focus-out, before
// or after that action, runs the end of editing only when the core has not.
void WidgetTest::leavingAFieldEndsItsEditingOnce() {
    Fixture f;
    QApplication::setActiveWindow(&f.host);
    auto* edit = f.widget<QLineEdit>("campo");
    // The driver leaves the focus in the field and its editing open, which the next line checks;
    // the rest of the test depends on that state.
    f.driver().edit("campo", "7");
    QCOMPARE(edit, QApplication::focusWidget());
    f.driver().call("nada"); // a scripted click moves no focus: the core ends the editing
    QCOMPARE(f.calls["fin"], 1);
    QCOMPARE(f.lastEnd, std::string("7"));
    f.widget<QComboBox>("lista")->setFocus(); // the late focus-out
    QCOMPARE(f.calls["fin"], 1);
    f.driver().edit("campo", "8");
    // The other order: here the focus-out ends the editing, bringing the count to 2, and the two
    // actions that follow must not end it a third time.
    f.widget<QComboBox>("lista")->setFocus(); // the focus-out first
    f.driver().select("lista", 1);
    f.driver().check("casilla", true);
    QCOMPARE(f.calls["fin"], 2);
    QCOMPARE(f.lastEnd, std::string("8"));
    // Only the driver's choice of entry 1 counts; giving the list the focus, done twice above,
    // chooses nothing.
    QCOMPARE(f.calls["eleccion"], 1);
}

void WidgetTest::aTapOnANumberFieldSelectsItsText() {
    Fixture f;
    QApplication::setActiveWindow(&f.host);
    f.app->setText("campo", "1000");
    // The text was set straight in the core, not through an input, so nothing has redrawn yet and
    // the widget would still be empty when clicked.
    f.show();
    auto* edit = f.widget<QLineEdit>("campo");
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QCoreApplication::processEvents();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QString("1000")); // the first key replaces the value
}

namespace {
// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Each channel is first
// made linear: a straight line near black, a power curve above it. The weights add up to 1, with
// green counting most.
double luminance(const char* colour) {
    const QColor c{QString::fromLatin1(colour)};
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The lighter colour always goes on top, so the order of the arguments does not matter. Black and
// white give 1.05 / 0.05 = 21, and two equal colours give 1.
double contrast(const char* a, const char* b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

void WidgetTest::everyThemeKeepsItsContrast_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("claro") << false << false;
    QTest::newRow("oscuro") << true << false;
    QTest::newRow("alto contraste") << false << true;
    QTest::newRow("alto contraste con el sistema oscuro") << true << true;
}

// Text at least 7:1 on what it stands on, outlines and the focus ring at least 3:1.
void WidgetTest::everyThemeKeepsItsContrast() {
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    const Palette& p = Theme::palette({dark, highContrast});
    // One row for each colour and each ground it stands on, as the same text colour can pass on
    // the page and fail in a field. Nothing here is derived from the palette: a new colour, or an
    // old one put on a new ground, is checked only once it has a row.
    const struct {
        const char* what;
        const char* front;
        const char* back;
        double least;
    } pairs[] = {
        {"texto", p.texto, p.fondo, 7},
        {"texto en un campo", p.texto, p.superficie, 7},
        {"leyenda", p.leyenda, p.fondo, 7},
        {"leyenda en un campo", p.leyenda, p.superficie, 7},
        {"leyenda en la barra", p.leyenda, p.fondoResultado, 7},
        {"leyenda en un plegado", p.leyenda, p.plegable, 7},
        {"pista", p.pista, p.fondo, 7},
        {"error", p.error, p.fondo, 7},
        {"error en el campo", p.error, p.fondoError, 7},
        {"texto en el campo con error", p.texto, p.fondoError, 7},
        {"título y enlace", p.acento, p.fondo, 7},
        {"botón secundario", p.acento, p.superficie, 7},
        {"enlace en la barra", p.acento, p.fondoResultado, 7},
        {"botón", p.acentoTexto, p.acento, 7},
        {"botón pulsado", p.acentoTexto, p.acentoPulsado, 7},
        {"resultado", p.resultado, p.fondoResultado, 7},
        {"barra de título", p.barraTexto, p.barra, 7},
        {"aviso", p.notaTexto, p.nota, 7},
        {"borde de campo", p.borde, p.superficie, 3},
        {"borde sobre la página", p.borde, p.fondo, 3},
        {"botón sobre la página", p.acento, p.fondo, 3},
        {"borde del resultado", p.bordeResultado, p.fondoResultado, 3},
        {"anillo del foco", p.foco, p.acento, 3},
    };
    // The first pair below its limit ends the test for that theme, so later pairs go unreported
    // until it passes. The message gives both colours and the ratio to two decimals.
    for (const auto& pair : pairs)
        QVERIFY2(contrast(pair.front, pair.back) >= pair.least,
                 qPrintable(QString("%1: %2 sobre %3 da %4:1")
                                .arg(pair.what, pair.front, pair.back)
                                .arg(contrast(pair.front, pair.back), 0, 'f', 2)));
}

namespace {
// The application's theme for one test; the others run without one.
struct AppliedLook {
    explicit AppliedLook(Theme::Look look) { Theme::apply(*qApp, look); }
    // qApp outlives the test, so the look has to be taken off again. A palette with an empty
    // resolve mask sets no colour of its own, which makes Qt go back to the platform's palette.
    ~AppliedLook() {
        qApp->setStyleSheet(QString());
        QPalette none;
        none.setResolveMask(0);
        qApp->setPalette(none);
    }
};
QColor colour(const char* name) {
    return QColor(QLatin1String(name));
}
} // namespace

// The desktop turns dark while the window is open, and light again; a window given its scheme
// on the command line keeps it.
void WidgetTest::theWindowFollowsTheSystemSchemeWhileOpen() {
    AppliedLook applied({});
    LiveWindow live;
    live.window.setLook({});
    // The lambda given to the window holds this by reference, so changing the variable stands for
    // the desktop changing its scheme.
    bool dark = false;
    live.window.followSystemScheme([&] { return dark; });
    // The event is sent, not posted: the window has dealt with it when sendEvent() returns, and
    // the palette can be read at once.
    auto themeChanges = [&] {
        QEvent change(QEvent::ThemeChange);
        QApplication::sendEvent(&live.window, &change);
        return qApp->palette().color(QPalette::Window);
    };
    const QColor light = colour(Theme::palette({}).fondo);
    const QColor night = colour(Theme::palette({true, false}).fondo);
    dark = true;
    QCOMPARE(themeChanges(), night);
    // The platform's own palette is read under the application's, which stays.
    QVERIFY(!Theme::systemPrefersDark(*qApp));
    QCOMPARE(qApp->palette().color(QPalette::Window), night);
    dark = false;
    QCOMPARE(themeChanges(), light);
    // With no function to ask, the window stops following: the variable says dark again and the
    // same event leaves the light palette in place.
    live.window.followSystemScheme({});
    dark = true;
    QCOMPARE(themeChanges(), light);
}

void WidgetTest::aReportPictureIsLightInEveryTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("oscuro") << true << false;
    QTest::newRow("alto contraste") << false << true;
}

// The picture that is shared and printed is the light one, as the page draws it; the screen
// keeps its theme.
void WidgetTest::aReportPictureIsLightInEveryTheme() {
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    const Theme::Look look{dark, highContrast};
    AppliedLook applied(look);
    LiveWindow live;
    live.window.setLook(look);
    // The stored setting has to say the same as the look given to the window, or the two would
    // disagree about high contrast.
    live.app.prefs().setInt(kHighContrastKey, highContrast ? 1 : 0);
    auto settle = [&] { live.settle(); };
    WidgetInputDriver driver(live.app, live.window.renderer(), settle);
    // The way a user gets there: main menu, calculations, the ADD screen, and then its report,
    // which is what writes the picture.
    for (const char* h :
         {"AbrirMenuPrincipal", "OpcionCalculo", "AbrirPantallaADD", "ImpresionADD"})
        driver.call(h);
    // The picture is written apart from the call that asks for it; reading the file before this
    // could find none, or half of one.
    live.window.flushCaptures();
    const QImage png(live.data.filePath("impresionADD.png"));
    QVERIFY(!png.isNull());
    // A point close to the corner, clear of the text, so it holds the page's background: the light
    // theme's, although the window is dark or in high contrast.
    QCOMPARE(png.pixelColor(2, 2), colour(Theme::palette({}).fondo));
    QWidget* page = live.window.renderer().widget("tituloInforme");
    QVERIFY(page);
    settle();
    QCOMPARE(page->palette().color(QPalette::Window), colour(Theme::palette(look).fondo));
}

void WidgetTest::coreChangesRaiseNoUserEvents() {
    Fixture f;
    f.driver().call("pulsar");
    QCOMPARE(f.calls["pulsar"], 1);
    // The core notified the list and the check box once; drawing the change adds nothing.
    QCOMPARE(f.calls["eleccion"], 1);
    QCOMPARE(f.calls["marca"], 1);
    // Setting the text from the core does not count as typing. If the redraw let the line edit's
    // own change signal through, this would be 1.
    QCOMPARE(f.calls["cambio"], 0);
    QCOMPARE(f.widget<QComboBox>("lista")->currentIndex(), 2);
    QVERIFY(f.widget<QCheckBox>("casilla")->isChecked());
    QCOMPARE(f.widget<QLineEdit>("campo")->text(), QString("desde el núcleo"));
    // The user's choice of the same entry changes nothing; another one notifies once more.
    f.driver().select("lista", 2);
    QCOMPARE(f.calls["eleccion"], 1);
    f.driver().select("lista", 0);
    QCOMPARE(f.calls["eleccion"], 2);
    QCOMPARE(f.app->current()->find("lista")->selected, 0);
}

void WidgetTest::disabledControlShowsItsHint() {
    Fixture f;
    f.driver().call("pulsar");
    auto* other = f.widget<QPushButton>("otro");
    QVERIFY(!other->isEnabled());
    // The hint is a label of its own next to the button, with no name to ask for, so it is looked
    // for by its text under their common parent.
    auto hints = other->parentWidget()->findChildren<QLabel*>();
    bool shown = std::any_of(hints.begin(), hints.end(), [](QLabel* l) {
        return l->isVisible() && l->text() == "Sin acelerómetro";
    });
    QVERIFY(shown);
    // The driver refuses a disabled control with an exception, as a user could not press it
    // either, and the handler must not have run before the refusal.
    QVERIFY_THROWS_EXCEPTION(InputError, f.driver().call("nada"));
    QCOMPARE(f.calls["nada"], 0);
}

// A search list: typing narrows the rows; "otra" puts other rows in. The row click records the
// text of the row touched.
struct RowsFixture : RenderedScreen {
    // Set from the row's text, which differs from the label the button shows: "uno" against "Fila
    // uno". It tells which row of the core was touched, whatever widget stood for it.
    std::string touched;

    RowsFixture() {
        ScreenDef def;
        def.name = "Filas";
        def.title = "Filas";
        def.elements = {layout::field("buscar", "Buscar", "", false), layout::rowList("filas")};
        def.elements[0].onTextChanged = "filtrar";
        // Fills the list as the screen loads: the search is still empty, an empty text is found in
        // every word, and all four rows go in.
        def.onLoad = {"filtrar"};
        def.handlers["filtrar"] = [](App& a) {
            const std::string search = a.text("buscar");
            a.clearRows("filas");
            // "o" keeps uno, dos and cuatro. "otra" is not searched for: it lets only "dos"
            // through and gives that row the text "cinco" under the label "Fila dos", so the list
            // holds a row that was not there before.
            for (const char* t : {"uno", "dos", "tres", "cuatro"})
                if (search == "otra" ? std::string(t) == "dos"
                                     : std::string(t).find(search) != std::string::npos)
                    a.addRow("filas", Row{search == "otra" ? std::string("cinco") : t, "tocar",
                                          std::string("Fila ") + t, "código"});
        };
        def.handlers["tocar"] = [this](App& a) { touched = a.activeRow()->text; };
        start(std::move(def));
    }
    std::vector<QWidget*> rows() { return renderer->rowWidgets("filas"); }
    // Counts hidden buttons too, so it goes up whenever a row gets a new widget instead of one
    // already made.
    int made() { return int(host.findChildren<WrapButton*>().size()); }
};

void WidgetTest::rowsAreKeptAndRewrittenInPlace() {
    RowsFixture f;
    WidgetInputDriver driver(*f.app, *f.renderer, [] { QCoreApplication::processEvents(); });
    const std::vector<QWidget*> all = f.rows();
    QCOMPARE(all.size(), std::size_t(4));
    auto* first = static_cast<WrapButton*>(all[0]);
    QCOMPARE(first->wrappedText(), QString("Fila uno"));
    QCOMPARE(first->detail(), QString("código"));

    // Narrowed: the same widgets, named after where they are now; a touch goes to that row.
    driver.edit("buscar", "o");
    // "tres" has no "o", so the third widget is hidden and the fourth moves up to third place. Row
    // names count from 1, hence "filas/3", and row 3 now has to reach "cuatro".
    QCOMPARE(f.rows(), (std::vector<QWidget*>{all[0], all[1], all[3]}));
    QVERIFY(all[2]->isHidden());
    QCOMPARE(all[3]->objectName(), QString("filas/3"));
    driver.row("filas", 3);
    QCOMPARE(f.touched, std::string("cuatro"));

    // Back to all of them, and then other rows: nothing is made again.
    driver.edit("buscar", "");
    QCOMPARE(f.rows(), all);
    driver.edit("buscar", "otra");
    // The single new row takes over the first widget, whose label goes from "Fila uno" to "Fila
    // dos". The count below is still 4, so nothing was made for it.
    QCOMPARE(f.rows(), std::vector<QWidget*>{all[0]});
    QCOMPARE(first->wrappedText(), QString("Fila dos"));
    QCOMPARE(f.made(), 4);
    driver.row("filas", 1);
    QCOMPARE(f.touched, std::string("cinco"));
}

void WidgetTest::helpsSitBesideTheirFieldsAndUnusedFieldsFoldAway() {
    LiveWindow live;
    MainWindow& window = live.window;
    App& app = live.app;
    auto settle = [&] { live.settle(); };
    WidgetInputDriver driver(app, window.renderer(), settle);
    for (const char* h : {"AbrirMenuPrincipal", "OpcionCalculo", "AbrirPantallaAPR"})
        driver.call(h);
    QCOMPARE(app.current()->def->name, std::string("ScreenAPR_QN"));

    // The "?" of a field: a touch target on the field's line that names its help.
    auto* help = window.findChild<QPushButton*>("BotonAbrirAyudaMasa");
    auto* masa = window.findChild<QLineEdit*>("InputMasa");
    QVERIFY(help && masa && help->isVisible());
    // 48 pixels each way is the least a finger is given to hit, even though the mark itself is one
    // character.
    QVERIFY(help->width() >= 48 && help->height() >= 48);
    QCOMPARE(help->accessibleName(), QString("Ayuda: masa de la carga"));
    // The field and the mark need not share a parent, so both are brought to the window's
    // coordinates before they are compared.
    const QRect field(masa->mapTo(&window, QPoint()), masa->size());
    const QRect mark(help->mapTo(&window, QPoint()), help->size());
    QVERIFY(mark.left() > field.right());
    // On the same line means that the field's middle falls between the top and the bottom of the
    // mark; their edges need not match.
    QVERIFY(mark.top() < field.center().y() && field.center().y() < mark.bottom());

    // Unused fields are there, folded away; typing into one opens the fold first.
    auto* ancho = window.findChild<QLineEdit*>("InputAncho");
    auto* fold = window.findChild<QPushButton*>("desplegar_noUsados");
    QVERIFY(ancho && fold);
    QVERIFY(!ancho->isVisible() && fold->isVisible());
    QVERIFY(!window.onscreen("InputAncho"));
    // The driver opens the fold by itself before typing, as the field could not be reached
    // otherwise. The core reads the decimal comma, so "2,5" is kept as 2.5.
    driver.type("InputAncho", "2,5");
    QVERIFY(ancho->isVisible());
    QCOMPARE(stateOf(app.session(), Calc::APR).ancho, 2.5f);
    QTest::mouseClick(fold, Qt::LeftButton);
    QVERIFY(!ancho->isVisible());

    // The "?" runs the help's action.
    QTest::mouseClick(help, Qt::LeftButton);
    // A click sent straight to the widget does not go through the driver, so the new screen has to
    // be drawn here.
    settle();
    QCOMPARE(app.current()->def->name, std::string("AyudaMasaAPR"));
}

void WidgetTest::pdfZoomsByDoubleTapAndCtrlWheelKeepingThePictureMeanwhile() {
    // TRINCA_DOCUMENTOS may name the built documents, for a picture of a real sheet.
    const QByteArray shipped = qgetenv("TRINCA_DOCUMENTOS");
    DirectoryDocumentsFolder documents{shipped.isEmpty() ? TRINCA_TEST_FIXTURES "/documents"
                                                         : shipped.toStdString()};
    PdfPane pane(documents);
    pane.resize(380, 620);
    // Named through QWidget because the pane's own show(), which takes a document, hides the one
    // without arguments.
    pane.QWidget::show();
    pane.show(PdfDocument{"", "FQN-ME-016-QNA-VI.pdf", 0});
    // Tries again while events run, for a limited time, so the test does not depend on the pages
    // being there as soon as show() returns.
    QTRY_VERIFY(pane.pageCount() > 0);
    QCoreApplication::processEvents();
    QVERIFY(pane.fitted());
    const double fit = pane.zoom();
    QCOMPARE(fit, pane.fitZoom());
    QWidget* viewport = pane.view()->viewport();
    const QPoint middle = viewport->rect().center();

    // A double tap looks twice as close; the page as drawn stays in sight, scaled, meanwhile.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, middle);
    QVERIFY(!pane.fitted());
    QCOMPARE(pane.zoom(), 2 * fit);
    auto stills = viewport->findChildren<QLabel*>();
    // The page fitted the width, so at twice the zoom its still picture has to be wider than the
    // viewport. A visible label that wide is the old drawing, scaled up while the sharp one is
    // prepared.
    QVERIFY(std::any_of(stills.begin(), stills.end(), [&](QLabel* l) {
        return l->isVisible() && l->width() > viewport->width();
    }));
    // Only when a folder is named in the environment: waits for the sharper drawing to arrive and
    // saves a picture to look at. It checks nothing.
    if (const QByteArray out = qgetenv("TRINCA_CAPTURAS"); !out.isEmpty()) {
        QTest::qWait(2000);
        pane.grab().save(QString::fromLocal8Bit(out) + "/visor-ampliado.png");
    }
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, middle);
    QVERIFY(pane.fitted());
    QCOMPARE(pane.zoom(), fit);

    // Ctrl + wheel zooms; the wheel alone scrolls.
    QWheelEvent up(QPointF(middle), viewport->mapToGlobal(QPointF(middle)), {}, {0, 120},
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &up);
    QVERIFY(pane.zoom() > fit * 1.2);
    QVERIFY(!pane.fitted());
}

void WidgetTest::captureIsFourTimesTheWidgetAndCompleteWhenReported() {
    QTemporaryDir dir;
    QWidget widget;
    auto* label = new QLabel("Informe", &widget);
    label->move(10, 10);
    // Odd sizes on purpose of the sums below: 103 by 57 at four times is 412 by 228, multiplied
    // again by the screen's pixel ratio.
    widget.resize(103, 57);
    widget.show();
    CaptureWriter writer;
    const QString path = dir.filePath("captura.png");
    writer.capture(&widget, path, 4);
    QVERIFY(writer.pending(path));
    QSize seen;
    bool called = false;
    // The file is opened inside the callback, not after waitAll(), so a notice that came before
    // the file was whole would be caught by the size.
    writer.whenWritten(path, [&] {
        called = true;
        seen = QImage(path).size(); // the whole file is there when the share would go out
    });
    writer.waitAll();
    QVERIFY(called);
    QCOMPARE(seen, QSize(412, 228) * widget.devicePixelRatioF());
    QVERIFY(!writer.pending(path));
    // The picture is the only file in the folder: nothing used while writing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"captura.png"});
}

void WidgetTest::captureOfAnAreaIsCroppedToIt() {
    QTemporaryDir dir;
    QWidget widget;
    widget.resize(103, 57);
    widget.show();
    CaptureWriter writer;
    const QString path = dir.filePath("recorte.png");
    // The area is in the widget's own coordinates and is scaled like the rest: 50 by 30 becomes
    // 200 by 120.
    writer.capture(&widget, path, 4, QRect(10, 20, 50, 30));
    writer.waitAll();
    QCOMPARE(QImage(path).size(), QSize(200, 120) * widget.devicePixelRatioF());
}

void WidgetTest::aSecondCaptureToTheSameFileComesAfterTheFirstAndWins() {
    QTemporaryDir dir;
    QWidget widget;
    widget.resize(103, 57);
    widget.show();
    CaptureWriter writer;
    const QString path = dir.filePath("captura.png");
    int written = 0;
    writer.capture(&widget, path, 4);
    writer.whenWritten(path, [&] { ++written; });
    // The new size tells the two captures apart in the finished file: the first would be 412 by
    // 228, the second is 244 by 132.
    widget.resize(61, 33);
    writer.capture(&widget, path, 4);
    // Whoever waits for the file waits for the last capture, and the file is that one.
    QSize seen;
    writer.whenWritten(path, [&] {
        ++written;
        seen = QImage(path).size();
    });
    writer.waitAll();
    // Both callbacks ran, once each: the second capture does not drop those who were already
    // waiting for the first.
    QCOMPARE(written, 2);
    QCOMPARE(seen, QSize(244, 132) * widget.devicePixelRatioF());
    QVERIFY(!writer.pending(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"captura.png"});
}

void WidgetTest::bandedPngIsThePictureDrawnWhole_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("bandRows");
    // The rows cover the edges of the division: 301 rows in bands of 64 are four full ones and a
    // last one of 45; 5 in bands of 2 leave a last one of 1; 64 in 64 are a single band; and a
    // band of one row gives 130 of them.
    QTest::newRow("bands and a short last one") << QSize(37, 301) << 1.0 << 64;
    QTest::newRow("one pixel wide") << QSize(1, 5) << 1.0 << 2;
    QTest::newRow("exactly one band") << QSize(200, 64) << 1.0 << 64;
    QTest::newRow("bands of one row, scaled") << QSize(90, 130) << 2.0 << 1;
}

// Drawn band by band on several threads, filtered in place and written piece by piece, the file
// must hold exactly the picture drawn whole.
void WidgetTest::bandedPngIsThePictureDrawnWhole() {
    QFETCH(QSize, pixels);
    QFETCH(double, scale);
    QFETCH(int, bandRows);
    QPicture picture;
    {
        // The inner block ends the painter, and with it the recording, before the picture is
        // played back.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(2, 3, 20, 40), QColor(200, 30, 40));
        p.setBrush(QColor(20, 120, 220));
        p.drawEllipse(QRectF(5, 30, 30, 70));
        p.setPen(QPen(QColor(10, 160, 60), 3));
        // The diagonal runs through every band at a slant with smoothed edges, so a band drawn one
        // row off, or cut at its edge, changes pixels.
        p.drawLine(QPointF(0, 0), QPointF(pixels.width(), pixels.height()));
    }
    // The comparison below is exact, so the background, the scale and the smoothing here have to
    // match those writeBanded() uses; change them together.
    const auto draw = [&](QImage& image) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        p.drawPicture(0, 0, picture);
    };
    QImage whole(pixels, QImage::Format_RGBX8888);
    draw(whole);
    QTemporaryDir dir;
    const QString path = dir.filePath("bandas.png");
    QVERIFY(CaptureWriter::writeBanded(picture, pixels, scale, path, bandRows));
    const QImage read(path);
    QCOMPARE(read.size(), pixels);
    // Both are brought to three bytes a pixel first, because the format the file is read in need
    // not be the one it was drawn in, and the unused fourth byte is no part of the picture.
    QVERIFY(read.convertToFormat(QImage::Format_RGB888) ==
            whole.convertToFormat(QImage::Format_RGB888));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"bandas.png"});
}

void WidgetTest::reportPdfHasTheAnswerFirstInTextAnotherReaderReads() {
    QTemporaryDir dir;
    ReportDocument report;
    // The data stands before the words here, yet the words are looked for on page 1 and the data
    // on page 2: the order on paper comes from the kind of block. The empty advice is there to
    // show that a block without text does no harm to the count of pages.
    report.blocks = {
        {ReportBlockKind::Title, "Informe de cálculo de amarres"},
        {ReportBlockKind::Data, "DATOS INTRODUCIDOS:\n\nµ = rozamiento = 0.45"},
        {ReportBlockKind::Words, "Se necesitan 4 trincas diagonales de LC ≥ 2 000 daN"},
        {ReportBlockKind::Advice, ""}};
    const QString path = dir.filePath("impresionADD.pdf");
    // An older file is already in place, so the write has to replace it, and the listing below
    // shows that it leaves nothing else behind.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("viejo");
    old.close();
    // Holds the report by reference, so the second call, further down, writes it with the block
    // added in between.
    const auto write = [&] {
        writeFileAtomic(path.toStdString(), reportPdf(report, {7, std::string(64, 'a')}, 0));
    };
    write();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"impresionADD.pdf"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));

    // Qt's PDF module reads the file independently of the code that wrote it, so text found here
    // can also be searched and copied in a viewer.
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    // The answer on the first page, the data on the next.
    QCOMPARE(pdf.pageCount(), 2);
    const QSizeF a4 = pdf.pagePointSize(0);
    // A4 is 210 by 297 mm, which at 72 points to the inch is 595.3 by 841.9.
    QVERIFY(qAbs(a4.width() - 595.3) < 1 && qAbs(a4.height() - 841.9) < 1);
    const QString text = pdf.getAllText(0).text();
    QVERIFY2(text.contains("Informe de cálculo de amarres"), qPrintable(text));
    QVERIFY2(text.contains("LC ≥ 2 000 daN"), qPrintable(text));
    QVERIFY2(text.contains("Entrada 7 del historial · registro aaaaaaaa"), qPrintable(text));
    QVERIFY2(text.contains("Página 1 de 2"), qPrintable(text));
    const QString data = pdf.getAllText(1).text();
    QVERIFY2(data.contains("µ = rozamiento = 0.45"), qPrintable(data));

    // A long report runs on to further pages instead of off the first one.
    report.blocks.push_back({ReportBlockKind::Notes, std::string(200, 'x') + "\n" + [] {
                                 std::string s;
                                 for (int i = 0; i < 150; ++i)
                                     s += "línea\n";
                                 return s;
                             }()});
    write();
    QPdfDocument longer;
    QCOMPARE(longer.load(path), QPdfDocument::Error::None);
    QVERIFY(longer.pageCount() >= 3);
}

void WidgetTest::reportFilesAreCompleteWhenShared() {
    LiveWindow live;
    QtRuntime& runtime = live.runtime;
    MainWindow& window = live.window;
    App& app = live.app;
    auto settle = [&] { live.settle(); };
    // What the share sheet would receive, looked at the moment it is handed over.
    QStringList seen;
    // The runtime's own handler is kept and called at the end of the new one, so sharing goes on
    // as usual after the files were looked at.
    auto share = runtime.platform().onShare;
    runtime.platform().onShare = [&](const std::vector<std::string>& paths) {
        for (const auto& p : paths) {
            QFile f(QString::fromStdString(p));
            const bool open = f.open(QIODevice::ReadOnly);
            const QByteArray bytes = open ? f.readAll() : QByteArray();
            // The end of a file is what a half-done write lacks: a PDF closes with %%EOF, a PNG
            // with its IEND chunk.
            const bool whole = p.ends_with(".pdf")
                                   ? bytes.trimmed().endsWith("%%EOF")
                                   : bytes.endsWith(QByteArray("IEND\xae\x42\x60\x82"));
            seen << QString::fromStdString(p).section('/', -1) + (whole ? " entero" : " a medias");
        }
        share(paths);
    };
    WidgetInputDriver driver(app, window.renderer(), settle);
    for (const char* h :
         {"AbrirMenuPrincipal", "OpcionCalculo", "AbrirPantallaADD", "ImpresionADD"})
        driver.call(h);
    // The app's time is moved on by hand instead of being waited for; this does not go through the
    // driver, so the screen is settled afterwards.
    app.advanceTime(2'100'000);
    settle();
    driver.call("CompartirPDF");
    driver.call("CompartirCalculo");
    window.captures().waitAll();
    // One entry for each share, in the order asked for, each with its file already whole at that
    // moment.
    QCOMPARE(seen, (QStringList{"impresionADD.pdf entero", "impresionADD.png entero"}));
}

// The disk fills up between two prints: the second one's image and PDF cannot be written. The
// report says so at once and the previous print's files are not there to be shared as this
// one's. (The log cannot grow on that disk either; what it says is tested without a window.)
void WidgetTest::reportFilesThatCannotBeWrittenAreSaidAndNeverSharedStale() {
    LiveWindow live;
    QTemporaryDir& data = live.data;
    MainWindow& window = live.window;
    App& app = live.app;
    auto settle = [&] { live.settle(); };
    WidgetInputDriver driver(app, window.renderer(), settle);
    for (const char* h :
         {"AbrirMenuPrincipal", "OpcionCalculo", "AbrirPantallaADD", "ImpresionADD"})
        driver.call(h);
    // The first print has to be on disk before the disk fills, or the absence of its files at the
    // end would prove nothing.
    window.flushCaptures();
    const QString png = data.filePath("impresionADD.png");
    const QString pdf = data.filePath("impresionADD.pdf");
    QVERIFY(QFileInfo(png).size() > 0 && QFileInfo(pdf).size() > 0);
    app.advanceTime(2'100'000);
    settle();
    driver.call("Cerrar");
    {
        // The disk is full only while this object lives. The flush has to stay inside the block,
        // or the picture might be written after there is room again.
        test::FullDisk full;
        // Another mass makes the second print a different calculation, for which the first one's
        // files would be the wrong answer.
        driver.type("InputMasa", "9999");
        driver.call("ImpresionADD");
        window.flushCaptures();
        settle();
    }
    // The failed print removes the earlier files rather than leaving them under the names it would
    // have used.
    QVERIFY(!QFileInfo::exists(png));
    QVERIFY(!QFileInfo::exists(pdf));
    const auto* notice = qobject_cast<QLabel*>(window.renderer().widget("avisoGuardado"));
    QVERIFY(notice && notice->isVisibleTo(&window));
    // Beside the history's own line: its entry comes first, since the PDF carries its number.
    QVERIFY2(notice->text().contains("No se pudo guardar el informe: el disco está lleno"),
             qPrintable(notice->text()));
    // The same step comes before sharing in the test above, where the buttons work; here they have
    // to stay disabled after it, because there is no file to send.
    app.advanceTime(2'100'000);
    settle();
    for (const char* button : {"compartir", "compartirPDF"}) {
        auto* b = window.renderer().widget(button);
        QVERIFY(b && !b->isEnabled());
    }
}

// SVG drawings come from the library loaded on first use; anything else is no drawing.
void WidgetTest::drawingsOpenThroughTheirLibrary() {
    const auto arrow = openVectorPicture(":/estilo/flecha.svg");
    QVERIFY(arrow);
    QVERIFY(!arrow->size().isEmpty());
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so any pixel with some opacity was put there by the drawing.
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        arrow->render(&p, image.rect());
    }
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(drawn > 0);
    // A path that does not exist and a file that exists but holds no SVG: both have to give null,
    // and the path is the message if one does not.
    for (const char* notADrawing :
         {":/estilo/no-existe.svg", TRINCA_TEST_FIXTURES "/../CMakeLists.txt"})
        QVERIFY2(!openVectorPicture(notADrawing), notADrawing);
}

void WidgetTest::noAccelerometerMeansNoReadings() {
    // Plugins are off for this process (see main), so no backend answers.
    AccelerometerSource source;
    QVERIFY(!source.available());
    Acceleration a = source.reading();
    QCOMPARE(a.x, 0.0f);
    QCOMPARE(a.z, 0.0f);
    // A value set by hand is given out even with no sensor behind it.
    source.setOverride({0.5f, 0.0f, -0.866f});
    QCOMPARE(source.reading().x, 0.5f);
}

void WidgetTest::accelerometerReadsInG() {
    // Registered by address, so it has to outlive the registration: static, not local to the call.
    static FakeFactory factory;
    QSensorManager::registerBackend(QAccelerometer::sensorType, "trinca.prueba", &factory);
    // Half of standard gravity, 9.80665 m/s², on x and the whole of it on z. The source divides by
    // that and turns the sign round: -0.5 and -1. Both are set before the source is built, since
    // the backend reads them as it starts.
    FakeAccelerometer::x = 4.903325;
    FakeAccelerometer::z = 9.80665;
    AccelerometerSource source;
    QVERIFY(source.available());
    Acceleration a = source.reading();
    QCOMPARE(a.x, -0.5f);
    QCOMPARE(a.y, 0.0f);
    QCOMPARE(a.z, -1.0f);
    // Leaves the process without a sensor again for whatever runs next.
    QSensorManager::unregisterBackend(QAccelerometer::sensorType, "trinca.prueba");
}

int main(int argc, char** argv) {
    // Set before any sensor is asked for, as Qt reads it when it looks for sensor plugins; a real
    // accelerometer on the machine would otherwise answer in the test that expects none.
    qputenv("QT_SENSORS_LOAD_PLUGINS", "0");
    QApplication app(argc, argv);
    WidgetTest test;
    // Returns the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "WidgetTest.moc"
