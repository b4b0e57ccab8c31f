/*
 * Tests App with a small catalogue of two screens whose handlers write down what they see, then
 * ScreenCatalog itself and the application's real catalogue. The calls that begin with "user"
 * imitate a person at the screen: asking for something no user could do throws InputError, while
 * an error inside a handler is logged and goes no further. Much of the evidence is the list of
 * events, compared in its exact order. The catalogue tests show that a screen is built at its
 * first lookup and that a postponed registration waits until a name or the full list needs it.
 */
#include "TestApp.h"
#include "app/Catalog.h"
#include "calculators/CalculatorTable.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/Layout.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <utility>

namespace trinca {
namespace {

using test::TempDir;

// A small application of two screens that records what its handlers see.
struct Probe {
    // Filled by the handlers in the order they run. Tests compare the whole list, so an extra or
    // repeated event fails as well as a missing one.
    std::vector<std::string> events;
    ScreenCatalog catalog;

    Probe() {
        using namespace layout;
        // Many handlers set below capture this, so the Probe has to stay at the address where it
        // was built; the fixture holds it as a member.
        ScreenDef a;
        a.name = "A";
        // F has a handler for each change and another for the end of editing, while G below has
        // the latter alone, so typing in G records a single event.
        Element f = field("F", "", "FinF");
        f.onTextChanged = "CambioF";
        // Hidden, which makes Ir a handler that exists but that a user cannot reach until a test
        // shows the button.
        Element hidden = button("Oculto", "", "Ir");
        hidden.visible = false;
        Element rows = rowList("R");
        rows.rows.push_back(Row{.text = "fila", .action = "Fila", .title = {}, .detail = {}});
        a.elements = {f,
                      dropdown("L", "", {"x", "y", "z"}, "CambioL"),
                      label("T", "t"),
                      button("B", "", "Fallar"),
                      hidden,
                      button("C", "", "Codigo"),
                      field("G", "", "FinG"),
                      checkbox("K", "", "MarcaK"),
                      rows,
                      button("N", "", "Nada")};
        // The back action shares the handler of button N, so both record the same event.
        a.back = "Nada";
        a.onLoad = {"Cargar"};
        a.handlers["Cargar"] = [this](App&) { events.push_back("load A"); };
        a.handlers["CambioF"] = [this](App& app) { events.push_back("changed " + app.text("F")); };
        a.handlers["FinF"] = [this](App& app) { events.push_back("end " + app.text("F")); };
        a.handlers["FinG"] = [this](App& app) { events.push_back("end G " + app.text("G")); };
        // h is copied into each lambda; it points at a string literal, which outlives the Probe.
        for (const char* h : {"MarcaK", "Fila", "Nada"})
            a.handlers[h] = [this, h](App&) { events.push_back(h); };
        a.handlers["CambioL"] = [this](App& app) {
            events.push_back("list " + std::to_string(app.selected("L")));
        };
        // Looking up an element the screen lacks throws, so the second setText is not reached and
        // T keeps "antes".
        a.handlers["Fallar"] = [](App& app) {
            app.setText("T", "antes");
            app.element("NoExiste");
            app.setText("T", "después");
        };
        a.handlers["Ir"] = [](App& app) { app.loadScreen("B"); };
        // Changes made by code: setText raises no event, and setSelected raises one when the
        // choice changes and none when it is repeated. The unknown screen is logged and the
        // handler goes on, so the sequence still starts.
        a.handlers["Codigo"] = [](App& app) {
            app.setText("F", "desde código");
            app.setSelected("L", 2);
            app.setSelected("L", 2);
            app.loadScreen("NoHay");
            // Adds one "+" to T after each 2'000'000 of app time and starts over, so the number of
            // marks tells how many rounds have run.
            TimedSequence seq;
            seq.name = "Tiempo";
            seq.repeat = true;
            seq.steps = {{2'000'000, [](App& app) { app.setText("T", app.text("T") + "+"); }}};
            app.startSequence(seq);
        };
        catalog.add(a);
        ScreenDef b;
        b.name = "B";
        catalog.add(b);
    }
};

// app is declared last because it is built from the members above it; it is also destroyed first,
// while they still exist.
class AppTest : public ::testing::Test {
  protected:
    TempDir dir;
    Probe probe;
    // SQLite's in-memory database: each test starts with empty preferences and leaves no file of
    // them.
    SqlitePreferenceStore prefs{":memory:", {}};
    HeadlessPlatform platform;
    DeveloperLog log{dir.path() / "log.txt", false};
    DirectoryDocumentsFolder docs{dir.path()};
    App app{probe.catalog, Services{prefs, platform, log, docs, dir.path()}, "A"};

    // Flushes first, since lines still buffered would not be in the file yet; a file that cannot
    // be read counts as empty text.
    std::string logText() {
        log.flush();
        return readWholeFile(dir.path() / "log.txt").value_or("");
    }
};

TEST_F(AppTest, UserEditsRaiseEventsAndCodeOnlyWhereThePlatformDoes) {
    // userType changes the text and ends the editing; userEdit just changes it, so "end 13" comes
    // from the next action, the first userSelect. The second userSelect repeats the choice and
    // adds nothing. Codigo sets F silently and picks entry 2 twice, which gives one "list 2".
    app.start();
    app.userType("F", "12");
    app.userEdit("F", "13");
    app.userSelect("L", 1);
    app.userSelect("L", 1);
    app.userCall("Codigo");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"load A", "changed 12", "end 12",
                                                      "changed 13", "end 13", "list 1", "list 2"}));
    EXPECT_EQ(app.text("F"), "desde código");
}

// Every other user action first ends the editing of the field being edited, with its text as
// it stands; a late focus-out of that field from a window runs nothing more.
TEST_F(AppTest, LeavingAFieldEndsItsEditingOnceBeforeTheNextAction) {
    // Each pair holds the event the action itself must leave and the action. The last is the
    // exception: confirming F is its own end of editing, so no further event follows.
    const std::vector<std::pair<const char*, std::function<void(App&)>>> actions = {
        {"Nada", [](App& a) { a.userCall("Nada"); }},
        {"Nada", [](App& a) { a.userBack(); }},
        {"list 1", [](App& a) { a.userSelect("L", 1); }},
        {"MarcaK", [](App& a) { a.userCheck("K", true); }},
        {"Fila", [](App& a) { a.userRow("R", 1); }},
        {"end G 5", [](App& a) { a.userType("G", "5"); }},
        {"end 2", [](App& a) { a.userEndEdit("F"); }},
    };
    for (const auto& [after, act] : actions) {
        SCOPED_TRACE(after);
        // Starting again gives a fresh screen, without the choice in L that an earlier round made;
        // the event of that load is then cleared away.
        app.start();
        probe.events.clear();
        app.userEdit("F", "1");
        app.userEdit("F", "2"); // the same field goes on being edited
        app.advanceFrames(3);   // time passing ends nothing
        app.userSelect("L", 0); // nor does a choice that changes nothing
        EXPECT_EQ(app.editingField(), "F");
        act(app);
        app.userLeave("F");
        std::vector<std::string> want = {"changed 1", "changed 2", "end 2"};
        // Compared as strings, since two char pointers would compare addresses.
        if (std::string(after) != "end 2")
            want.push_back(after);
        EXPECT_EQ(probe.events, want);
        EXPECT_EQ(app.editingField(), "");
    }
    // The late userLeave leaves a note in the log instead of an event.
    EXPECT_NE(logText().find("Fin de edición de F ya atendida"), std::string::npos);
}

TEST_F(AppTest, AScreenChangeOrARestartDropsTheFieldBeingEdited) {
    // Neither the reload nor the restart produces an "end" for the text in progress: the list goes
    // straight from "changed" to "load A". The Nada that follows then has no editing left to
    // finish.
    app.start();
    app.userEdit("F", "1");
    app.loadScreen("A"); // the same screen loaded again is a new one
    app.userLeave("F");  // the focus-out of the old screen's field
    app.userCall("Nada");
    app.userEdit("F", "2");
    app.restart();
    app.userCall("Nada");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"load A", "changed 1", "load A", "Nada",
                                                      "changed 2", "load A", "Nada"}));
    // Confirming a field ends its editing also when its text is unchanged; losing the focus
    // without an edit does not.
    app.userLeave("F");
    // The text is empty after the restart, hence "end " with nothing behind it.
    app.userEndEdit("F");
    EXPECT_EQ(probe.events.back(), "end ");
}

TEST_F(AppTest, AFailingHandlerStopsWhereItFailsAndIsLogged) {
    // The error does not reach the caller of userCall: what ran before it stays, the rest of the
    // handler is skipped, and the missing name goes to the log.
    app.start();
    app.userCall("Fallar");
    EXPECT_EQ(app.text("T"), "antes");
    EXPECT_NE(logText().find("NoExiste"), std::string::npos);
    EXPECT_EQ(app.current()->def->name, "A");
}

TEST_F(AppTest, AnUnknownScreenIsLoggedAndTheCurrentOneStays) {
    app.start();
    app.userCall("Codigo");
    EXPECT_EQ(app.current()->def->name, "A");
    EXPECT_NE(logText().find("NoHay"), std::string::npos);
}

TEST_F(AppTest, WhatNoUserCouldDoIsAnInputError) {
    // These errors do reach the caller, unlike one raised inside a handler, because the request
    // itself is impossible. L has three entries, so 2 is its last valid index.
    app.start();
    EXPECT_THROW(app.userCall("Ir"), InputError);      // its only button is hidden
    EXPECT_THROW(app.userCall("CambioF"), InputError); // no button carries it
    EXPECT_THROW(app.userType("T", "x"), InputError);  // a label is not a field
    EXPECT_THROW(app.userSelect("L", 3), InputError);  // no fourth entry
    EXPECT_THROW(app.userType("Nada", "x"), InputError);
}

TEST_F(AppTest, TimedSequencesRunBetweenFramesAndStopWithTheScreen) {
    app.start();
    // The step falls due at 2'000'000. The checks stand at 1'990'000, at 2'010'000 and at
    // 6'010'000, the last after rounds at 2, 4 and 6 million: three marks. The 10'000 of slack on
    // either side leaves room for time advancing in whole frames.
    app.userCall("Codigo");
    app.advanceTime(1'990'000);
    EXPECT_EQ(app.text("T"), "t");
    app.advanceTime(20'000);
    EXPECT_EQ(app.text("T"), "t+");
    app.advanceTime(4'000'000);
    EXPECT_EQ(app.text("T"), "t+++");
    // Changes the element on the live screen, which makes Ir reachable. Sequences belong to the
    // loaded screen, so B starts with none.
    app.findElement("Oculto")->visible = true;
    app.userCall("Ir");
    EXPECT_EQ(app.current()->def->name, "B");
    EXPECT_TRUE(app.current()->sequences.empty());
}

TEST(Catalog, BuildsAScreenOnceWhenFirstLookedUp) {
    // Counts runs of the builder: listing the names must not run it, and a second find returns the
    // same pointer without building again.
    int builds = 0;
    ScreenCatalog catalog;
    catalog.add("A", [&builds] {
        ++builds;
        ScreenDef def;
        def.name = "A";
        def.elements = {layout::label("T", "t")};
        return def;
    });
    // Registered under a name other than the one it builds; the mismatch surfaces at find, not at
    // add.
    catalog.add("Mal", [] {
        ScreenDef def;
        def.name = "Otro";
        return def;
    });
    EXPECT_EQ(catalog.names(), (std::vector<std::string>{"A", "Mal"}));
    EXPECT_EQ(builds, 0);

    const ScreenDef* a = catalog.find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->elements.at(0).name, "T");
    EXPECT_EQ(catalog.find("A"), a);
    EXPECT_EQ(builds, 1);

    EXPECT_EQ(catalog.find("NoHay"), nullptr);
    // A name already taken is refused at once, before its builder matters. Neither this failure
    // nor the next disturbs the definition already handed out: the pointer still matches.
    EXPECT_THROW(catalog.add("A", [] { return ScreenDef{}; }), std::logic_error);
    EXPECT_THROW(catalog.find("Mal"), std::logic_error);
    EXPECT_EQ(catalog.find("A"), a);
}

TEST(Catalog, RunsARegistrationLeftForLaterOnlyWhenANameNeedsIt) {
    // Returns a builder that holds its own copy of the name, because it runs after this call has
    // returned.
    auto screen = [](std::string name) {
        return [name] {
            ScreenDef def;
            def.name = name;
            return def;
        };
    };
    int registrations = 0;
    ScreenCatalog catalog;
    catalog.add("A", screen("A"));
    catalog.addLater([&](ScreenCatalog& c) {
        ++registrations;
        c.add("B", screen("B"));
    });
    // A known name leaves the pending registration alone. B triggers it, and the unknown name
    // after that does not run it a second time, so the count stays at 1.
    ASSERT_NE(catalog.find("A"), nullptr);
    EXPECT_EQ(registrations, 0);
    ASSERT_NE(catalog.find("B"), nullptr);
    EXPECT_EQ(catalog.find("NoHay"), nullptr);
    EXPECT_EQ(registrations, 1);

    ScreenCatalog listed;
    listed.addLater([&](ScreenCatalog& c) {
        ++registrations;
        c.add("C", screen("C"));
    });
    // The full list needs the postponed names too, so names() runs the registration; the counter
    // is shared with the first catalogue and goes from 1 to 2.
    EXPECT_EQ(listed.names(), std::vector<std::string>{"C"});
    EXPECT_EQ(registrations, 2);
}

TEST(Catalog, EveryScreenNameLoadsWithItsElements) {
    std::set<std::string> expected = {
        "InicioVacio",         "StartNueva",     "MenuPrincipal",    "Start",
        "AvisoLegal",          "Demo_CanvasUI",  "SeleccionAmarres", "SeleccionAmarresFree",
        "SeleccionAmarresPro", "ImpresionADD",   "ImpresionAEB",     "ImpresionAPR",
        "ImpresionAS",         "AyudaReducir",   "PDF_Bloqueo",      "PDF_AvisoLegal",
        "PDF_GuiaQuesna",      "BusquedaFichas", "PDF_Ficha",        "ImpresionASED",
        "ImpresionADR",        "Historial",      "Ajustes",          "MisAmarres"};
    // Each method brings its own screens, none of them another method's; it may open a screen
    // of the shell as well.
    const std::set<std::string> shell = expected;
    // expected grows with each method, and insert reports false for a name already there, so a
    // screen claimed by two methods fails. Shell screens are looked up in the copy taken before
    // the loop; looking in expected would skip the very names that clash.
    for (const auto& spec : calculatorSpecs()) {
        std::vector<std::string> own = {spec.screenName(), spec.instructionScreen(),
                                        spec.sheetScreen()};
        // The print handler's name doubles as the name of the report screen; an empty one adds no
        // screen.
        if (!spec.printHandler().empty())
            own.push_back(spec.printHandler());
        for (const auto& h : spec.helps)
            own.push_back(h.screen);
        for (const auto& name : own)
            if (!shell.count(name)) {
                EXPECT_TRUE(expected.insert(name).second) << spec.code << " " << name;
            }
    }
    const ScreenCatalog& catalog = applicationCatalog();
    auto names = catalog.names();
    // Compared as sets, so the order is free but a screen missing on either side fails.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_TRUE(catalog.find("AyudaAngulobADD"));
    EXPECT_TRUE(catalog.find("AyudaAnguloADD"));

    // Each one loads; the start-up screen moves on at once.
    test::TestApp t;
    // Loading an unknown screen keeps the old one instead of throwing, so the name shown
    // afterwards is what proves the load.
    for (const auto& name : expected) {
        t->loadScreen(name);
        if (name != "InicioVacio") {
            EXPECT_EQ(t.screen(), name);
        }
    }
}

} // namespace
} // namespace trinca
