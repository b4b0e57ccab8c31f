#pragma once

#include <QRectF>
#include <QSizeF>
#include <memory>

class QPainter;
class QString;

namespace trinca {

// A drawing read from an SVG file, drawn as vectors at any size (a capture at 4× stays sharp).
// QtSvg is in a library of its own (SvgModule.cpp), loaded the first time a picture is opened.
class VectorPicture {
  public:
    virtual ~VectorPicture() = default;
    // The drawing's own size (its view box), never empty.
    virtual QSizeF size() const = 0;
    virtual void render(QPainter* painter, const QRectF& where) const = 0;
};

// Null when the file is no drawing, or when the library cannot be loaded (said once).
std::unique_ptr<VectorPicture> openVectorPicture(const QString& file);

// The name of the library's entry point: VectorPicture* (const QString& file), null when the
// file is no drawing.
inline constexpr const char* kVectorPictureEntry = "trinca_open_svg";

} // namespace trinca
