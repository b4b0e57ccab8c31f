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

QString ResourcePaths::imagesDir() {
    return locate("imagenes");
}

QString ResourcePaths::documentsDir() {
    return locate("documentos");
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
