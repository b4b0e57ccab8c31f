#include "gui/VectorPicture.h"

#include "gui/Modules.h"

#include <QString>

namespace trinca {

std::unique_ptr<VectorPicture> openVectorPicture(const QString& file) {
    using Open = VectorPicture* (*)(const QString&);
    static const Open open = [] {
        QString failure;
        auto f = reinterpret_cast<Open>(
            moduleEntry(TRINCA_SVG_MODULE_NAME, kVectorPictureEntry, &failure));
        if (!f)
            qWarning("trinca: no se pueden dibujar las imágenes SVG (%s)", qPrintable(failure));
        return f;
    }();
    return std::unique_ptr<VectorPicture>(open ? open(file) : nullptr);
}

} // namespace trinca
