#include "gui/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trinca {

namespace {
QString locate(const QString& sub, const char* built) {
    QDir installed(QCoreApplication::applicationDirPath() +
                   "/../" TRINCA_INSTALL_DATADIR "/trinca/" + sub);
    if (installed.exists())
        return installed.canonicalPath();
    return QString::fromUtf8(built);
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
