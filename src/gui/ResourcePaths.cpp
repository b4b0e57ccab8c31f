#include "gui/ResourcePaths.h"

#include "platform/ShippedFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace trinca {

namespace {
QString locate(const char* sub) {
    const std::filesystem::path dir =
        shippedFolder(QCoreApplication::applicationDirPath().toStdString(), sub);
    return QString::fromStdString(dir.string());
}
} // namespace

// The program does not move while it runs: each folder's path is walked once, not by every
// part of the window that asks.
QString ResourcePaths::imagesDir() {
    static const QString dir = locate("imagenes");
    return dir;
}

QString ResourcePaths::documentsDir() {
    static const QString dir = locate("documentos");
    return dir;
}

QString ResourcePaths::imageFile(const QString& imagesDir, const QString& resource) {
    if (resource.isEmpty() || imagesDir.isEmpty())
        return {};
    for (const char* ext : {".svg", ".png", ".jpg"}) {
        QString f = imagesDir + "/" + resource + ext;
        if (QFileInfo(f).isFile())
            return f;
    }
    return {};
}

} // namespace trinca
