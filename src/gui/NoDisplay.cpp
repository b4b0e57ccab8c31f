/*
 * Queues Qt's messages while a guard lives, by swapping the message handler. A fatal message ends
 * the process with a text for the user; otherwise the destructor restores the former handler and
 * replays the queue in order. The queue and former handler are globals, because a handler is a
 * plain function without user data, so two guards must not overlap.
 */
#include "gui/NoDisplay.h"

#include "app/CommandLineTexts.h"
#include "base/TextTable.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace trinca {

namespace {

struct Held {
    QtMsgType type;
    const char* category; // Qt's categories are static
    QString message;
};

QtMessageHandler outer = nullptr;
QList<Held>* held = nullptr;

// Where Qt said the display should have been.
QString displayNamed() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QStringLiteral("%1=%2").arg(QLatin1String(variable), value);
    }
    return QString::fromStdString(commandLineText(CommandLineText::SinVariablePantalla));
}

void holding(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held->append({type, context.category, message});
        return;
    }
    // What Qt said first is the cause in its words, for whoever reports the problem.
    const QString detail = held->isEmpty() ? message.section('\n', 0, 0) : held->first().message;
    const std::string text = fill(commandLineText(CommandLineText::SinPantalla),
                                  {displayNamed().toStdString(), detail.toStdString()});
    std::fprintf(stderr, "%s\n", text.c_str());
    // Flushed by hand, since _Exit runs no destructors or exit handlers and need not flush
    // streams.
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

NoDisplayGuard::NoDisplayGuard() {
    held = new QList<Held>;
    outer = qInstallMessageHandler(holding);
}

NoDisplayGuard::~NoDisplayGuard() {
    // The former handler goes back first: a message logged during the replay must not reach
    // holding(), whose queue pointer is null by then.
    qInstallMessageHandler(outer);
    QList<Held>* messages = held;
    held = nullptr;
    for (const Held& m : *messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category);
        if (outer)
            outer(m.type, context, m.message);
        else
            qt_message_output(m.type, context, m.message);
    }
    delete messages;
}

} // namespace trinca
