// Any bytes as a session script through the Qt application's window (offscreen), as
// `trinca --script` runs it: real key presses and clicks on the widgets, the shipped documents
// in the PDF viewer, pictures of the window. Careless and hostile input never crashes.
#include "ScratchFolder.h"
#include "ScriptInput.h"
#include "gui/MainWindow.h"
#include "gui/QtRuntime.h"
#include "gui/Theme.h"
#include "gui/WindowScript.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Qt's warnings about what the offscreen platform cannot do would bury the fuzzer's own lines.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "QtScriptFuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet);
        auto* a = new QApplication(argc, argv);
        trinca::Theme::apply(*a);
        return a;
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096)
        return 0;
    application();
    // Each input starts on an empty data folder, so that a finding replays alone.
    static const trinca::fuzz::ScratchFolder scratch("qt");
    const fs::path folder = scratch.path / "datos";
    std::error_code ec;
    fs::remove_all(folder, ec);
    {
        trinca::QtRuntime runtime({folder, {}, trinca::BuildKind::Other, false, false});
        trinca::MainWindow window(runtime, true);
        window.show();
        runtime.app().start();
        window.refresh();
        std::istringstream in(trinca::fuzz::boundedScript(
            std::string_view(reinterpret_cast<const char*>(data), size)));
        std::ostringstream out, err;
        (void)trinca::runWindowScript(window, runtime, in, out, err);
        window.captures().waitAll();
    }
    // What the window handed to deleteLater() goes with it, as when trinca ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
