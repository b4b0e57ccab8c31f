#pragma once

// What the compute-handler tests share: a calculator reached through the menus, and a bare
// screen that lacks some of a calculator's labels.

#include "TestApp.h"
#include "base/NumberText.h"
#include "calculators/CalculatorTable.h"
#include "calculators/ComputeHandlers.h"
#include "platform/AtomicFile.h"
#include "platform/DeveloperLog.h"
#include "platform/DocumentsFolder.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/App.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace trinca::test {

// What a result label reads: the words around the count, or the first words and "imposible"
// where no number of lashings can hold the load.
inline std::string countLabel(const std::string& before, const std::string& count,
                              const std::string& after) {
    return count == "imposible" ? before + count : before + count + after;
}

// The stored result text of a count a label shows: "imposible" keeps the saturated number there,
// since stored files rely on it.
inline std::string storedCount(const std::string& shown) {
    return shown == "imposible" ? "2147483647" : shown;
}

// One field typed by the user: "Masa" is typed into "InputMasa".
struct Typed {
    const char* quantity;
    const char* text;
};

// The preference under the key as the screen stored it; nothing when never written.
inline std::optional<std::string> storedString(PreferenceStore& prefs, const std::string& key) {
    auto v = prefs.find(key);
    if (!v)
        return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&*v))
        return *s;
    return "(not a string)";
}

// The part of each trace line before its value ("" for a line that holds a value only), so that
// a test pins the texts and their order without restating every digit the formula tests pin.
inline std::vector<std::string> traceLabels(const std::string& log) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        std::string line = log.substr(start, end - start);
        std::size_t eq = line.rfind("= ");
        if (eq != std::string::npos)
            out.push_back(line.substr(0, eq + 2));
        else
            out.push_back(parseNumber(line) ? "" : line); // a line with a value only

        start = end + 1;
    }
    return out;
}

// A stored result against a value known to some decimals (a zero tolerance asks for the exact
// float); infinities and NaN must match in kind.
inline void expectNear(float actual, double expected, double tolerance, const char* what) {
    SCOPED_TRACE(what);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else if (std::isinf(expected) || tolerance == 0.0)
        EXPECT_EQ(actual, static_cast<float>(expected));
    else
        EXPECT_NEAR(actual, expected, tolerance);
}

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A calculator screen reached as a user reaches it, with its defaults.
class Calculator {
  public:
    explicit Calculator(Calc id) : spec_(calculatorSpec(id)) {
        app_.toCalculator(spec_.menuHandler());
    }

    App& app() { return app_.app(); }
    // The calculator's state; with its unit's type, its results too.
    template <class State = CalculatorState> State& state() {
        return static_cast<State&>(stateOf(app().session(), spec_.id));
    }
    const CalculatorSpec& spec() const { return spec_; }

    void type(const std::vector<Typed>& fields) {
        for (const auto& f : fields)
            app().userType(std::string("Input") + f.quantity, f.text);
    }
    // Presses CALCULAR; returns the trace lines it wrote.
    std::string compute() {
        const std::size_t before = app_.log().size();
        app().userCall(spec_.computeHandler());
        return app_.log().substr(before);
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& r : spec_.results)
            out.push_back(app().text(r.element()));
        return out;
    }
    std::optional<std::string> pref(const std::string& key) {
        return storedString(app().prefs(), key);
    }

  private:
    const CalculatorSpec& spec_;
    TestApp app_;
};

// A screen carrying only the given labels and the calculator's compute handler, for the
// handlers' stop at a missing label.
class BareScreen {
  public:
    BareScreen(Calc id, const std::vector<std::string>& labels)
        : prefs_(":memory:", [](std::string_view) {}), log_(dir_.path() / "log.txt", false),
          documents_(dir_.path()) {
        const CalculatorSpec& spec = calculatorSpec(id);
        handler_ = spec.computeHandler();
        ScreenDef def;
        def.name = "Prueba";
        for (const auto& l : labels) {
            Element e;
            e.name = l;
            e.text = "antes";
            def.elements.push_back(e);
        }
        Element button;
        button.name = "BotonCalcular";
        button.kind = ElementKind::Button;
        button.action = handler_;
        def.elements.push_back(button);
        def.handlers[handler_] = spec.compute;
        catalog_.add(std::move(def));
        app_ = std::make_unique<App>(
            catalog_, Services{prefs_, platform_, log_, documents_, dir_.path()}, "Prueba");
        app_->start();
    }

    App& app() { return *app_; }
    template <class State = CalculatorState> State& state(Calc id) {
        return static_cast<State&>(stateOf(app_->session(), id));
    }
    void compute() { app_->invoke(handler_); }
    std::string log() {
        log_.flush();
        return readWholeFile(dir_.path() / "log.txt").value_or("");
    }
    std::optional<std::string> pref(const std::string& key) { return storedString(prefs_, key); }

  private:
    TempDir dir_;
    SqlitePreferenceStore prefs_;
    HeadlessPlatform platform_;
    DeveloperLog log_;
    DirectoryDocumentsFolder documents_;
    ScreenCatalog catalog_;
    std::string handler_;
    std::unique_ptr<App> app_;
};

} // namespace trinca::test
