/*
 * Turns a library's file name into a function pointer, building the path from the running
 * program's own folder; a missing file gets a different reason in the log from one that fails to
 * load.
 */
#include "gui/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace trinca {

QFunctionPointer moduleEntry(const char* fileName, const char* entry, const char* unavailable) {
    const QString file = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         "/" TRINCA_MODULES_FROM_BIN "/" + fileName);
    // Kept as the reason unless the file exists.
    QString why = QStringLiteral("no está instalado en %1").arg(file);
    if (QFile::exists(file)) {
        QLibrary library(file);
        if (QFunctionPointer f = library.resolve(entry))
            return f; // QLibrary leaves the library loaded
        why = library.errorString();
    }
    qWarning("trinca: %s (%s)", unavailable, qPrintable(why));
    return nullptr;
}

} // namespace trinca
