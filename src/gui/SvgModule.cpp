// The entry point of the vector pictures' library, which the application loads on first use:
// SVG drawings through QtSvg.
#include "gui/VectorPicture.h"

#include <QSvgRenderer>

namespace {

class SvgPicture : public trinca::VectorPicture {
  public:
    explicit SvgPicture(const QString& file) : renderer_(file) {}
    bool valid() const { return renderer_.isValid() && !size().isEmpty(); }
    QSizeF size() const override { return renderer_.viewBoxF().size(); }
    void render(QPainter* painter, const QRectF& where) const override {
        // QSvgRenderer draws through a non-const call that changes nothing a caller sees.
        const_cast<QSvgRenderer&>(renderer_).render(painter, where);
    }

  private:
    QSvgRenderer renderer_;
};

} // namespace

extern "C" Q_DECL_EXPORT trinca::VectorPicture* trinca_open_svg(const QString& file) {
    auto picture = std::make_unique<SvgPicture>(file);
    return picture->valid() ? picture.release() : nullptr;
}
