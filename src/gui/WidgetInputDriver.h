#pragma once

#include "ui/InputDriver.h"

#include <functional>

class QPoint;
class QWidget;

namespace trinca {

class App;
class ScreenRenderer;

// A script's user actions as real input to the widgets: clicks, key presses, text from the
// input method and choices in a list's pop-up. What the widgets cannot receive (no such
// element, a hidden button) goes to the core's entry point, which refuses it in its own words.
class WidgetInputDriver final : public InputDriver {
  public:
    WidgetInputDriver(App& app, ScreenRenderer& renderer, std::function<void()> settle)
        : app_(app), renderer_(renderer), settle_(std::move(settle)) {}

    void call(const std::string& handler) override;
    void type(const std::string& name, const std::string& text) override;
    void edit(const std::string& name, const std::string& text) override;
    void select(const std::string& name, int index) override;
    void check(const std::string& name, bool on) override;
    void row(const std::string& name, int oneBased) override;
    void back() override;
    void photo(const std::filesystem::path& file) override;
    void sign() override;

    // The object name of the window's back arrow, which back() taps.
    static constexpr const char* kBackButtonName = "volver";

    static void click(QWidget* widget, const QPoint& at);
    static void key(QWidget* widget, int key, int modifiers = 0);

  private:
    // Replaces the field's text as typing does; false when the widget could not show a change.
    // Opens the folded group that holds the element first, as a user would.
    void reveal(const std::string& name);
    bool enterText(const std::string& name, const std::string& text);

    App& app_;
    ScreenRenderer& renderer_;
    std::function<void()> settle_;
};

} // namespace trinca
