#include "gui/ResourcePaths.h"

#include "platform/ShippedFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace trinca {

namespace {
QString locate(const char* sub, const char* built) {
    const std::filesystem::path dir = shippedFolder(
        QCoreApplication::applicationDirPath().toStdString(), sub, std::filesystem::path(built));
    return QString::fromStdString(dir.string());
}
} // namespace

QString ResourcePaths::imagesDir() {
    return locate("imagenes", TRINCA_IMAGES_DIR);
}

QString ResourcePaths::documentsDir() {
    return locate("documentos", TRINCA_DOCUMENTS_DIR);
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
