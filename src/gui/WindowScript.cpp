/*
 * Connects the script runner to a live window: the driver turns commands into widget input, while
 * the hooks set the tilt and answer the onscreen and snapshot commands.
 */
#include "gui/WindowScript.h"

#include "app/Composition.h"
#include "gui/MainWindow.h"
#include "gui/QtRuntime.h"
#include "gui/WidgetInputDriver.h"
#include "ui/ScriptRunner.h"

#include <QCoreApplication>

namespace trinca {

int runWindowScript(MainWindow& window, QtRuntime& runtime, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    // Runs after the driver's input and after each command. The second round shows what the events
    // handled in the first one changed, and captures are flushed last, once the window has caught
    // up.
    auto settle = [&window] {
        window.refresh();
        QCoreApplication::processEvents();
        window.refresh();
        QCoreApplication::processEvents();
        window.flushCaptures();
    };
    WidgetInputDriver driver(runtime.app(), window.renderer(), settle);
    ScriptHooks hooks = applicationScriptHooks();
    hooks.input = &driver;
    hooks.afterCommand = settle;
    runtime.platform().setScriptedTilt(true);
    hooks.tilt = [&runtime](Acceleration a) { runtime.accelerometer().setOverride(a); };
    hooks.onscreen = [&window](const std::string& name) { return window.onscreen(name); };
    hooks.snapshot = [&window, &runtime](const std::string& name) {
        return window.snapshot(QString::fromStdString((runtime.dataFolder() / name).string()));
    };
    return runScript(runtime.app(), in, out, err, hooks);
}

} // namespace trinca
