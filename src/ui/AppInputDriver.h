/*
 * Passes input actions unchanged to the matching user entry points of an App held by reference, so
 * the App must outlive the driver. Signing is the exception: it first asks the App which pad is in
 * use and supplies the fixed test stroke itself.
 */
#pragma once

#include "ui/App.h"
#include "ui/InputDriver.h"

namespace trinca {

// User actions straight into the application's user entry points.
class AppInputDriver final : public InputDriver {
  public:
    explicit AppInputDriver(App& app) : app_(app) {}

    void call(const std::string& handler) override { app_.userCall(handler); }
    void type(const std::string& name, const std::string& text) override {
        app_.userType(name, text);
    }
    void edit(const std::string& name, const std::string& text) override {
        app_.userEdit(name, text);
    }
    void select(const std::string& name, int index) override { app_.userSelect(name, index); }
    void check(const std::string& name, bool on) override { app_.userCheck(name, on); }
    void row(const std::string& name, int oneBased) override { app_.userRow(name, oneBased); }
    void back() override { app_.userBack(); }
    void photo(const std::filesystem::path& file) override { app_.userPhotoFile(file); }
    void sign() override {
        // An empty name means there is no pad to draw on; the InputError thrown then ends up as a
        // script error when a script is running.
        const std::string pad = app_.signaturePad();
        if (pad.empty())
            throw InputError("la pantalla no tiene un panel de firma en uso");
        app_.userSign(pad, testSignatureStroke());
    }

  private:
    App& app_;
};

} // namespace trinca
