/*
 * Looks up the SVG library's entry point on the first call only, so a failed lookup leaves every
 * later call returning null too.
 */
#include "gui/VectorPicture.h"

#include "gui/Modules.h"

#include <QString>

namespace trinca {

std::unique_ptr<VectorPicture> openVectorPicture(const QString& file) {
    using Open = VectorPicture* (*)(const QString&);
    static const auto open = reinterpret_cast<Open>(moduleEntry(
        TRINCA_SVG_MODULE_NAME, kVectorPictureEntry, "no se pueden dibujar las imágenes SVG"));
    return std::unique_ptr<VectorPicture>(open ? open(file) : nullptr);
}

} // namespace trinca
