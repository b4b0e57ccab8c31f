/*
 * Gives a test a started application without a display, on a data folder it can inspect, and the
 * steps that lead to a calculator. Both constructors end in open(), which builds the
 * HeadlessRuntime and starts its App, so a TestApp is ready as soon as it exists. Tests then act
 * through -> and read back the screen, texts, log and session.
 */
#pragma once

#include "app/HeadlessRuntime.h"
#include "platform/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace trinca::test {

// A temporary folder that is removed with the object.
class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "trinca-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        path_ = tmpl;
    }
    ~TempDir() {
        // Given an error code, remove_all does not throw on a file system error; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The headless application on a fresh data folder, started.
class TestApp {
  public:
    explicit TestApp(const std::filesystem::path& data) { open(data); }
    TestApp() : owned_(std::make_unique<TempDir>()) { open(owned_->path()); }

    App& app() { return runtime_->app(); }
    App* operator->() { return &runtime_->app(); }
    HeadlessRuntime& runtime() { return *runtime_; }
    const std::filesystem::path& data() const { return data_; }

    std::string screen() { return app().closed() ? "(closed)" : app().current()->def->name; }
    std::string text(const std::string& name) { return app().text(name); }
    // What the developer log holds so far.
    std::string log() {
        // Flushed first so that the file holds the latest entries; an unreadable or absent file
        // counts as an empty log.
        app().flushLog();
        return readWholeFile(data_ / HeadlessRuntime::kLogFile).value_or("");
    }

    // From the start-up screen to the method menu, as a first-time user goes.
    void toMethodMenu() {
        if (screen() == "StartNueva")
            app().userCall("AbrirMenuPrincipal");
        app().userCall("OpcionCalculo");
    }
    void toCalculator(const std::string& menuAction) {
        toMethodMenu();
        app().userCall(menuAction);
    }

  private:
    void open(const std::filesystem::path& data) {
        data_ = data;
        RuntimeOptions o;
        o.dataFolder = data;
        o.documentsFolder = data / "documentos";
        o.buildKind = BuildKind::Other;
        runtime_ = std::make_unique<HeadlessRuntime>(o);
        runtime_->app().start();
    }

    // Declared before runtime_ and so destroyed after it: the folder goes once the application is
    // gone. Null when the caller passed the folder, which then stays.
    std::unique_ptr<TempDir> owned_;
    std::filesystem::path data_;
    std::unique_ptr<HeadlessRuntime> runtime_;
};

} // namespace trinca::test
